// SignatureMatchExplanation_QDX.h - Why the arguments of a call fit no signature of a command, or several.
#pragma once

#include "QDXExport_QDX.h"

#include <memory>
#include <string>
#include <vector>

class ReflectionInfo;
class WeakValue;

/// Explains a failed match the way signature matching sees the arguments: a trailing options object
/// is set aside, and each remaining argument is tried against the property of its position. When no
/// signature fits, the text names every signature with the reason it does not (the first argument
/// that did not fit and the type it got, or the argument count); when several fit, it names those.
/// The text is empty when exactly one signature fits. Each line ends with a line feed, and
/// qualifiedName (the name scripts call the command by) stands in front of every signature:
///
///     None of the 2 signatures of Sample.box fits the arguments (int, WString):
///       Sample.box(int a, [double b]): argument 2 (b) must be double, got WString
///       Sample.box(): takes no arguments, got 2
///
/// Reads the record only; the command's properties keep their values.
QDX_API std::wstring ExplainSignatureMatch(const ReflectionInfo& info,
                                           const std::vector<std::shared_ptr<WeakValue>>& arguments,
                                           const std::wstring& qualifiedName);
