// QDXAppColorDocStartupJSCode_QDX.cpp - The start-up script that defines the documentation colour scheme.
#include "QDXAppColorDocStartupJSCode_QDX.h"

#include <string>

namespace
{

// The name is pasted into the script unescaped, so it must be a valid script identifier. The
// components are written as plain decimals with no range check.
struct NamedColor
{
    const wchar_t* name;
    int red;
    int green;
    int blue;
};

// setColorScheme refers to the FACE and GREY entries by name, so renaming one means changing the
// script text too. With transparency it picks the _TRANSPARENT variant and alpha 153, otherwise
// the plain one and alpha 255: "blue" gives BLUE_FACE_TRANSPARENT or BLUE_FACE.
const NamedColor DocumentationColors[] = {
    {L"GREEN_FACE_TRANSPARENT", 138, 191, 115},
    {L"GREEN_FACE", 213, 243, 213},
    {L"GREEN_EDGE", 51, 179, 51},
    {L"GOLD_FACE_TRANSPARENT", 255, 204, 0},
    {L"GOLD_FACE", 255, 249, 171},
    {L"GOLD_EDGE", 255, 238, 34},
    {L"BLUE_FACE_TRANSPARENT", 0, 115, 191},
    {L"BLUE_FACE", 170, 213, 243},
    {L"BLUE_EDGE", 45, 153, 225},
    {L"GREY", 245, 245, 245},
    {L"GREY_TRANSPARENT", 120, 120, 120},
    {L"RED_HIGHLIGHT", 243, 80, 80},
};

// These go directly on App.Color, not on App.Color.Docs. setColorScheme needs BLACK for edges and
// vertices and WHITE for both background colours.
const NamedColor PlainColors[] = {
    {L"BLACK", 0, 0, 0},  {L"WHITE", 255, 255, 255}, {L"RED", 255, 0, 0},    {L"GREEN", 0, 255, 0},
    {L"BLUE", 0, 0, 255}, {L"YELLOW", 255, 255, 0},  {L"CYAN", 0, 255, 255}, {L"MAGENTA", 255, 0, 255},
};

// The body of setColorScheme; every line ends with a tab and a line feed like the rest of the script.
const wchar_t* const SetColorSchemeFunction =
    L"App.Color.Docs.setColorScheme = function( iColorScheme, iUseTransparency)\t\n"
    L"{\t\n"
    L"    var alpha = 255;\t\n"
    L"    if (iUseTransparency == true )\t\n"
    L"        alpha = 153;\t\n"
    L"\t\n"
    L"    if (iColorScheme == \"green\")\t\n"
    L"    {\t\n"
    L"        if (alpha == 255)\t\n"
    L"        {\t\n"
    L"            App.setDefaultFaceColor(App.Color.Docs.GREEN_FACE);\t\n"
    L"            App.setDefaultFaceAlpha(alpha);\t\n"
    L"        }\t\n"
    L"        else\t\n"
    L"        {\t\n"
    L"            App.setDefaultFaceAlpha(alpha);\t\n"
    L"            App.setDefaultFaceColor(App.Color.Docs.GREEN_FACE_TRANSPARENT);\t\n"
    L"        }\t\n"
    L"    }\t\n"
    L"    else if (iColorScheme == \"blue\")\t\n"
    L"    {\t\n"
    L"        if (alpha == 255)\t\n"
    L"        {\t\n"
    L"            App.setDefaultFaceAlpha(alpha);\t\n"
    L"            App.setDefaultFaceColor(App.Color.Docs.BLUE_FACE);\t\n"
    L"        }\t\n"
    L"        else\t\n"
    L"        {\t\n"
    L"            App.setDefaultFaceAlpha(alpha);\t\n"
    L"            App.setDefaultFaceColor(App.Color.Docs.BLUE_FACE_TRANSPARENT);\t\n"
    L"        }\t\n"
    L"    }\t\n"
    L"    else if (iColorScheme == \"gold\")\t\n"
    L"    {\t\n"
    L"        if (alpha==255)\t\n"
    L"        {\t\n"
    L"            App.setDefaultFaceAlpha(alpha);\t\n"
    L"            App.setDefaultFaceColor(App.Color.Docs.GOLD_FACE);\t\n"
    L"        }\t\n"
    L"        else\t\n"
    L"        {\t\n"
    L"            App.setDefaultFaceAlpha(alpha);\t\n"
    L"            App.setDefaultFaceColor(App.Color.Docs.GOLD_FACE_TRANSPARENT);\t\n"
    L"        }\t\n"
    L"    }\t\n"
    L"    else if (iColorScheme == \"grey\")\t\n"
    L"    {\t\n"
    L"        if (alpha == 255)\t\n"
    L"        {\t\n"
    L"            App.setDefaultFaceAlpha(alpha);\t\n"
    L"            App.setDefaultFaceColor(App.Color.Docs.GREY);\t\n"
    L"        }\t\n"
    L"        else\t\n"
    L"        {\t\n"
    L"            App.setDefaultFaceAlpha(alpha);\t\n"
    L"            App.setDefaultFaceColor(App.Color.Docs.GREY_TRANSPARENT);\t\n"
    L"        }\t\n"
    L"    }\t\n"
    L"    else\t\n"
    L"    {\t\n"
    L"        throw \"not a defined style\";\t\n"
    L"    }\t\n"
    L"\t\n"
    L"    App.setDefaultEdgeColor(App.Color.BLACK);\t\n"
    L"    App.setDefaultEdgeAlpha(255);\t\n"
    L"    App.setDefaultVertexColor(App.Color.BLACK);\t\n"
    L"    App.setDefaultVertexAlpha(255);\t\n"
    L"    App.setBackgroundColor(1, App.Color.WHITE);\t\n"
    L"    App.setBackgroundColor(2, App.Color.WHITE);\t\n"
    L"    View.rerender();\t\n"
    L"};\t\n";

// Each statement is followed by a line holding only the tab.
void AppendStatement(std::wstring& script, const std::wstring& statement)
{
    script += statement;
    // The line feed is essential after the opening "//" statement: without it the script comment
    // would swallow the statement that follows.
    script += L"\t\n\t\n";
}

// Order matters in the result: the Docs object has to exist before colours are assigned to it. The
// function text comes last, though it reads the colours only when it is called.
std::wstring BuildScript()
{
    std::wstring script;
    AppendStatement(script, L"// Documentation Color Styles");
    AppendStatement(script, L"App.Color.Docs = {};");
    for (const NamedColor& color : DocumentationColors)
    {
        // The leading std::wstring makes the + operators join strings; two bare literals cannot be
        // added. The GREY row becomes "App.Color.Docs.GREY = App.Color.createRGB(245, 245, 245);".
        AppendStatement(script, std::wstring(L"App.Color.Docs.") + color.name + L" = App.Color.createRGB(" +
                                    std::to_wstring(color.red) + L", " + std::to_wstring(color.green) +
                                    L", " + std::to_wstring(color.blue) + L");");
    }
    for (const NamedColor& color : PlainColors)
    {
        // Same form but without spaces after the commas: the RED row becomes "App.Color.RED =
        // App.Color.createRGB(255,0,0);".
        AppendStatement(script, std::wstring(L"App.Color.") + color.name + L" = App.Color.createRGB(" +
                                    std::to_wstring(color.red) + L"," + std::to_wstring(color.green) + L"," +
                                    std::to_wstring(color.blue) + L");");
    }
    // Appended directly because the text already carries its own line endings.
    script += SetColorSchemeFunction;
    return script;
}

} // namespace

std::wstring QDXAppColorDocStartupJSCodeString()
{
    // Built on the first call and kept; each caller receives its own copy, so changing it does not
    // affect later calls.
    static const std::wstring script = BuildScript();
    return script;
}
