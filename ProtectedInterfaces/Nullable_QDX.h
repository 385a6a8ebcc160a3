// Nullable_QDX.h - A value that may be absent.
#pragma once

namespace QDXCommandsNamespace
{

/// A value together with a flag that says whether it is present.
template <class T> class Nullable
{
public:
    Nullable() : _value(), _hasValue(false) {}

    Nullable(const Nullable& other) : _value(), _hasValue(false)
    {
        if (other._hasValue)
        {
            _value = other._value;
        }
        _hasValue = other._hasValue;
    }

    Nullable& operator=(const Nullable& other)
    {
        if (this != &other)
        {
            if (other._hasValue)
            {
                _value = other._value;
            }
            _hasValue = other._hasValue;
        }
        return *this;
    }

    Nullable& operator=(const T& value)
    {
        _value = value;
        _hasValue = true;
        return *this;
    }

    bool HasValue() const { return _hasValue; }
    /// The value in place, or null when there is none.
    const T* TryGet() const { return _hasValue ? &_value : nullptr; }

    bool GetValue(T& out) const
    {
        if (!_hasValue)
        {
            return false;
        }
        out = _value;
        return true;
    }

private:
    T _value;
    bool _hasValue;
};

} // namespace QDXCommandsNamespace
