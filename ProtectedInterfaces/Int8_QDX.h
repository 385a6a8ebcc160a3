// Int8_QDX.h - An integer restricted to 0..255, used for alpha values and colour channels.
#pragma once

#include "QDXExport_QDX.h"

namespace QDXCommandsNamespace
{

/// Every operation that takes a plain integer throws std::range_error outside 0..255.
class QDX_API Int8
{
public:
    Int8();
    Int8(const Int8& other);
    Int8(const int& value);
    Int8& operator=(const Int8& other);
    Int8& operator=(int value);

    void Set(int value);
    int Get() const;
    /// The value divided by 255, clamped to 0..1.
    float GetNormalized() const;

    bool operator==(const Int8& other) const;
    bool operator!=(const Int8& other) const;

private:
    int _value;
};

} // namespace QDXCommandsNamespace
