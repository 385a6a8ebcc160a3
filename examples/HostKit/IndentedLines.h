// IndentedLines.h - A text of several lines written as one block, its later lines indented.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace QDXHostKit
{

/// Every line after the first starts with indent spaces, and one line feed ends the block: a final
/// line feed of the text opens no empty line, and a text without one gets it.
void WriteIndentedLines(std::ostream& out, const std::string& text, std::size_t indent);

} // namespace QDXHostKit
