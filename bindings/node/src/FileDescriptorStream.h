// FileDescriptorStream.h - An output stream that writes straight to a file descriptor.
#pragma once

#include <ostream>
#include <streambuf>

namespace QDXNode
{

/// Unbuffered, so that what the addon prints keeps its place among what Node's own streams write to
/// the same descriptor.
class FileDescriptorStream : public std::ostream
{
public:
    explicit FileDescriptorStream(int descriptor);

private:
    class Buffer : public std::streambuf
    {
    public:
        explicit Buffer(int descriptor) : _descriptor(descriptor) {}

    private:
        int_type overflow(int_type character) override;
        std::streamsize xsputn(const char* text, std::streamsize count) override;

        int _descriptor;
    };

    Buffer _buffer;
};

} // namespace QDXNode
