// QDXAppColorDocStartupJSCodeTest.cpp - The documentation colour script, compared in full.
#include "QDXAppColorDocStartupJSCode_QDX.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Builds the complete expected script and compares it with the returned one, so a single changed
// character, even trailing whitespace, fails the test. The text is assembled in output order: a
// header that creates App.Color.Docs, one assignment for each row of a colour table, then the
// fixed body of setColorScheme. Only the colour assignments are generated, because they differ in
// nothing but prefix, name, separator and numbers.
std::wstring ExpectedColorScript()
{
    // Row order is output order, so moving a row changes the expected script. The documentation
    // colours come first, the plain ones after them.
    const struct
    {
        // Chooses two things at once: the object that receives the colour, App.Color.Docs or
        // App.Color, and the separator between the numbers.
        bool documentation;
        const wchar_t* name;
        int red, green, blue;
    } colors[] = {
        {true, L"GREEN_FACE_TRANSPARENT", 138, 191, 115},
        {true, L"GREEN_FACE", 213, 243, 213},
        {true, L"GREEN_EDGE", 51, 179, 51},
        {true, L"GOLD_FACE_TRANSPARENT", 255, 204, 0},
        {true, L"GOLD_FACE", 255, 249, 171},
        {true, L"GOLD_EDGE", 255, 238, 34},
        {true, L"BLUE_FACE_TRANSPARENT", 0, 115, 191},
        {true, L"BLUE_FACE", 170, 213, 243},
        {true, L"BLUE_EDGE", 45, 153, 225},
        {true, L"GREY", 245, 245, 245},
        {true, L"GREY_TRANSPARENT", 120, 120, 120},
        {true, L"RED_HIGHLIGHT", 243, 80, 80},
        {false, L"BLACK", 0, 0, 0},
        {false, L"WHITE", 255, 255, 255},
        {false, L"RED", 255, 0, 0},
        {false, L"GREEN", 0, 255, 0},
        {false, L"BLUE", 0, 0, 255},
        {false, L"YELLOW", 255, 255, 0},
        {false, L"CYAN", 0, 255, 255},
        {false, L"MAGENTA", 255, 0, 255},
    };
    // Lines end in a tab and a newline, blank ones included. The empty Docs object has to be
    // created here, since the assignments that follow set properties on it.
    std::wstring script = L"// Documentation Color Styles\t\n\t\nApp.Color.Docs = {};\t\n\t\n";
    for (const auto& c : colors)
    {
        // The two groups are spaced differently: GREEN_EDGE ends in createRGB(51, 179, 51), while
        // RED ends in createRGB(255,0,0).
        const wchar_t* separator = c.documentation ? L", " : L",";
        // The explicit std::wstring makes the first + a string concatenation; two plain
        // wide-character pointers could not be added. The closing part adds a blank line after
        // each assignment.
        script += std::wstring(c.documentation ? L"App.Color.Docs." : L"App.Color.") + c.name +
                  L" = App.Color.createRGB(" + std::to_wstring(c.red) + separator + std::to_wstring(c.green) +
                  separator + std::to_wstring(c.blue) + L");\t\n\t\n";
    }
    // The adjacent literals join into one string. Uneven details belong to the expected text and
    // must stay: the opaque green branch sets the colour before the alpha while the other branches
    // set the alpha first, and the gold test reads alpha==255 without spaces. In the script,
    // transparency lowers alpha from 255 to 153, which is 60 percent, and selects the _TRANSPARENT
    // colour, or GREY_TRANSPARENT for grey. An unknown scheme throws before the edge, vertex and
    // background settings are touched.
    script += L"App.Color.Docs.setColorScheme = function( iColorScheme, iUseTransparency)\t\n"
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
    return script;
}

TEST(QDXAppColorDocStartupJSCode, TheColorScriptIsTheFixedTextOnEveryCall)
{
    // Kept so that the second call can be compared with the first, which would reveal text that
    // accumulates or changes between calls.
    const std::wstring script = QDXAppColorDocStartupJSCodeString();
    EXPECT_EQ(script, ExpectedColorScript());
    EXPECT_EQ(QDXAppColorDocStartupJSCodeString(), script);
}

} // namespace
