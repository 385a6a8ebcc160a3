// ConsoleApplicationServices.cpp - Application services of a console program, defaults kept in memory.
#include "ConsoleApplicationServices.h"

#include "IndentedLines.h"
#include "Utf8Text.h"

#include <cstring>

namespace QDXHostKit
{

// Sends script output and messages to two streams, and keeps in memory what the library announces
// or sets. Messages, warnings and errors meet in Write, which adds the marker and orders the
// flushes, while Print writes its text bare. Announcements are stored first and listed only if the
// options ask for it. The streams are held by reference and must outlive the object.
ConsoleApplicationServices::ConsoleApplicationServices(std::ostream& out, std::ostream& err)
    : ConsoleApplicationServices(out, err, Options())
{
}

ConsoleApplicationServices::ConsoleApplicationServices(std::ostream& out, std::ostream& err,
                                                       const Options& options)
    : _out(out), _err(err), _options(options)
{
}

void ConsoleApplicationServices::Print(const std::wstring& text)
{
    _out << Utf8FromWide(text);
    _out.flush();
}

void ConsoleApplicationServices::Write(std::ostream& stream, const char* marker, const std::wstring& text)
{
    // The other stream is flushed first so that interleaved messages keep their order on a terminal.
    (&stream == &_out ? _err : _out).flush();
    stream << marker;
    // With indenting on, the marker "[error] " gives a width of 8, so later lines start below the
    // first letter of the text; a width of 0 leaves them at the margin.
    WriteIndentedLines(stream, Utf8FromWide(text),
                       _options.indentContinuationLines ? std::strlen(marker) : 0);
    stream.flush();
}

void ConsoleApplicationServices::PrintMessageImpl(const std::wstring& text)
{
    Write(_out, "[message] ", text);
}

void ConsoleApplicationServices::PrintWarningMessageImpl(const std::wstring& text)
{
    Write(_err, "[warning] ", text);
}

void ConsoleApplicationServices::PrintErrorMessageImpl(const std::wstring& text)
{
    Write(_err, "[error] ", text);
}

void ConsoleApplicationServices::SetTooltipImpl(const std::wstring& text)
{
    _tooltip = text;
}

void ConsoleApplicationServices::AddExtensionInfoImpl(const std::vector<std::wstring>& namePath,
                                                      const std::vector<std::wstring>& arguments,
                                                      const std::wstring& description)
{
    _extensionInfos.push_back(ExtensionInfo{namePath, arguments, description});
    if (_options.listAnnouncements)
    {
        _out << "[extension] " << Utf8FromWide(_extensionInfos.back().Signature()) << " - "
             << Utf8FromWide(description) << '\n';
    }
}

void ConsoleApplicationServices::AddObjectInfoImpl(const std::vector<std::wstring>& namePath,
                                                   const std::wstring& description)
{
    _objectInfos.push_back(ObjectInfo{namePath, description});
    if (_options.listAnnouncements)
    {
        _out << "[object] " << Utf8FromWide(_objectInfos.back().Name());
        // An empty description drops the dash as well, so that the line ends with the name.
        if (!description.empty())
        {
            _out << " - " << Utf8FromWide(description);
        }
        _out << '\n';
    }
}

void ConsoleApplicationServices::PauseImpl(bool pause)
{
    // Only requests to pause are counted; a call with false changes nothing, so the count is not a
    // nesting depth and does not fall.
    if (pause)
    {
        ++_pauseCount;
    }
}

IQDXApplicationCoreServices::NullableColor24 ConsoleApplicationServices::GetBackgroundColorImpl(int which)
{
    // The lookup uses find, since operator[] would add an entry for each index that is merely
    // asked about. An index that was not set answers an empty Nullable.
    const auto found = _backgroundColors.find(which);
    return found == _backgroundColors.end() ? NullableColor24() : found->second;
}

void ConsoleApplicationServices::SetBackgroundColorImpl(const NullableColor24& color, int which)
{
    _backgroundColors[which] = color;
}

} // namespace QDXHostKit
