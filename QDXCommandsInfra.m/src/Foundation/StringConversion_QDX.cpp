// StringConversion_QDX.cpp - Locale-dependent conversion between 8-bit and wide text.
#include "StringConversion_QDX.h"

#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace
{

// The classic locale maps the codes 0 to 255 one to one, as the Windows run-time does; glibc's
// own conversions reject bytes above 0x7F there, so that mapping is done here.
bool IsClassicCharacterLocale()
{
    // A null second argument only asks for the current locale and changes nothing.
    const char* name = std::setlocale(LC_CTYPE, nullptr);
    return name == nullptr || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0;
}

std::wstring ConvertClassic(const char* text)
{
    std::wstring wide;
    for (; *text != '\0'; ++text)
    {
        // The step through unsigned char keeps a byte such as 0xE9 at 0x00E9 where char is signed,
        // instead of extending its sign.
        wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(*text)));
    }
    return wide;
}

std::wstring ConvertByLocale(const char* text)
{
    std::wstring wide;
    std::mbstate_t state{};
    const char* end = text + std::strlen(text);
    while (text < end)
    {
        wchar_t character = L'\0';
        std::size_t used = std::mbrtowc(&character, text, static_cast<std::size_t>(end - text), &state);
        // The two values report an invalid sequence and one cut off by the end of the text. Either
        // way the part converted so far is dropped and the result is empty.
        if (used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2))
        {
            return std::wstring();
        }
        if (used == 0)
        {
            break;
        }
        wide.push_back(character);
        text += used;
    }
    return wide;
}

} // namespace

// The text must be non-null and end with a zero, since both paths read up to it.
std::wstring ConvertFromCharToWString(const char* text)
{
    return IsClassicCharacterLocale() ? ConvertClassic(text) : ConvertByLocale(text);
}

std::string ConvertFromWStringToString(const std::wstring& text)
{
    const bool classic = IsClassicCharacterLocale();
    // The result holds at most as many bytes as the input has wide characters. Two characters of
    // two bytes each have a limit of 2, so only the first is kept.
    const std::size_t byteLimit = text.size();
    std::string narrow;
    narrow.reserve(byteLimit);
    std::mbstate_t state{};
    char bytes[MB_LEN_MAX];
    for (wchar_t character : text)
    {
        if (character == L'\0')
        {
            break;
        }
        std::size_t count = 0;
        if (classic)
        {
            // A character above 0xFF ends the conversion, but the text before it is returned,
            // unlike the widening direction.
            if (static_cast<unsigned long>(character) > 0xFFul)
            {
                break;
            }
            bytes[0] = static_cast<char>(static_cast<unsigned char>(character));
            count = 1;
        }
        else
        {
            count = std::wcrtomb(bytes, character, &state);
            if (count == static_cast<std::size_t>(-1))
            {
                break;
            }
        }
        // Tested before appending, so a multi-byte character is kept whole or left out.
        if (narrow.size() + count > byteLimit)
        {
            break;
        }
        narrow.append(bytes, count);
    }
    return narrow;
}
