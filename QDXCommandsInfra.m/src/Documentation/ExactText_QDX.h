// ExactText_QDX.h - Wide text written twice, once to measure it and once into storage of that size.
#pragma once

#include "ByteWidening_QDX.h"

#include <charconv>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace QDXCommandsNamespace
{
namespace Internal
{

/// Counts what a writer would write.
class TextLength
{
public:
    void Put(const wchar_t* /*text*/, std::size_t length) { _size += length; }
    void Put(wchar_t /*character*/) { ++_size; }
    void PutWidened(const std::string& bytes) { _size += bytes.size(); }
    std::size_t Size() const { return _size; }

private:
    std::size_t _size = 0;
};

/// Writes into storage that TextLength has measured: no checks, no growth.
class TextWriter
{
public:
    explicit TextWriter(wchar_t* out) : _out(out) {}
    void Put(const wchar_t* text, std::size_t length)
    {
        // memcpy is the library's fastest copy; wmemcpy is not vectorised everywhere.
        std::memcpy(_out, text, length * sizeof(wchar_t));
        _out += length;
    }
    void Put(wchar_t character) { *_out++ = character; }
    void PutWidened(const std::string& bytes)
    {
        for (char byte : bytes)
        {
            *_out++ = WidenByte(byte);
        }
    }

private:
    wchar_t* _out;
};

template <class Sink, std::size_t N> void Put(Sink& sink, const wchar_t (&literal)[N])
{
    sink.Put(literal, N - 1);
}

template <class Sink> void Put(Sink& sink, std::wstring_view text)
{
    sink.Put(text.data(), text.size());
}

/// The number in decimal, with a minus sign when negative.
template <class Sink> void PutDecimal(Sink& sink, int number)
{
    char digits[16];
    const char* const end = std::to_chars(digits, digits + sizeof(digits), number).ptr;
    for (const char* digit = digits; digit != end; ++digit)
    {
        sink.Put(static_cast<wchar_t>(*digit));
    }
}

/// Appends what write(sink) writes, growing the text once: write runs with a TextLength, then with a
/// TextWriter, and must write the same both times.
template <class Write> void AppendExactly(std::wstring& text, const Write& write)
{
    TextLength length;
    write(length);
    const std::size_t start = text.size();
    text.resize(start + length.Size());
    TextWriter writer(&text[start]);
    write(writer);
}

} // namespace Internal
} // namespace QDXCommandsNamespace
