// ConsoleApplicationServices.h - Application services of a console program, defaults kept in memory.
#pragma once

#include "Announcements.h"

#include "IQDXApplicationCoreServices_QDX.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace QDXHostKit
{

/// Messages go to the output stream marked "[message] ", warnings and errors to the error stream
/// marked "[warning] " and "[error] "; a console that shows everything in one place gives the same
/// stream twice. Every announced signature and enumeration value is kept. Every default starts in the
/// "not set" state (an empty Nullable) and reads back what was last set.
class ConsoleApplicationServices : public IQDXApplicationCoreServices
{
public:
    struct Options
    {
        /// The later lines of a message start under its first one, past the marker.
        bool indentContinuationLines = false;
        /// Each announcement is also written to the output stream as it comes, as
        /// "[extension] A.B.box(int a) - description" or "[object] A.B.box.modeValues.Fast - description".
        bool listAnnouncements = false;
    };

    ConsoleApplicationServices(std::ostream& out, std::ostream& err);
    ConsoleApplicationServices(std::ostream& out, std::ostream& err, const Options& options);

    const std::vector<ExtensionInfo>& GetExtensionInfos() const { return _extensionInfos; }
    const std::vector<ObjectInfo>& GetObjectInfos() const { return _objectInfos; }
    const std::wstring& GetTooltip() const { return _tooltip; }
    int GetPauseCount() const { return _pauseCount; }

    /// Writes text as it is to the output stream, for the script's own output.
    void Print(const std::wstring& text);

protected:
    void PrintErrorMessageImpl(const std::wstring& text) override;

private:
    void PrintMessageImpl(const std::wstring& text) override;
    void PrintWarningMessageImpl(const std::wstring& text) override;
    void SetTooltipImpl(const std::wstring& text) override;
    void AddExtensionInfoImpl(const std::vector<std::wstring>& namePath,
                              const std::vector<std::wstring>& arguments,
                              const std::wstring& description) override;
    void AddObjectInfoImpl(const std::vector<std::wstring>& namePath,
                           const std::wstring& description) override;
    void PauseImpl(bool pause) override;

    NullableColor24 GetDefaultFaceColorImpl() override { return _faceColor; }
    NullableColor24 GetDefaultEdgeColorImpl() override { return _edgeColor; }
    NullableColor24 GetDefaultVertexColorImpl() override { return _vertexColor; }
    NullableColor24 GetDefaultTessEdgeColorImpl() override { return _tessEdgeColor; }
    NullableInt8 GetDefaultFaceAlphaImpl() override { return _faceAlpha; }
    NullableInt8 GetDefaultEdgeAlphaImpl() override { return _edgeAlpha; }
    NullableInt8 GetDefaultVertexAlphaImpl() override { return _vertexAlpha; }
    NullableColor24 GetBackgroundColorImpl(int which) override;
    NullableWString GetDefaultInputDirectoryImpl() override { return _inputDirectory; }
    NullableWString GetDefaultOutputDirectoryImpl() override { return _outputDirectory; }
    void SetDefaultInputDirectoryImpl(const NullableWString& directory) override
    {
        _inputDirectory = directory;
    }
    void SetDefaultOutputDirectoryImpl(const NullableWString& directory) override
    {
        _outputDirectory = directory;
    }

    void SetDefaultFaceAlphaImpl(const NullableInt8& alpha) override { _faceAlpha = alpha; }
    void SetDefaultEdgeAlphaImpl(const NullableInt8& alpha) override { _edgeAlpha = alpha; }
    void SetDefaultVertexAlphaImpl(const NullableInt8& alpha) override { _vertexAlpha = alpha; }
    void SetDefaultFaceColorImpl(const NullableColor24& color) override { _faceColor = color; }
    void SetDefaultEdgeColorImpl(const NullableColor24& color) override { _edgeColor = color; }
    void SetDefaultVertexColorImpl(const NullableColor24& color) override { _vertexColor = color; }
    void SetDefaultTessEdgeColorImpl(const NullableColor24& color) override { _tessEdgeColor = color; }
    void SetBackgroundColorImpl(const NullableColor24& color, int which) override;

    void Write(std::ostream& stream, const char* marker, const std::wstring& text);

    std::ostream& _out;
    std::ostream& _err;
    Options _options;
    std::vector<ExtensionInfo> _extensionInfos;
    std::vector<ObjectInfo> _objectInfos;
    std::wstring _tooltip;
    int _pauseCount = 0;

    NullableColor24 _faceColor;
    NullableColor24 _edgeColor;
    NullableColor24 _vertexColor;
    NullableColor24 _tessEdgeColor;
    NullableInt8 _faceAlpha;
    NullableInt8 _edgeAlpha;
    NullableInt8 _vertexAlpha;
    std::map<int, NullableColor24> _backgroundColors;
    NullableWString _inputDirectory;
    NullableWString _outputDirectory;
};

} // namespace QDXHostKit
