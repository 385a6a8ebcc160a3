// ExtensionCall.h - One script call of an extension: arguments in, the library's run, the result out.
#pragma once

#include "BoundExtension.h"
#include "ScriptArguments.h"
#include "ScriptValueWriter.h"

namespace QDXHost
{

/// Everything a namespace function does between reading its arguments and returning its value.
class ExtensionCall
{
public:
    /// Converts the arguments, runs the command and writes its result (null for an absent value when
    /// the command returns one, undefined otherwise). A failure of reading or matching the arguments is
    /// judged under App.expectFailure as the run's failures are; when it is suppressed the result is
    /// undefined. A call that fits no signature or several throws ExplainedError with the reasons as
    /// details; every other failure passes as it is (turn it into a script error with
    /// ScriptErrorReport::OfCurrentException).
    static void Call(const BoundExtension& extension, ScriptArguments& arguments, ScriptValueWriter& result);

    /// createOptions(): the options object of a fresh command, every option at its default.
    static void CreateOptions(const BoundExtension& extension, ScriptValueWriter& result);
};

} // namespace QDXHost
