// HostCommands.cpp - The commands of the host's own namespaces App, App.Color and View.
#include "HostCommands.h"

#include "HeadlessViewServices.h"
#include "HostCommand.h"
#include "HostTypes.h"

#include "IQDXApplicationCoreServices_QDX.h"
#include "IQDXViewServices_QDX.h"
#include "NullableTypes_QDX.h"
#include "StandardTypes_QDX.h"

#include <string>
#include <vector>

using QDXCommandsNamespace::Color24;
using QDXCommandsNamespace::Int8;
using QDXCommandsNamespace::IntType;
using QDXCommandsNamespace::Nullable;
using QDXCommandsNamespace::NullableIntType;
using QDXCommandsNamespace::NullableWStringType;
using QDXCommandsNamespace::WStringType;
using QDXHostKit::HostCommand;
using QDXHostKit::ThrowNoServices;

namespace QDXHost
{
namespace
{

// Implements script commands as small classes that declare their name, inputs, result and
// signature in the constructor and do their work in RunImpl. The members bound by Input hold the
// arguments when RunImpl calls the application or view services, and the member bound by Returns
// carries the result out. The setters and getters of the defaults are two templates over setting
// structs; each struct inherits a kind that converts between the script's value and the service's.
// The functions at the end hand out static tables of factories, and each factory call makes a new
// command with members of its own.
template <class Command> std::shared_ptr<CommandBase> Create()
{
    // The upcast to CommandBase gives each instantiation the same function type, which is what
    // lets &Create<...> be stored as a CommandFactory.
    return std::make_shared<Command>();
}

using App = IQDXApplicationCoreServices;

// The kinds of default the application keeps: the value scripts see and the one the services take.
struct ColorKind
{
    using Value = Nullable<Color24>;
    using Strong = NullableColor24Type;
    using Service = App::NullableColor24;
    // SetDefault uses this one constant both to declare the input and to list it in the signature,
    // so the two names cannot drift apart.
    static constexpr const char* Argument = "color";
    static Service ToService(const Value& value) { return value; }
    static Value FromService(const Service& value) { return value; }
};

// Scripts see a plain int here while the services take an Int8, so unlike the other kinds this one
// has to unwrap the nullable and wrap it again in both directions.
struct AlphaKind
{
    using Value = Nullable<int>;
    using Strong = NullableIntType;
    using Service = App::NullableInt8;
    static constexpr const char* Argument = "alpha";
    static Service ToService(const Value& value)
    {
        // Only a fallback for GetValue to overwrite; it never reaches the result when there is no
        // value.
        int alpha = 0;
        Service result;
        if (value.GetValue(alpha))
        {
            result = Int8(alpha); // 0 to 255, else the range error of Int8
        }
        // Without a value the result leaves as it was constructed, which keeps "not set" distinct
        // from an alpha of 0.
        return result;
    }
    static Value FromService(const Service& value)
    {
        Int8 alpha;
        Value result;
        if (value.GetValue(alpha))
        {
            // Int8 is unwrapped to int because Value is Nullable<int>; a stored alpha of 128
            // reaches the script as the number 128.
            result = alpha.Get();
        }
        return result;
    }
};

struct DirectoryKind
{
    using Value = Nullable<std::wstring>;
    using Strong = NullableWStringType;
    using Service = App::NullableWString;
    static constexpr const char* Argument = "directory";
    static Service ToService(const Value& value) { return value; }
    static Value FromService(const Service& value) { return value; }
};

// Setting is both stringized and pasted into the method names: DefaultFaceColor yields the Name
// "DefaultFaceColor" and calls SetDefaultFaceColor and GetDefaultFaceColor. The application
// services must therefore have both methods under exactly that name, or the struct does not
// compile.
#define QDXHOST_DEFAULT(Kind, Setting, words)                                                                \
    struct Setting : Kind                                                                                    \
    {                                                                                                        \
        static constexpr const char* Name = #Setting;                                                        \
        static constexpr const wchar_t* Words = words;                                                       \
        static void Set(App& application, const Service& value) { application.Set##Setting(value); }         \
        static Service Get(App& application) { return application.Get##Setting(); }                          \
    };

// A line here only defines the setting. Scripts get its commands once SetDefault and GetDefault of
// it are also listed in ApplicationCommands.
QDXHOST_DEFAULT(ColorKind, DefaultFaceColor, L"the default face colour")
QDXHOST_DEFAULT(ColorKind, DefaultEdgeColor, L"the default edge colour")
QDXHOST_DEFAULT(ColorKind, DefaultVertexColor, L"the default vertex colour")
QDXHOST_DEFAULT(ColorKind, DefaultTessEdgeColor, L"the default colour of tessellation edges")
QDXHOST_DEFAULT(AlphaKind, DefaultFaceAlpha, L"the default face alpha (0 to 255)")
QDXHOST_DEFAULT(AlphaKind, DefaultEdgeAlpha, L"the default edge alpha (0 to 255)")
QDXHOST_DEFAULT(AlphaKind, DefaultVertexAlpha, L"the default vertex alpha (0 to 255)")
QDXHOST_DEFAULT(DirectoryKind, DefaultInputDirectory, L"the default input directory")
QDXHOST_DEFAULT(DirectoryKind, DefaultOutputDirectory, L"the default output directory")
#undef QDXHOST_DEFAULT

template <class Setting> class SetDefault : public HostCommand<SetDefault<Setting>>
{
public:
    // The base class depends on Setting, so its members are found only through "this->", and the
    // member templates also need the word "template".
    SetDefault()
    {
        // For DefaultFaceAlpha this gives the command name "setDefaultFaceAlpha" and the help
        // "Sets the default face alpha (0 to 255); null makes it not set."
        this->RegisterCommandInfo(std::string("set") + Setting::Name,
                                  std::wstring(L"Sets ") + Setting::Words + L"; null makes it not set.");
        this->template Input<typename Setting::Value, typename Setting::Strong, &SetDefault::_value>(
            Setting::Argument, L"The new value, or null.");
        this->Signature({Setting::Argument});
    }

private:
    // The conversion runs before the service is called, so an alpha of 300 fails in Int8 and the
    // default in force stays unchanged.
    void RunImpl() override { Setting::Set(this->Application(), Setting::ToService(_value)); }

    typename Setting::Value _value;
};

// Mirrors SetDefault: the same setting struct supplies the name, the help words and the
// conversion, so a getter returns the type its setter accepts.
template <class Setting> class GetDefault : public HostCommand<GetDefault<Setting>>
{
public:
    GetDefault()
    {
        this->RegisterCommandInfo(std::string("get") + Setting::Name, std::wstring(L"Returns ") +
                                                                          Setting::Words +
                                                                          L", or null when it is not set.");
        this->template Returns<typename Setting::Value, typename Setting::Strong, &GetDefault::_value>(
            L"The value, or null.");
        // The empty list declares a call without arguments.
        this->Signature({});
    }

private:
    void RunImpl() override { _value = Setting::FromService(Setting::Get(this->Application())); }

    typename Setting::Value _value;
};

// Written out instead of using SetDefault because the service method takes an index besides the
// colour.
class SetBackgroundColor : public HostCommand<SetBackgroundColor>
{
public:
    SetBackgroundColor()
    {
        RegisterCommandInfo("setBackgroundColor",
                            L"Sets one of the background colours; null makes it not set.");
        Input<int, IntType, &SetBackgroundColor::_which>("which", L"Which background colour: 1 or 2.");
        Input<Nullable<Color24>, NullableColor24Type, &SetBackgroundColor::_color>(
            "color", L"The new colour, or null.");
        Signature({"which", "color"});
    }

private:
    // The service takes the colour first and the index second, the reverse of the script's order
    // (which, color).
    void RunImpl() override { Application().SetBackgroundColor(_color, _which); }

    int _which = 1;
    Nullable<Color24> _color;
};

class GetBackgroundColor : public HostCommand<GetBackgroundColor>
{
public:
    GetBackgroundColor()
    {
        RegisterCommandInfo("getBackgroundColor",
                            L"Returns one of the background colours, or null when it is "
                            L"not set.");
        Input<int, IntType, &GetBackgroundColor::_which>("which", L"Which background colour: 1 or 2.");
        Returns<Nullable<Color24>, NullableColor24Type, &GetBackgroundColor::_color>(L"The colour, or null.");
        Signature({"which"});
    }

private:
    // The input _which is read and the result written to _color, the member bound by Returns.
    void RunImpl() override { _color = Application().GetBackgroundColor(_which); }

    int _which = 1;
    Nullable<Color24> _color;
};

class CreateRGB : public HostCommand<CreateRGB>
{
public:
    CreateRGB()
    {
        RegisterCommandInfo("createRGB", L"Creates a colour from its red, green and blue channels.");
        Input<int, IntType, &CreateRGB::_red>("red", L"The red channel, 0 to 255.");
        Input<int, IntType, &CreateRGB::_green>("green", L"The green channel, 0 to 255.");
        Input<int, IntType, &CreateRGB::_blue>("blue", L"The blue channel, 0 to 255.");
        Returns<Color24, Color24Type, &CreateRGB::_color>(L"The colour.");
        Signature({"red", "green", "blue"});
    }

private:
    // The colour is put together only here, from the three bound inputs, and touches no services.
    void RunImpl() override { _color = Color24(_red, _green, _blue); }

    int _red = 0;
    int _green = 0;
    int _blue = 0;
    Color24 _color;
};

class Rerender : public HostCommand<Rerender>
{
public:
    Rerender()
    {
        RegisterCommandInfo("rerender", L"Draws the active view again.");
        Signature({});
    }

private:
    void RunImpl() override { View().Rerender(); }
};

class Describe : public HostCommand<Describe>
{
public:
    Describe()
    {
        RegisterCommandInfo("describe", L"Returns the state of the headless view, one item a line.");
        Returns<std::wstring, WStringType, &Describe::_text>(L"The state as text.");
        Signature({});
    }

private:
    void RunImpl() override
    {
        // Describe is reached through the concrete headless class, not the interface View()
        // returns. The pointer form of the cast gives null for another kind of view instead of
        // throwing std::bad_cast.
        auto* view = dynamic_cast<HeadlessViewServices*>(&View());
        if (view == nullptr)
        {
            // This call has to leave by throwing, since the code after the block dereferences
            // view.
            ThrowNoServices("headless view");
        }
        _text = view->Describe();
    }

    std::wstring _text;
};

} // namespace

const std::vector<CommandFactory>& ApplicationCommands()
{
    // Built on the first call and kept until the process ends, so the returned reference stays
    // valid. RegisterCommands registers the entries in this order.
    static const std::vector<CommandFactory> commands = {
        &Create<SetDefault<DefaultFaceColor>>,
        &Create<GetDefault<DefaultFaceColor>>,
        &Create<SetDefault<DefaultEdgeColor>>,
        &Create<GetDefault<DefaultEdgeColor>>,
        &Create<SetDefault<DefaultVertexColor>>,
        &Create<GetDefault<DefaultVertexColor>>,
        &Create<SetDefault<DefaultTessEdgeColor>>,
        &Create<GetDefault<DefaultTessEdgeColor>>,
        &Create<SetDefault<DefaultFaceAlpha>>,
        &Create<GetDefault<DefaultFaceAlpha>>,
        &Create<SetDefault<DefaultEdgeAlpha>>,
        &Create<GetDefault<DefaultEdgeAlpha>>,
        &Create<SetDefault<DefaultVertexAlpha>>,
        &Create<GetDefault<DefaultVertexAlpha>>,
        &Create<SetBackgroundColor>,
        &Create<GetBackgroundColor>,
        &Create<SetDefault<DefaultInputDirectory>>,
        &Create<GetDefault<DefaultInputDirectory>>,
        &Create<SetDefault<DefaultOutputDirectory>>,
        &Create<GetDefault<DefaultOutputDirectory>>,
    };
    return commands;
}

const std::vector<CommandFactory>& ColorCommands()
{
    // Kept apart from the App table because these commands are registered in the sub-module Color.
    static const std::vector<CommandFactory> commands = {&Create<CreateRGB>};
    return commands;
}

const std::vector<CommandFactory>& ViewCommands()
{
    // Both commands work on the active view, so a run needs view services; registering them does
    // not.
    static const std::vector<CommandFactory> commands = {&Create<Rerender>, &Create<Describe>};
    return commands;
}

} // namespace QDXHost
