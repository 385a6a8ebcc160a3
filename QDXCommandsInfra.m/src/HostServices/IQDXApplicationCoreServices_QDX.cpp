// IQDXApplicationCoreServices_QDX.cpp - The service set through which commands talk to the host application.
#include "IQDXApplicationCoreServices_QDX.h"

#include <stdexcept>

// Gives commands one interface to the host application for messages, tooltips, registration info,
// pausing, and default colours, alphas and directories. The public methods pass their work to
// virtual counterparts ending in Impl, which a host overrides; PrintMessage also drops empty texts
// and picks the counterpart by message type. Where a host overrides nothing, reading a setting
// throws, changing one does nothing, and warnings and errors are printed as plain messages. The
// static-style entry PrintMessageHelper finds the host's service set through a registered getter.
// The instantiation here provides the query for this interface.
template QDX_API IQDXApplicationCoreServices*
QDXServiceSetCollectionBase::QueryServiceSet<IQDXApplicationCoreServices>() const;

namespace
{

// The noreturn mark lets the defaults below end with this call although they have a return type. A
// call with "GetDefaultFaceColor" throws a logic_error reading "GetDefaultFaceColor not
// implemented".
[[noreturn]] void ThrowNotImplemented(const char* operation)
{
    throw std::logic_error(std::string(operation) + " not implemented");
}

} // namespace

IQDXApplicationCoreServices::IQDXApplicationCoreServices() = default;

IQDXApplicationCoreServices::~IQDXApplicationCoreServices() = default;

const std::string& IQDXApplicationCoreServices::ServiceSetName()
{
    // Built once: every command run looks services up by this name.
    static const std::string name = "IQDXApplicationCoreServices";
    return name;
}

// Looks the host up anew on each call, so a getter registered later is picked up. The getter must
// be registered under exactly this name; a missing getter, collection or service set each throws a
// runtime_error with its own text.
void IQDXApplicationCoreServices::PrintMessageHelper(const std::wstring& text, MessageType type)
{
    const QDXServiceSetCollectionBase::ServiceSetCollectionGetFunction getter =
        QDXServiceSetCollectionBase::GetServiceSetCollectionGetFunction("GetApplicationCollection");
    if (getter == nullptr)
    {
        throw std::runtime_error("GetApplicationCollection function not registered");
    }
    // The shared pointer must stay in scope until the end, since it keeps the collection alive
    // while the plain services pointer is used.
    const std::shared_ptr<QDXServiceSetCollectionBase> collection = getter();
    if (!collection)
    {
        throw std::runtime_error("NULL QDXServiceSetCollectionBase* pServiceSetCollection!");
    }
    IQDXApplicationCoreServices* services = collection->QueryServiceSet<IQDXApplicationCoreServices>();
    if (services == nullptr)
    {
        throw std::runtime_error("NULL IQDXApplicationCoreServices* pServices!");
    }
    // Goes through PrintMessage, so an empty text prints nothing; the lookup has run by then, so
    // without a host even an empty text throws.
    services->PrintMessage(text, type);
}

void IQDXApplicationCoreServices::PrintMessage(const std::wstring& text, MessageType type)
{
    // Hosts never get an empty text from here, whatever the message type.
    if (text.empty())
    {
        return;
    }
    switch (type)
    {
    case Message:
        PrintMessageImpl(text);
        break;
    case Warning:
        PrintWarningMessageImpl(text);
        break;
    case Error:
        PrintErrorMessageImpl(text);
        break;
    // A value outside the three types is dropped without an error.
    default:
        break;
    }
}

// Unlike a message, an empty text is passed on, so a host's override has to cope with it.
void IQDXApplicationCoreServices::SetTooltip(const std::wstring& text)
{
    SetTooltipImpl(text);
}

// The path, the argument strings and the description are handed on unchecked, empty ones included.
void IQDXApplicationCoreServices::AddExtensionInfo(const std::vector<std::wstring>& namePath,
                                                   const std::vector<std::wstring>& arguments,
                                                   const std::wstring& description)
{
    AddExtensionInfoImpl(namePath, arguments, description);
}

void IQDXApplicationCoreServices::AddObjectInfo(const std::vector<std::wstring>& namePath,
                                                const std::wstring& description)
{
    AddObjectInfoImpl(namePath, description);
}

void IQDXApplicationCoreServices::Pause(bool pause)
{
    PauseImpl(pause);
}

// Returns whatever the host's override yields, null included. Without an override the call throws,
// so an unsupported setting differs from one that has no value; the other getters work the same
// way.
IQDXApplicationCoreServices::NullableColor24 IQDXApplicationCoreServices::GetDefaultFaceColor()
{
    return GetDefaultFaceColorImpl();
}

