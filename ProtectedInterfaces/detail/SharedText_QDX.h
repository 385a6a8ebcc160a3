// SharedText_QDX.h - Descriptions that commands register again on every construction, kept once.
#pragma once

#include "QDXExport_QDX.h"
#include "detail/AlwaysInline_QDX.h"
#include "detail/RegisteredText_QDX.h"

#include <cstddef>
#include <cwchar>
#include <memory>
#include <string>
#include <string_view>

namespace QDXCommandsNamespace
{

/// A wide text that refers to one process-wide copy of equal texts, so that registering a description
/// again (every script call builds a fresh command) neither allocates nor copies. Past a bound on the
/// number of distinct texts, a text is held as a copy of its own instead.
class QDX_API SharedText
{
public:
    /// The empty text.
    SharedText();
    explicit SharedText(std::wstring_view text);
    SharedText(const SharedText& other);
    /// The moved-from text is left empty.
    SharedText(SharedText&& other) noexcept;
    SharedText& operator=(const SharedText& other);
    SharedText& operator=(SharedText&& other) noexcept;
    ~SharedText();

    const std::wstring& Get() const { return *_text; }
    /// Lengths first, so that most texts that differ are told apart without reading them.
    bool Equals(std::wstring_view text) const
    {
        return text.size() == _text->size() &&
               (text.empty() || std::wmemcmp(text.data(), _text->data(), text.size()) == 0);
    }
    QDX_ALWAYS_INLINE bool Equals(const RegisteredText& text) const
    {
        const std::size_t size = _text->size();
        if (text.ComparesBySize(size, _freeOfNullCharacters))
        {
            return size == 0 || std::wmemcmp(text.Data(), _text->data(), size) == 0;
        }
        return text.IsBounded() && EqualsMeasured(text);
    }

private:
    bool EqualsMeasured(const RegisteredText& text) const;

    const std::wstring* _text;
    std::unique_ptr<const std::wstring> _own;
    bool _freeOfNullCharacters = true;
};

} // namespace QDXCommandsNamespace
