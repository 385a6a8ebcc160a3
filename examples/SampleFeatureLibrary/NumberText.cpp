// NumberText.cpp - Numbers in the text of messages, the same on every machine.
#include "NumberText.h"

#include <locale>
#include <sstream>

std::wstring Sample::NumberText(double value)
{
    std::wostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}
