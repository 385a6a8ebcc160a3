// NumberText.h - Numbers in the text of messages, the same on every machine.
#pragma once

#include <string>

namespace Sample
{

/// Six significant digits in the classic locale, as dumps show doubles: 2.5, 12, 1e-07.
std::wstring NumberText(double value);

} // namespace Sample
