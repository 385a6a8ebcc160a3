// ArgumentList_QDX.cpp - One signature of a command: argument names in order and a conversion function.
#include "ReflectionInfo_QDX.h"

#include "detail/SameName_QDX.h"

#include <cstdint>
#include <cstring>
#include <utility>

// Only the bytes in use are ever read, so the others are left as they are.
// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init,hicpp-member-init)
ArgumentList::ArgumentList()
    : _size(0), _conversionFunction(nullptr), _named(false), _packed(true), _packedLengths{}, _packedSize(0)
{
}

ArgumentList::ArgumentList(std::initializer_list<std::string_view> names) : ArgumentList()
{
    // A list of literals is the common case: its names are packed in one pass.
    std::size_t bytes = 0;
    for (const std::string_view name : names)
    {
        bytes += name.size();
    }
    if (names.size() > PackedNames || bytes > PackedBytes)
    {
        for (const std::string_view name : names)
        {
            Append(name);
        }
        return;
    }
    unsigned char* packed = _packedBytes;
    for (const std::string_view name : names)
    {
        _packedLengths[_size++] = static_cast<unsigned char>(name.size());
        for (const char byte : name)
        {
            *packed++ = static_cast<unsigned char>(byte);
        }
    }
    _packedSize = bytes;
}

void ArgumentList::AddArgument(const std::string& name)
{
    Append(name);
}

void ArgumentList::AddArgument(std::string&& name)
{
    Append(name);
}

void ArgumentList::AddArgument(const char* name)
{
    Append(name);
}

void ArgumentList::Append(std::string_view name)
{
    if (!_packed || _named || _size == PackedNames || name.size() > PackedBytes - _packedSize)
    {
        AppendUnpacked(name);
        return;
    }
    _packedLengths[_size++] = static_cast<unsigned char>(name.size());
    // Names are short: a loop copies them faster than a call.
    for (const char byte : name)
    {
        _packedBytes[_packedSize++] = static_cast<unsigned char>(byte);
    }
}

void ArgumentList::AppendUnpacked(std::string_view name)
{
    if (_packed && _named && _size < PackedNames && name.size() <= PackedBytes - _packedSize)
    {
        // Still packed, with strings made for reading: both grow.
        _packedLengths[_size] = static_cast<unsigned char>(name.size());
        std::memcpy(_packedBytes + _packedSize, name.data(), name.size());
        _packedSize += name.size();
    }
    else if (_packed)
    {
        Names();
        _packed = false;
    }
    _names.emplace_back(name);
    ++_size;
}

std::string_view ArgumentList::PackedName(std::size_t index, std::size_t& offset) const
{
    const std::string_view name(PackedText() + offset, _packedLengths[index]);
    offset += name.size();
    return name;
}

const std::string* ArgumentList::Names() const
{
    if (_packed && !_named)
    {
        _names.reserve(_size);
        std::size_t offset = 0;
        for (std::size_t index = 0; index < _size; ++index)
        {
            _names.emplace_back(PackedName(index, offset));
        }
        _named = true;
    }
    return _names.data();
}

bool ArgumentList::HaveSameStrings(const ArgumentList& other) const
{
    for (ConstIterator mine = Begin(), theirs = other.Begin(); mine != End(); ++mine, ++theirs)
    {
        if (!QDXCommandsNamespace::Detail::SameName(*mine, *theirs))
        {
            return false;
        }
    }
    return true;
}
