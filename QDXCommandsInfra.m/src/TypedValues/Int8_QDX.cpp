// Int8_QDX.cpp - An integer restricted to 0..255.
#include "Int8_QDX.h"

#include <stdexcept>

namespace QDXCommandsNamespace
{

namespace
{

// Restricts an int to 0..255 for the Int8 type, whose int constructor and assignments from int
// pass through this check; 256 or -1 throws std::range_error.
int CheckedInt8Value(int value)
{
    if (value < 0 || value > 255)
    {
        throw std::range_error("Only value between 0 and 255 allowed");
    }
    return value;
}

} // namespace

Int8::Int8() : _value(0) {}

Int8::Int8(const Int8& other) = default;

Int8::Int8(const int& value) : _value(CheckedInt8Value(value)) {}

Int8& Int8::operator=(const Int8& other) = default;

Int8& Int8::operator=(int value)
{
    Set(value);
    return *this;
}

void Int8::Set(int value)
{
    // The check runs before the store, so a rejected value leaves the old one in place.
    _value = CheckedInt8Value(value);
}

int Int8::Get() const
{
    return _value;
}

float Int8::GetNormalized() const
{
    // Maps 0 to 0.0, 51 to about 0.2 and 255 to 1.0.
    const float normalized = static_cast<float>(static_cast<double>(_value) / 255.0);
    if (normalized < 0.0f)
    {
        return 0.0f;
    }
    return normalized > 1.0f ? 1.0f : normalized;
}

bool Int8::operator==(const Int8& other) const
{
    return _value == other._value;
}

bool Int8::operator!=(const Int8& other) const
{
    return !(*this == other);
}

} // namespace QDXCommandsNamespace
