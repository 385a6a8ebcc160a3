// ConsoleApplicationServices.h - Application services of the demo host: everything goes to a console.
#pragma once

#include "IQDXApplicationCoreServices_QDX.h"

#include <ostream>
#include <string>
#include <vector>

namespace QDXDemo
{

/// Prints messages, warnings and errors with the prefixes "[message]", "[warning]" and "[error]"
/// (continuation lines indented under the first), and lists every extension and enumeration value
/// announced to the application as "[extension]" and "[object]" lines. The default colours and
/// transparencies it is given are kept and handed back.
class ConsoleApplicationServices : public IQDXApplicationCoreServices
{
public:
    explicit ConsoleApplicationServices(std::ostream& out) : _out(out) {}

private:
    void PrintMessageImpl(const std::wstring& text) override;
    void PrintWarningMessageImpl(const std::wstring& text) override;
    void PrintErrorMessageImpl(const std::wstring& text) override;
    void AddExtensionInfoImpl(const std::vector<std::wstring>& namePath,
                              const std::vector<std::wstring>& arguments,
                              const std::wstring& description) override;
    void AddObjectInfoImpl(const std::vector<std::wstring>& namePath,
                           const std::wstring& description) override;

    NullableColor24 GetDefaultFaceColorImpl() override { return _faceColor; }
    NullableColor24 GetDefaultEdgeColorImpl() override { return _edgeColor; }
    NullableColor24 GetDefaultVertexColorImpl() override { return _vertexColor; }
    NullableColor24 GetDefaultTessEdgeColorImpl() override { return _tessEdgeColor; }
    NullableInt8 GetDefaultFaceAlphaImpl() override { return _faceAlpha; }
    NullableInt8 GetDefaultEdgeAlphaImpl() override { return _edgeAlpha; }
    NullableInt8 GetDefaultVertexAlphaImpl() override { return _vertexAlpha; }
    NullableColor24 GetBackgroundColorImpl(int which) override
    {
        return which == 2 ? _background2 : _background1;
    }

protected:
    void SetDefaultFaceAlphaImpl(const NullableInt8& alpha) override { _faceAlpha = alpha; }
    void SetDefaultEdgeAlphaImpl(const NullableInt8& alpha) override { _edgeAlpha = alpha; }
    void SetDefaultVertexAlphaImpl(const NullableInt8& alpha) override { _vertexAlpha = alpha; }
    void SetDefaultFaceColorImpl(const NullableColor24& color) override { _faceColor = color; }
    void SetDefaultEdgeColorImpl(const NullableColor24& color) override { _edgeColor = color; }
    void SetDefaultVertexColorImpl(const NullableColor24& color) override { _vertexColor = color; }
    void SetDefaultTessEdgeColorImpl(const NullableColor24& color) override { _tessEdgeColor = color; }
    void SetBackgroundColorImpl(const NullableColor24& color, int which) override
    {
        (which == 2 ? _background2 : _background1) = color;
    }

private:
    void PrintPrefixed(const char* prefix, const std::wstring& text);

    std::ostream& _out;
    NullableColor24 _faceColor, _edgeColor, _vertexColor, _tessEdgeColor, _background1, _background2;
    NullableInt8 _faceAlpha, _edgeAlpha, _vertexAlpha;
};

} // namespace QDXDemo
