// HostTypes.cpp - The strong types the host brings: colours and lists of texts.
#include "HostTypes.h"

#include "StandardTypes_QDX.h"
#include "StrongTypeProperty_QDX.h"

using QDXCommandsNamespace::Color24;
using QDXCommandsNamespace::DumpData;
using QDXCommandsNamespace::IntType;
using QDXCommandsNamespace::StrongTypePropertyBase;
using QDXCommandsNamespace::StrongTypePropertyImplBase;
using QDXCommandsNamespace::WStringType;

namespace QDXHost
{
namespace
{

/// One channel of a colour; writing a value outside 0 to 255 fails with the range error of Int8.
class ChannelProperty : public StrongTypePropertyImplBase
{
public:
    // The pair of member pointers selects the channel, so one class serves red, green and blue.
    ChannelProperty(const std::string& name, const std::wstring& description, int (Color24::*get)() const,
                    void (Color24::*set)(int))
        : StrongTypePropertyImplBase(name, description), _get(get), _set(set)
    {
    }

private:
    bool SetFromImpl(void* object, const std::shared_ptr<const WeakValue>& value) const override
    {
        // A null object, an empty value or one that IntType cannot extract returns false before
        // the setter is reached, so the colour stays as it was.
        int channel = 0;
        if (object == nullptr || !value || !IntType::Extract(*value, channel))
        {
            return false;
        }
        (static_cast<Color24*>(object)->*_set)(channel);
        return true;
    }
    void GetIntoImpl(const void* object, std::shared_ptr<WeakValue>& value) const override
    {
        // For a null object the caller's value is left untouched rather than emptied.
        if (object != nullptr)
        {
            value = IntType::CreateWeakValue((static_cast<const Color24*>(object)->*_get)());
        }
    }
    // Reads and writes go through the member pointers above, so there is no plain function to
    // report for either direction.
    QDXFunctionPointer GetGetterFunctionPointerImpl() const override { return nullptr; }
    QDXFunctionPointer GetSetterFunctionPointerImpl() const override { return nullptr; }
    std::string GetTypeNameImpl() const override { return IntType::GetName(); }

    int (Color24::*_get)() const;
    void (Color24::*_set)(int);
};

} // namespace

std::shared_ptr<Color24Type> Color24Type::_instance;
std::shared_ptr<NullableColor24Type> NullableColor24Type::_instance;
std::shared_ptr<WStringListType> WStringListType::_instance;

Color24Type::Color24Type() : StrongTypeSingleton("Color24", L"An RGB colour; each channel is 0 to 255.")
{
    // The names registered here are the same three that GetDumpDataImpl writes; keep both lists in
    // step when a channel changes.
    Register(StrongTypePropertyBase(
        new ChannelProperty("red", L"The red channel.", &Color24::GetRed, &Color24::SetRed)));
    Register(StrongTypePropertyBase(
        new ChannelProperty("green", L"The green channel.", &Color24::GetGreen, &Color24::SetGreen)));
    Register(StrongTypePropertyBase(
        new ChannelProperty("blue", L"The blue channel.", &Color24::GetBlue, &Color24::SetBlue)));
}

bool Color24Type::GetFromUndefinedImpl(Color24& /*value*/) const
{
    // Undefined does not stand for a default colour: the conversion is refused and the value is
    // not touched.
    return false;
}

DumpData Color24Type::GetDumpDataImpl(const Color24& value) const
{
    DumpData data;
    data.AddIntItem("red", value.GetRed());
    data.AddIntItem("green", value.GetGreen());
    data.AddIntItem("blue", value.GetBlue());
    return data;
}

NullableColor24Type::NullableColor24Type()
    : NullableTypeSingleton(Color24Type::GetInstance(), L"Nullable<Color24>")
{
}

WStringListType::WStringListType() : StrongTypeSingleton("VectorOfWString", L"A list of texts.") {}

bool WStringListType::GetFromUndefinedImpl(std::vector<std::wstring>& /*value*/) const
{
    return false;
}

bool WStringListType::GetImpl(const WeakValue& value, std::vector<std::wstring>& out) const
{
    // Three forms are tried in turn: what the base algorithm accepts, then a single text, then a
    // generic vector of weak values. So the text "a" gives the list {"a"}, and a vector of "a" and
    // "b" gives both in order.
    if (GetImplBaseAlgorithm(value, out))
    {
        return true;
    }
    std::wstring text;
    if (value.GetRootName() == WStringType::GetName())
    {
        // A value named as a text that cannot be read as one fails here; it is not tried as a
        // vector.
        if (!WStringType::Get(value, text))
        {
            return false;
        }
        out.assign(1, text);
        return true;
    }
    // The root name is what justifies the static_cast below, because GetData() carries no type.
    // Both this test and the null test must therefore come before the loop. An empty vector passes
    // and gives an empty list.
    if (value.GetRootName() != WeakValue::GetVectorName() || value.GetData() == nullptr)
    {
        return false;
    }
    // Collected apart from the result, so an unreadable element leaves out as it was: with "a"
    // followed by an empty pointer, the loop returns false and "a" is dropped.
    std::vector<std::wstring> texts;
    for (const auto& element : *static_cast<const std::vector<std::shared_ptr<WeakValue>>*>(value.GetData()))
    {
        // Only strings: an undefined element is a mistake rather than an empty text.
        if (!element || !WStringType::Get(*element, text))
        {
            return false;
        }
        texts.push_back(text);
    }
    out = std::move(texts);
    return true;
}

DumpData WStringListType::GetDumpDataImpl(const std::vector<std::wstring>& value) const
{
    DumpData data;
    for (const std::wstring& text : value)
    {
        // List elements have no name of their own, so each item gets an empty one and is told
        // apart by its position.
        data.AddWStringItem("", text);
    }
    return data;
}

} // namespace QDXHost
