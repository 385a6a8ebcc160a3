// FileDescriptorStream.cpp - An output stream that writes straight to a file descriptor.
#include "FileDescriptorStream.h"

#include <cerrno>

#include <unistd.h>

namespace QDXNode
{

// Sends stream output directly to a descriptor: single characters pass through overflow into
// xsputn, which loops over write.
FileDescriptorStream::FileDescriptorStream(int descriptor) : std::ostream(nullptr), _buffer(descriptor)
{
    // The base is constructed before _buffer exists, so the buffer is attached here, which also
    // clears the badbit set by the null buffer.
    rdbuf(&_buffer);
}

FileDescriptorStream::Buffer::int_type FileDescriptorStream::Buffer::overflow(int_type character)
{
    if (traits_type::eq_int_type(character, traits_type::eof()))
    {
        return traits_type::not_eof(character);
    }
    const char byte = traits_type::to_char_type(character);
    return xsputn(&byte, 1) == 1 ? character : traits_type::eof();
}

std::streamsize FileDescriptorStream::Buffer::xsputn(const char* text, std::streamsize count)
{
    std::streamsize written = 0;
    while (written < count)
    {
        const ssize_t result =
            ::write(_descriptor, text + written, static_cast<std::size_t>(count - written));
        if (result < 0 && errno == EINTR)
        {
            continue;
        }
        if (result <= 0)
        {
            break;
        }
        // A write may be partial: of 10 bytes, 6 may go first and 4 next.
        written += result;
    }
    return written;
}

} // namespace QDXNode
