// JournalCheck.h - App.expectResult: the check of one recorded result when a journal is replayed.
#pragma once

#include "ScriptValueReader.h"

namespace QDXHost
{

class JournalCheck
{
public:
    /// Passes when actual is what the journal recorded: the same literal; for a value of a strong
    /// type, its dump text; for an array, the same elements; for an object, at least the recorded
    /// properties, each the same. Else throws ExplainedError with both values.
    static void ExpectResult(const ScriptValueReader& actual, const ScriptValueReader& expected);
};

} // namespace QDXHost