IQDXApplicationCoreServices::NullableColor24 IQDXApplicationCoreServices::GetDefaultEdgeColor()
{
    return GetDefaultEdgeColorImpl();
}

IQDXApplicationCoreServices::NullableColor24 IQDXApplicationCoreServices::GetDefaultVertexColor()
{
    return GetDefaultVertexColorImpl();
}

IQDXApplicationCoreServices::NullableColor24 IQDXApplicationCoreServices::GetDefaultTessEdgeColor()
{
    return GetDefaultTessEdgeColorImpl();
}

// A null colour is passed on like any other, and its meaning is up to the host. Without an
// override the call has no effect, and a later GetDefaultFaceColor still throws.
void IQDXApplicationCoreServices::SetDefaultFaceColor(const NullableColor24& color)
{
    SetDefaultFaceColorImpl(color);
}

void IQDXApplicationCoreServices::SetDefaultEdgeColor(const NullableColor24& color)
{
    SetDefaultEdgeColorImpl(color);
}

void IQDXApplicationCoreServices::SetDefaultVertexColor(const NullableColor24& color)
{
    SetDefaultVertexColorImpl(color);
}

void IQDXApplicationCoreServices::SetDefaultTessEdgeColor(const NullableColor24& color)
{
    SetDefaultTessEdgeColorImpl(color);
}

// The result is nullable, so a caller must check for a value before using the alpha.
IQDXApplicationCoreServices::NullableInt8 IQDXApplicationCoreServices::GetDefaultFaceAlpha()
{
    return GetDefaultFaceAlphaImpl();
}

IQDXApplicationCoreServices::NullableInt8 IQDXApplicationCoreServices::GetDefaultEdgeAlpha()
{
    return GetDefaultEdgeAlphaImpl();
}

IQDXApplicationCoreServices::NullableInt8 IQDXApplicationCoreServices::GetDefaultVertexAlpha()
{
    return GetDefaultVertexAlphaImpl();
}

void IQDXApplicationCoreServices::SetDefaultFaceAlpha(const NullableInt8& alpha)
{
    SetDefaultFaceAlphaImpl(alpha);
}

void IQDXApplicationCoreServices::SetDefaultEdgeAlpha(const NullableInt8& alpha)
{
    SetDefaultEdgeAlphaImpl(alpha);
}

void IQDXApplicationCoreServices::SetDefaultVertexAlpha(const NullableInt8& alpha)
{
    SetDefaultVertexAlphaImpl(alpha);
}

// The index is not checked here; the host's override decides which values it accepts.
IQDXApplicationCoreServices::NullableColor24 IQDXApplicationCoreServices::GetBackgroundColor(int which)
{
    return GetBackgroundColorImpl(which);
}

void IQDXApplicationCoreServices::SetBackgroundColor(const NullableColor24& color, int which)
{
    SetBackgroundColorImpl(color, which);
}

IQDXApplicationCoreServices::NullableWString IQDXApplicationCoreServices::GetDefaultInputDirectory()
{
    return GetDefaultInputDirectoryImpl();
}

IQDXApplicationCoreServices::NullableWString IQDXApplicationCoreServices::GetDefaultOutputDirectory()
{
    return GetDefaultOutputDirectoryImpl();
}

// The directory is passed on as it is, with no test that it exists.
void IQDXApplicationCoreServices::SetDefaultInputDirectory(const NullableWString& directory)
{
    SetDefaultInputDirectoryImpl(directory);
}

void IQDXApplicationCoreServices::SetDefaultOutputDirectory(const NullableWString& directory)
{
    SetDefaultOutputDirectoryImpl(directory);
}

// Defaults of the virtual operations.

std::string IQDXApplicationCoreServices::GetServiceSetNameImpl()
{
    return ServiceSetName();
}

// The end of the fallback chain: warnings and errors arrive here too unless they are overridden,
// so a host that overrides this one method receives all three kinds of message.
void IQDXApplicationCoreServices::PrintMessageImpl(const std::wstring& /*text*/) {}

// The call is virtual, so it reaches the host's own PrintMessageImpl. The host then sees plain
// text with no sign that it was a warning.
void IQDXApplicationCoreServices::PrintWarningMessageImpl(const std::wstring& text)
{
    PrintMessageImpl(text);
}

// Falls back straight to the plain message, so overriding the warning method alone does not change
// how errors are printed.
void IQDXApplicationCoreServices::PrintErrorMessageImpl(const std::wstring& text)
{
    PrintMessageImpl(text);
}

