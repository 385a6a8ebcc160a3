// Color24_QDX.cpp - An RGB colour of three 0..255 channels.
#include "Color24_QDX.h"

namespace QDXCommandsNamespace
{

// Keeps a colour as three channel objects and passes reads and writes through them, so any range
// rule is the channel type's own. The three-value constructor and Set share one assignment
// routine.
Color24::Color24() = default;

Color24::Color24(const Color24& other) = default;

Color24::Color24(int red, int green, int blue)
{
    Assign(red, green, blue);
}

Color24& Color24::operator=(const Color24& other) = default;

// The arguments are only read, although they are taken by non-const reference, so callers must
// pass variables.
void Color24::Set(int& red, int& green, int& blue)
{
    Assign(red, green, blue);
}

// Channels are set one after another; should one assignment throw, those before it keep their new
// values.
void Color24::Assign(int red, int green, int blue)
{
    _red = red;
    _green = green;
    _blue = blue;
}

void Color24::Get(int& red, int& green, int& blue) const
{
    red = _red.Get();
    green = _green.Get();
    blue = _blue.Get();
}

// The type of the arguments picks the overload: int variables receive the channel values, float
// variables the normalized ones.
void Color24::Get(float& red, float& green, float& blue) const
{
    red = _red.GetNormalized();
    green = _green.GetNormalized();
    blue = _blue.GetNormalized();
}

void Color24::SetRed(int red)
{
    _red = red;
}

void Color24::SetGreen(int green)
{
    _green = green;
}

void Color24::SetBlue(int blue)
{
    _blue = blue;
}

int Color24::GetRed() const
{
    return _red.Get();
}

int Color24::GetGreen() const
{
    return _green.Get();
}

int Color24::GetBlue() const
{
    return _blue.Get();
}

bool Color24::operator==(const Color24& other) const
{
    return _red == other._red && _green == other._green && _blue == other._blue;
}

bool Color24::operator!=(const Color24& other) const
{
    return !(*this == other);
}

} // namespace QDXCommandsNamespace
