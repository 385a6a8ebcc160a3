// JournalLiterals.h - Script literals that give back exactly the value they were written from.
#pragma once

#include <string>

namespace QDXHost
{

/// ES5.1 source text, the same on every engine, so that two hosts write the same journal.
class JournalLiterals
{
public:
    /// The shortest text that reads back as the same double: -0, NaN and the infinities included.
    static std::wstring Number(double value);
    /// A double-quoted string: characters as they are, escapes for quotes, backslashes, controls, line
    /// separators, the byte order mark and unpaired surrogates.
    static std::wstring Text(const std::wstring& value);
    /// A property name of an object literal: bare when it is an identifier name, else quoted.
    static std::wstring Key(const std::wstring& key);
};

} // namespace QDXHost
