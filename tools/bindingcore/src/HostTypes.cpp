// HostTypes.cpp - The strong types the host brings: colours.
#include "HostTypes.h"

#include "StandardTypes_QDX.h"
#include "StrongTypeProperty_QDX.h"

using QDXCommandsNamespace::Color24;
using QDXCommandsNamespace::DumpData;
using QDXCommandsNamespace::IntType;
using QDXCommandsNamespace::StrongTypePropertyBase;
using QDXCommandsNamespace::StrongTypePropertyImplBase;

namespace QDXHost
{
namespace
{

/// One channel of a colour; writing a value outside 0 to 255 fails with the range error of Int8.
class ChannelProperty : public StrongTypePropertyImplBase
{
public:
    // The getter and setter come as member pointers, so one class serves all three channels.
    ChannelProperty(const std::string& name, const std::wstring& description, int (Color24::*get)() const,
                    void (Color24::*set)(int))
        : StrongTypePropertyImplBase(name, description), _get(get), _set(set)
    {
    }

private:
    bool SetFromImpl(void* object, const std::shared_ptr<const WeakValue>& value) const override
    {
        int channel = 0;
        // The order matters: the null tests short-circuit before *value is dereferenced. A null
        // object, a missing value or one that yields no int returns false and leaves the colour as
        // it was.
        if (object == nullptr || !value || !IntType::Extract(*value, channel))
        {
            return false;
        }
        (static_cast<Color24*>(object)->*_set)(channel);
        return true;
    }
    void GetIntoImpl(const void* object, std::shared_ptr<WeakValue>& value) const override
    {
        // For a null object the caller's value is left untouched instead of being set to some
        // default.
        if (object != nullptr)
        {
            value = IntType::CreateWeakValue((static_cast<const Color24*>(object)->*_get)());
        }
    }
    // Access goes through the member pointers of each instance, so there is no plain function to
    // offer and both of these return null.
    QDXFunctionPointer GetGetterFunctionPointerImpl() const override { return nullptr; }
    QDXFunctionPointer GetSetterFunctionPointerImpl() const override { return nullptr; }
    std::string GetTypeNameImpl() const override { return IntType::GetName(); }

    int (Color24::*_get)() const;
    void (Color24::*_set)(int);
};

} // namespace

// Storage for the instance pointers declared in the two classes; each starts out empty.
std::shared_ptr<Color24Type> Color24Type::_instance;
std::shared_ptr<NullableColor24Type> NullableColor24Type::_instance;

Color24Type::Color24Type() : StrongTypeSingleton("Color24", L"An RGB colour; each channel is 0 to 255.")
{
    // Registered in the order red, green, blue, under the same names GetDumpDataImpl uses.
    Register(StrongTypePropertyBase(
        new ChannelProperty("red", L"The red channel.", &Color24::GetRed, &Color24::SetRed)));
    Register(StrongTypePropertyBase(
        new ChannelProperty("green", L"The green channel.", &Color24::GetGreen, &Color24::SetGreen)));
    Register(StrongTypePropertyBase(
        new ChannelProperty("blue", L"The blue channel.", &Color24::GetBlue, &Color24::SetBlue)));
}

bool Color24Type::GetFromUndefinedImpl(Color24& /*value*/) const
{
    // Undefined is not a colour, so the conversion is refused and the output parameter stays
    // unwritten.
    return false;
}

DumpData Color24Type::GetDumpDataImpl(const Color24& value) const
{
    // A colour of 255, 128, 0 dumps as the int items red 255, green 128 and blue 0.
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

} // namespace QDXHost
