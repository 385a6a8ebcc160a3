// Color24_QDX.h - An RGB colour of three 0..255 channels.
#pragma once

#include "Int8_QDX.h"
#include "QDXExport_QDX.h"

namespace QDXCommandsNamespace
{

/// Channels are assigned red, then green, then blue: when one is out of range, the channels
/// before it already hold their new values and it and those after it keep their old ones.
class QDX_API Color24
{
public:
    /// Black.
    Color24();
    Color24(const Color24& other);
    Color24(int red, int green, int blue);
    Color24& operator=(const Color24& other);

    /// The arguments are only read.
    void Set(int& red, int& green, int& blue);
    void Get(int& red, int& green, int& blue) const;
    /// Each channel divided by 255.
    void Get(float& red, float& green, float& blue) const;

    void SetRed(int red);
    void SetGreen(int green);
    void SetBlue(int blue);
    int GetRed() const;
    int GetGreen() const;
    int GetBlue() const;

    bool operator==(const Color24& other) const;
    bool operator!=(const Color24& other) const;

private:
    void Assign(int red, int green, int blue);

    Int8 _red;
    Int8 _green;
    Int8 _blue;
};

} // namespace QDXCommandsNamespace
