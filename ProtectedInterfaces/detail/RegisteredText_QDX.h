// RegisteredText_QDX.h - A description handed to a registration, measured only when it must be.
#pragma once

#include "detail/AlwaysInline_QDX.h"

#include <cstddef>
#include <cwchar>
#include <string>
#include <string_view>
#include <type_traits>

namespace QDXCommandsNamespace
{

/// A wide text as a registration receives it. A character array keeps its bound instead of being
/// measured: a literal's length is one less than its bound, which a comparison confirms by the
/// terminator, so a command registering the same literals again reads each text once. Any other
/// array is measured when it does not compare that way.
class RegisteredText
{
public:
    constexpr RegisteredText() noexcept = default;
    RegisteredText(std::wstring_view text) noexcept : _data(text.data()), _size(text.size()) {}
    RegisteredText(const std::wstring& text) noexcept : _data(text.data()), _size(text.size()) {}
    template <std::size_t N>
    constexpr RegisteredText(const wchar_t (&text)[N]) noexcept : _data(text), _size(N - 1), _bounded(true)
    {
    }
    template <class Pointer, std::enable_if_t<std::is_same<Pointer, const wchar_t*>::value ||
                                                  std::is_same<Pointer, wchar_t*>::value,
                                              int> = 0>
    RegisteredText(Pointer text) noexcept : RegisteredText(std::wstring_view(text))
    {
    }

    std::wstring_view View() const
    {
        if (!_bounded)
        {
            return std::wstring_view(_data, _size);
        }
        const wchar_t* end = std::wmemchr(_data, L'\0', _size + 1);
        return std::wstring_view(_data, end == nullptr ? _size + 1 : static_cast<std::size_t>(end - _data));
    }

    /// Whether a text of that size, free of null characters or not, is this text exactly when their
    /// characters agree; otherwise only the measured view tells.
    QDX_ALWAYS_INLINE bool ComparesBySize(std::size_t size, bool freeOfNullCharacters) const
    {
        return _size == size && (!_bounded || (freeOfNullCharacters && _data[size] == L'\0'));
    }
    bool IsBounded() const { return _bounded; }
    const wchar_t* Data() const { return _data; }

private:
    const wchar_t* _data = L"";
    std::size_t _size = 0;
    bool _bounded = false;
};

} // namespace QDXCommandsNamespace
