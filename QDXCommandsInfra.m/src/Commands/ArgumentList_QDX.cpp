// ArgumentList_QDX.cpp - One signature of a command: argument names in order and a conversion function.
#include "ReflectionInfo_QDX.h"

#include "detail/SameName_QDX.h"

#include <cstdint>
#include <cstring>
#include <utility>

// Moves, grows and compares the argument names of one signature. While a list is packed, its names
// lie end to end in a small fixed buffer with their lengths beside them, and Names builds strings
// from that buffer on first reading. AppendUnpacked extends both forms while the new name still
// fits, and otherwise turns the list into strings for good. Size, flags, lengths and strings
// describe the same names, so an operation that changes one of them has to keep the others in
// step.
ArgumentList::ArgumentList(ArgumentList&& other) noexcept : ArgumentList()
{
    *this = std::move(other);
}

ArgumentList& ArgumentList::operator=(ArgumentList&& other) noexcept
{
    if (this != &other)
    {
        _names = std::move(other._names);
        _size = std::exchange(other._size, 0);
        _conversionFunction = std::exchange(other._conversionFunction, nullptr);
        _named = std::exchange(other._named, false);
        // A list moved from becomes an empty packed list again, not merely a valid one, so names
        // can be added to it afresh.
        _packed = std::exchange(other._packed, true);
        std::memcpy(_packedLengths, other._packedLengths, sizeof _packedLengths);
        std::memset(other._packedLengths, 0, sizeof other._packedLengths);
        _packedSize = std::exchange(other._packedSize, 0);
        // Copies just the used bytes, so _packedSize must already hold the other list's count
        // here.
        std::memcpy(_packedBytes, other._packedBytes, _packedSize);
        other._names.clear();
    }
    return *this;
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
        // The strings must be built while the list still counts as packed, because Names skips the
        // work once _packed is false.
        Names();
        _packed = false;
    }
    _names.emplace_back(name);
    ++_size;
}

std::string_view ArgumentList::PackedName(std::size_t index, std::size_t& offset) const
{
    // Names have no separators, so the offset is the sum of the earlier lengths and reading has to
    // start at index 0. With lengths 3 and 4 the names begin at 0 and 3, and the offset ends at 7.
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
    // The loop ends with this list's names, so the other list must hold at least as many; compare
    // the sizes before calling.
    for (ConstIterator mine = Begin(), theirs = other.Begin(); mine != End(); ++mine, ++theirs)
    {
        if (!QDXCommandsNamespace::Detail::SameName(*mine, *theirs))
        {
            return false;
        }
    }
    return true;
}
