// SharedText_QDX.cpp - The process-wide pool of registered descriptions.
#include "detail/SharedText_QDX.h"

#include <cstddef>
#include <unordered_map>

namespace QDXCommandsNamespace
{
namespace
{

// Descriptions come from a feature library's code, so their number is small; the bound keeps texts
// built at run time from growing the pool without limit.
constexpr std::size_t MaximumSharedTexts = 16384;

using Pool = std::unordered_map<std::wstring_view, std::unique_ptr<const std::wstring>>;

// Built on first use, so a text created during the start-up of another source file already finds
// the pool ready.
Pool& TextPool()
{
    static Pool pool;
    return pool;
}

const std::wstring& EmptyText()
{
    static const std::wstring empty;
    return empty;
}

} // namespace

SharedText::SharedText() : _text(&EmptyText()) {}

SharedText::SharedText(std::wstring_view text) : _text(&EmptyText())
{
    if (text.empty())
    {
        return;
    }
    _freeOfNullCharacters = text.find(L'\0') == std::wstring_view::npos;
    Pool& pool = TextPool();
    const Pool::const_iterator found = pool.find(text);
    if (found != pool.end())
    {
        _text = found->second.get();
        return;
    }
    auto copy = std::make_unique<const std::wstring>(text);
    if (pool.size() < MaximumSharedTexts)
    {
        _text = copy.get();
        // The key views the pooled copy and not the caller's text, which may soon be gone. The
        // string stays at its heap address when the map grows, so the key and the handed-out
        // pointers remain valid.
        pool.emplace(std::wstring_view(*copy), std::move(copy));
        return;
    }
    // With 16384 texts pooled, a new one belongs to this object alone; texts already in the pool
    // are still shared.
    _text = copy.get();
    _own = std::move(copy);
}

SharedText::SharedText(const SharedText& other)
    : _text(other._text), _own(other._own ? std::make_unique<const std::wstring>(*other._own) : nullptr),
      _freeOfNullCharacters(other._freeOfNullCharacters)
{
    if (_own)
    {
        // An owned text was duplicated, so the pointer must move from the other object's string to
        // the new one.
        _text = _own.get();
    }
}

SharedText::SharedText(SharedText&& other) noexcept
    : _text(other._text), _own(std::move(other._own)), _freeOfNullCharacters(other._freeOfNullCharacters)
{
    // The source may no longer own its text, so it is pointed at the shared empty one.
    other._text = &EmptyText();
    other._freeOfNullCharacters = true;
}

SharedText& SharedText::operator=(const SharedText& other)
{
    return *this = SharedText(other);
}

SharedText& SharedText::operator=(SharedText&& other) noexcept
{
    // Without this test, moving an object onto itself would empty it.
    if (this != &other)
    {
        _text = other._text;
        _own = std::move(other._own);
        _freeOfNullCharacters = other._freeOfNullCharacters;
        other._text = &EmptyText();
        other._freeOfNullCharacters = true;
    }
    return *this;
}

SharedText::~SharedText() = default;

bool SharedText::EqualsMeasured(RegisteredText text) const
{
    return text.View() == *_text;
}

} // namespace QDXCommandsNamespace