void IQDXApplicationCoreServices::SetTooltipImpl(const std::wstring& /*text*/) {}

// Doing nothing here lets commands register with a host that keeps no list of them.
void IQDXApplicationCoreServices::AddExtensionInfoImpl(const std::vector<std::wstring>& /*namePath*/,
                                                       const std::vector<std::wstring>& /*arguments*/,
                                                       const std::wstring& /*description*/)
{
}

void IQDXApplicationCoreServices::AddObjectInfoImpl(const std::vector<std::wstring>& /*namePath*/,
                                                    const std::wstring& /*description*/)
{
}

// A host without an override ignores both pausing and resuming.
void IQDXApplicationCoreServices::PauseImpl(bool /*pause*/) {}

// Throws instead of returning a null colour, which a caller could take for a real setting.
IQDXApplicationCoreServices::NullableColor24 IQDXApplicationCoreServices::GetDefaultFaceColorImpl()
{
    ThrowNotImplemented("GetDefaultFaceColor");
}

IQDXApplicationCoreServices::NullableColor24 IQDXApplicationCoreServices::GetDefaultEdgeColorImpl()
{
    ThrowNotImplemented("GetDefaultEdgeColor");
}

IQDXApplicationCoreServices::NullableColor24 IQDXApplicationCoreServices::GetDefaultVertexColorImpl()
{
    ThrowNotImplemented("GetDefaultVertexColor");
}

IQDXApplicationCoreServices::NullableColor24 IQDXApplicationCoreServices::GetDefaultTessEdgeColorImpl()
{
    ThrowNotImplemented("GetDefaultTessEdgeColor");
}

// The alphas follow the colours: a host that supports only some of them overrides those, and
// reading the others throws.
IQDXApplicationCoreServices::NullableInt8 IQDXApplicationCoreServices::GetDefaultFaceAlphaImpl()
{
    ThrowNotImplemented("GetDefaultFaceAlpha");
}

IQDXApplicationCoreServices::NullableInt8 IQDXApplicationCoreServices::GetDefaultEdgeAlphaImpl()
{
    ThrowNotImplemented("GetDefaultEdgeAlpha");
}

IQDXApplicationCoreServices::NullableInt8 IQDXApplicationCoreServices::GetDefaultVertexAlphaImpl()
{
    ThrowNotImplemented("GetDefaultVertexAlpha");
}

// Throws for each index, since the argument is not looked at.
IQDXApplicationCoreServices::NullableColor24
IQDXApplicationCoreServices::GetBackgroundColorImpl(int /*which*/)
{
    ThrowNotImplemented("GetBackgroundColor");
}

// A command that asks for this directory on a host without one must be ready for a logic_error.
IQDXApplicationCoreServices::NullableWString IQDXApplicationCoreServices::GetDefaultInputDirectoryImpl()
{
    ThrowNotImplemented("GetDefaultInputDirectory");
}

IQDXApplicationCoreServices::NullableWString IQDXApplicationCoreServices::GetDefaultOutputDirectoryImpl()
{
    ThrowNotImplemented("GetDefaultOutputDirectory");
}

// The setters from here on accept and forget their value, so a command may set defaults on a host
// that has none without failing. A host that overrides a setter should override the matching
// getter as well, or reading the value back throws.
void IQDXApplicationCoreServices::SetDefaultInputDirectoryImpl(const NullableWString& /*directory*/) {}

void IQDXApplicationCoreServices::SetDefaultOutputDirectoryImpl(const NullableWString& /*directory*/) {}

void IQDXApplicationCoreServices::SetDefaultFaceAlphaImpl(const NullableInt8& /*alpha*/) {}

void IQDXApplicationCoreServices::SetDefaultEdgeAlphaImpl(const NullableInt8& /*alpha*/) {}

void IQDXApplicationCoreServices::SetDefaultVertexAlphaImpl(const NullableInt8& /*alpha*/) {}

void IQDXApplicationCoreServices::SetDefaultFaceColorImpl(const NullableColor24& /*color*/) {}

void IQDXApplicationCoreServices::SetDefaultEdgeColorImpl(const NullableColor24& /*color*/) {}

void IQDXApplicationCoreServices::SetDefaultVertexColorImpl(const NullableColor24& /*color*/) {}

void IQDXApplicationCoreServices::SetDefaultTessEdgeColorImpl(const NullableColor24& /*color*/) {}

// Both the colour and the index are ignored, so no index is rejected here.
void IQDXApplicationCoreServices::SetBackgroundColorImpl(const NullableColor24& /*color*/, int /*which*/) {}
