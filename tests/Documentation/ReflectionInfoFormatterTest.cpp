// ReflectionInfoFormatterTest.cpp - Wiki pages, help texts and their pieces, compared as whole texts.
#include "CommandBase_QDX.h"
#include "EnumInfo_QDX.h"
#include "IDocumentationFormatter_QDX.h"
#include "NullableTypes_QDX.h"
#include "ReflectionInfoFormatter_QDX.h"
#include "StandardTypes_QDX.h"
#include "WikiDocumentationFormatter_QDX.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{

using QDXCommandsNamespace::Nullable;

// Selects a RegisterProperty instantiation in DocumentedCommand. The value type and its strong
// type are template arguments, so a recipe cannot carry them as run-time data.
enum class Kind
{
    Int,
    Double,
    NullableInt
};

struct PropertyRecipe
{
    // Signatures refer to a property by this name, so a recipe's signatures must spell it the same
    // way.
    std::string name;
    Kind kind;
    PropertyBase::InOutType inOut;
    PropertyBase::ArgRequirement requirement;
    std::wstring description;
    // Follows the description after two blanks, as in "How many  At least one."; when it is empty,
    // neither the blanks nor anything else is added.
    std::wstring detailedDescription;
};

// What the formatter reads, stated as data; the accessors are never called by it.
struct CommandRecipe
{
    std::wstring description;
    // Null means there is no detailed paragraph. Otherwise the function receives the formatter, so
    // one recipe can serve both the wiki page and the help text.
    ReflectionInfo::DetailedDescriptionFunction detailedDescription = nullptr;
    std::vector<PropertyRecipe> properties;
    // Each inner list holds the property names of one signature in call order. An empty inner list
    // is a signature without named arguments, which is different from an empty outer list, meaning
    // no signatures at all.
    std::vector<std::vector<std::string>> signatures;
    // When false, no return value is registered and returnDescription is ignored.
    bool returnsBool = false;
    std::wstring returnDescription;
    std::vector<EnumInfo> enumerations;
};

// Builds a command's reflection record from data, so that a test can state a record and the text
// expected from it side by side. It is never run; the tests read its record.
class DocumentedCommand : public CommandBase
{
public:
    explicit DocumentedCommand(const CommandRecipe& recipe)
    {
        using namespace QDXCommandsNamespace;
        // The command is named "measure" for each recipe. The names in the expected texts, such as
        // Sample.Measure, come from the path given to the formatter instead.
        RegisterCommandInfo("measure", recipe.description, recipe.detailedDescription);
        for (const PropertyRecipe& property : recipe.properties)
        {
            switch (property.kind)
            {
            case Kind::Int:
                // The lambdas capture nothing and can therefore convert to plain function
                // pointers. They only satisfy the registration, and the two nullptr stand for
                // absent exported accessors.
                RegisterProperty<int, IntType>(
                    property.name, property.description, property.detailedDescription, property.inOut,
                    property.requirement, [](CommandBase*, const int&) {},
                    [](const CommandBase*) { return 0; }, nullptr, nullptr);
                break;
            case Kind::Double:
                RegisterProperty<double, DoubleType>(
                    property.name, property.description, property.detailedDescription, property.inOut,
                    property.requirement, [](CommandBase*, const double&) {},
                    [](const CommandBase*) { return 0.0; }, nullptr, nullptr);
                break;
            case Kind::NullableInt:
                RegisterProperty<Nullable<int>, NullableIntType>(
                    property.name, property.description, property.detailedDescription, property.inOut,
                    property.requirement, [](CommandBase*, const Nullable<int>&) {},
                    [](const CommandBase*) { return Nullable<int>(); }, nullptr, nullptr);
                break;
            }
        }
        // Leaving out the registration is what produces "None." on the wiki page and "No return
        // value" in the help text.
        if (recipe.returnsBool)
        {
            RegisterReturnValue<bool, BoolType>(
                recipe.returnDescription, EMPTY_DETAILED_DESCRIPTION, [](CommandBase*, const bool&) {},
                [](const CommandBase*) { return false; }, nullptr, nullptr);
        }
        for (const std::vector<std::string>& names : recipe.signatures)
        {
            // A fresh list for each signature, filled in recipe order, which is the order the
            // arguments are printed in. With no names it is registered empty.
            ArgumentList signature;
            for (const std::string& name : names)
            {
                signature.AddArgument(name);
            }
            RegisterArgList(signature, nullptr);
        }
        for (const EnumInfo& enumeration : recipe.enumerations)
        {
            // Added in recipe order, which the texts keep: modeValues is listed before limitValues
            // although it sorts after it.
            GetReflectionInfo().RegisterEnumInfo(enumeration);
        }
    }

private:
    void RunImpl() override {}
    std::uint64_t SizeOfImpl() const override { return sizeof(DocumentedCommand); }
};

// Each entry is one line; the empty entry is an empty line.
std::wstring Lines(std::initializer_list<const wchar_t*> lines)
{
    std::wstring text;
    for (const wchar_t* line : lines)
    {
        text += line;
        // The last line gets its line break too, so Lines({L"a", L""}) gives "a\n\n". Expected
        // texts must match the formatter's final line break as well.
        text += L'\n';
    }
    return text;
}

// Numbers the values from 1 in the order given, so Fast is 1 and Exact is 2. The texts show names
// but not these numbers. An empty list makes an enumeration without values.
EnumInfo Enumeration(const std::string& name, const std::wstring& description,
                     std::initializer_list<const char*> valueNames)
{
    EnumInfo enumeration(name, description);
    int value = 0;
    for (const char* valueName : valueNames)
    {
        enumeration.AddValue(valueName, ++value);
    }
    return enumeration;
}

// The column header shared by the argument and options tables. Its uneven blanks are part of the
// expected output, so tidying them would make the wiki tests fail.
const wchar_t* const ArgumentHeader = L"!! width=\"150pt\" |  Argument !!  width=\"150pt\" | Type !!  "
                                      L"width=\"100pt\" | Input/Output !! Description";
const wchar_t* const EnumerationHeader =
    L"!  width=\"150pt\" | Property !! width=\"200pt\" |  Allowed Values";

// The help text takes the command's path in parts and joins them with dots, here to
// Sample.Measure.
const std::vector<std::wstring> SampleMeasure = {L"Sample", L"Measure"};

// The smallest record that fills all three property sections: a and b are in the signature, and
// scale is in none, so it is reachable through the options object alone. The wiki and help tests
// share it and pin two renderings of the same data.
CommandRecipe WorkedExample()
{
    CommandRecipe recipe;
    recipe.description = L"Adds two values.";
    recipe.properties = {
        {"a", Kind::Int, CommandBase::In, CommandBase::Required, L"First value", L""},
        {"b", Kind::Double, CommandBase::Out, CommandBase::Required, L"Result", L""},
        {"scale", Kind::Double, CommandBase::In, CommandBase::Optional, L"Scale factor", L""},
    };
    recipe.signatures = {{"a", "b"}};
    return recipe;
}

TEST(ReflectionInfoFormatter, WorkedExampleWikiPage)
{
    // The header lines hold runs of two blanks; their lengths guard the expected texts against typos.
    ASSERT_EQ(std::wstring(ArgumentHeader).size(), 101u);
    ASSERT_EQ(std::wstring(EnumerationHeader).size(), 62u);

    const DocumentedCommand command(WorkedExample());
    // Headings follow the number of rows: two arguments give "Arguments", while the options row by
    // itself gives "Optional Argument". An optional property in no signature, here scale, is not a
    // row of that table but moves to the options object properties. The empty enumeration section
    // remains, with "None."
    const std::wstring expected = Lines({
        L"__NOTOC__",
        L"===Command Description===",
        L":Adds two values.",
        L"",
        L"===Signatures===",
        L":{| border=\"0\"",
        L"|-",
        L"|",
        L"<source lang=\"javascript\">",
        L"Sample.Measure(int a, double b, [options])",
        L"</source>",
        L"|}",
        L"===Returns===",
        L":None.",
        L"",
        L"===Arguments===",
        L":{| class=\"wikitable\" width=\"100%\"",
        ArgumentHeader,
        L"|-",
        L"|a",
        L"|<tt>int</tt>",
        L"|Input",
        L"|First value",
        L"|-",
        L"|b",
        L"|<tt>double</tt>",
        L"|Output",
        L"|Result",
        L"|}",
        L"===Optional Argument===",
        L":{| class=\"wikitable\" width=\"100%\"",
        ArgumentHeader,
        L"|-",
        L"|options",
        L"|Options Object",
        L"|Input",
        L"|Options object created by <tt>Sample.Measure.createOptions()</tt>.",
        L"|}",
        L"===Options Object Properties===",
        L":{| class=\"wikitable\" width=\"100%\"",
        ArgumentHeader,
        L"|-",
        L"|scale",
        L"|<tt>double</tt>",
        L"|Input",
        L"|Scale factor",
        L"|}",
        L"===Enumerated Values===",
        L":None.",
    });
    // The dotted path is used as given in the signature line and in the createOptions() hint.
    EXPECT_EQ(ReflectionInfoFormatter::GetDocwikiString(command.GetReflectionInfo(), L"Sample.Measure"),
              expected);
}

TEST(ReflectionInfoFormatter, WorkedExampleHelpText)
{
    const DocumentedCommand command(WorkedExample());
    // Here an absent section is dropped, so there is no enumeration heading where the wiki page
    // says "None." The heading "Signature" is singular for one signature. The first line ends in a
    // blank that the comparison needs.
    const std::wstring expected = Lines({
        L"Command description: ",
        L"  Adds two values.",
        L"",
        L"Signature:",
        L"  Sample.Measure(int a, double b, [options])",
        L"",
        L"No return value",
        L"",
        L"Arguments:",
        L"  a : int (input) - First value",
        L"  b : double (output) - Result",
        L"",
        L"Optional Argument:",
        L"  options (input) - Options object created by Sample.Measure.createOptions()",
        L"",
        L"Options Object Property:",
        L"  scale : double (input) - Scale factor",
        L"",
    });
    EXPECT_EQ(ReflectionInfoFormatter::GetExtensionHelpString(command.GetReflectionInfo(), SampleMeasure),
              expected);
}

// Properties of every direction, requirement and detail; three signatures, a return value, enumerations.
CommandRecipe RichRecord()
{
    CommandRecipe recipe;
    recipe.description = L"Measures a part.";
    // The markup comes from the formatter passed in: CodeElement gives <tt>measure(1)</tt> on the
    // wiki page and bare measure(1) in the help text. ParagraphBreak likewise adds the wiki's
    // colon before "Then." but no indentation in the help text.
    recipe.detailedDescription = [](const IDocumentationFormatter& formatter)
    {
        return L"Call " + formatter.CodeElement(L"measure(1)") + L" first." + formatter.ParagraphBreak() +
               L"Then.";
    };
    // The record covers input, output and both, required and optional, and descriptions with and
    // without details. The nullable limit also brings a documentation name that differs from its
    // type name.
    recipe.properties = {
        {"count", Kind::Int, CommandBase::In, CommandBase::Required, L"How many", L"At least one."},
        {"limit", Kind::NullableInt, CommandBase::InOut, CommandBase::Optional, L"Upper bound", L""},
        {"mode", Kind::Int, CommandBase::In, CommandBase::Optional, L"How", L""},
        {"total", Kind::Double, CommandBase::Out, CommandBase::Required, L"Sum", L"Rounded."},
    };
    // Between them the signatures name all four properties, which leaves nothing for the options
    // object section. The second starts with total to show that arguments follow the signature and
    // not the record, and the empty one shows a call with options alone.
    recipe.signatures = {{"count", "mode"}, {"total", "count", "limit"}, {}};
    recipe.returnsBool = true;
    recipe.returnDescription = L"True when found";
    // The first enumeration has a description and values, the second has neither, which covers the
    // empty cell and the omitted dash.
    recipe.enumerations = {Enumeration("modeValues", L"Speed", {"Fast", "Exact"}),
                           Enumeration("limitValues", L"", {})};
    return recipe;
}

TEST(ReflectionInfoFormatter, WikiPageOfARichRecord)
{
    const DocumentedCommand command(RichRecord());
    // The argument tables follow the record's order, with count before total although the second
    // signature names total first. A property used in several signatures, like count, still gets
    // one row. The options object section says "None." because limit and mode both occur in
    // signatures and are listed above as optional arguments.
    const std::wstring expected = Lines({
        L"__NOTOC__",
        L"===Command Description===",
        L":Measures a part.",
        L"",
        L":Call <tt>measure(1)</tt> first.",
        L"",
        L":Then.",
        L"",
        L"===Signatures===",
        L":{| border=\"0\"",
        L"|-",
        L"|",
        L"<source lang=\"javascript\">",
        L"Part.Measure(int count, [int mode], [options])",
        L"Part.Measure(double total, int count, [{int or null} limit], [options])",
        L"Part.Measure([options])",
        L"</source>",
        L"|}",
        L"===Returns===",
        L":bool: True when found",
        L"",
        L"===Arguments===",
        L":{| class=\"wikitable\" width=\"100%\"",
        ArgumentHeader,
        L"|-",
        L"|count",
        L"|<tt>int</tt>",
        L"|Input",
        L"|How many  At least one.",
        L"|-",
        L"|total",
        L"|<tt>double</tt>",
        L"|Output",
        L"|Sum  Rounded.",
        L"|}",
        L"===Optional Arguments===",
        L":{| class=\"wikitable\" width=\"100%\"",
        ArgumentHeader,
        L"|-",
        L"|limit",
        L"|<tt>{int or null}</tt>",
        L"|Input/Output",
        L"|Upper bound",
        L"|-",
        L"|mode",
        L"|<tt>int</tt>",
        L"|Input",
        L"|How",
        L"|-",
        L"|options",
        L"|Options Object",
        L"|Input",
        L"|Options object created by <tt>Part.Measure.createOptions()</tt>.",
        L"|}",
        L"===Options Object Properties===",
        L":None.",
        L"",
        L"===Enumerated Values===",
        L":{| class=\"wikitable\"",
        EnumerationHeader,
        L"|-",
        L"|<tt>mode</tt>",
        L"|<tt>Part.Measure.modeValues.Fast<br>Part.Measure.modeValues.Exact</tt>",
        L"|-",
        L"|<tt>limit</tt>",
        L"|<tt></tt>",
        L"|}",
    });
    // Enumeration rows extend this path, giving names such as Part.Measure.modeValues.Fast.
    EXPECT_EQ(ReflectionInfoFormatter::GetDocwikiString(command.GetReflectionInfo(), L"Part.Measure"),
              expected);
}

TEST(ReflectionInfoFormatter, HelpTextOfARichRecord)
{
    const DocumentedCommand command(RichRecord());
    // Only the start of the detailed description is indented, so "Then." stands at the margin
    // after the paragraph break. Enumerations keep their full names here, where the wiki page
    // shortens modeValues to mode, and limitValues has no dash because its description is empty.
    // The text ends right after the last values line, without the blank line that closes other
    // sections.
    const std::wstring expected = Lines({
        L"Command description: ",
        L"  Measures a part.",
        L"",
        L"  Call measure(1) first.",
        L"",
        L"Then.",
        L"",
        L"Signatures:",
        L"  Lib.Part.Measure(int count, [int mode], [options])",
        L"  Lib.Part.Measure(double total, int count, [{int or null} limit], [options])",
        L"  Lib.Part.Measure([options])",
        L"",
        L"Return value:",
        L"  Type: bool",
        L"  Description: True when found",
        L"",
        L"Arguments:",
        L"  count : int (input) - How many  At least one.",
        L"  total : double (output) - Sum  Rounded.",
        L"",
        L"Optional Arguments:",
        L"  limit : {int or null} (input/output) - Upper bound",
        L"  mode : int (input) - How",
        L"  options (input) - Options object created by Lib.Part.Measure.createOptions()",
        L"",
        L"Enumerated Values:",
        L"  Lib.Part.Measure.modeValues - Speed",
        L"    Values: Fast, Exact",
        L"  Lib.Part.Measure.limitValues",
        L"    Values: ",
    });
    // A path of three parts: the module prefix appears in signatures, in the createOptions() hint
    // and in enumeration names.
    EXPECT_EQ(ReflectionInfoFormatter::GetExtensionHelpString(command.GetReflectionInfo(),
                                                              {L"Lib", L"Part", L"Measure"}),
              expected);
}

TEST(ReflectionInfoFormatter, RecordWithoutSignaturesOrOptionalProperties)
{
    CommandRecipe recipe;
    recipe.description = L"Does nothing.";
    // Required, yet named by no signature. Such a property is sorted by its use in signatures and
    // not by its requirement, so it ends up among the options object properties.
    recipe.properties = {{"unused", Kind::Int, CommandBase::Out, CommandBase::Required, L"Never set", L""}};
    const DocumentedCommand command(recipe);
    const ReflectionInfo& info = command.GetReflectionInfo();

    // No signature leaves an empty source block instead of "None.", while the argument sections do
    // say "None." With no optional property in the record there is no options row either, and the
    // headings without rows are plural.
    EXPECT_EQ(ReflectionInfoFormatter::GetDocwikiString(info, L"M"),
              Lines({
                  L"__NOTOC__",
                  L"===Command Description===",
                  L":Does nothing.",
                  L"",
                  L"===Signatures===",
                  L":{| border=\"0\"",
                  L"|-",
                  L"|",
                  L"<source lang=\"javascript\">",
                  L"</source>",
                  L"|}",
                  L"===Returns===",
                  L":None.",
                  L"",
                  L"===Arguments===",
                  L":None.",
                  L"",
                  L"===Optional Arguments===",
                  L":None.",
                  L"",
                  L"===Options Object Properties===",
                  L":{| class=\"wikitable\" width=\"100%\"",
                  ArgumentHeader,
                  L"|-",
                  L"|unused",
                  L"|<tt>int</tt>",
                  L"|Output",
                  L"|Never set",
                  L"|}",
                  L"===Enumerated Values===",
                  L":None.",
              }));
    // The help text drops both argument sections but keeps the heading "Signatures", in the
    // plural, with nothing beneath it.
    EXPECT_EQ(ReflectionInfoFormatter::GetExtensionHelpString(info, {L"M"}),
              Lines({
                  L"Command description: ",
                  L"  Does nothing.",
                  L"",
                  L"Signatures:",
                  L"",
                  L"No return value",
                  L"",
                  L"Options Object Property:",
                  L"  unused : int (output) - Never set",
                  L"",
              }));
}

TEST(ReflectionInfoFormatter, OnlyAnUnusedOptionalPropertyLeavesTheOptionsObjectAlone)
{
    CommandRecipe recipe;
    recipe.description = L"Counts.";
    // Both properties are inputs, but step is named by no signature, which separates being
    // optional from being an optional argument.
    recipe.properties = {
        {"n", Kind::Int, CommandBase::In, CommandBase::Required, L"Items", L""},
        {"step", Kind::Int, CommandBase::In, CommandBase::Optional, L"Stride", L""},
    };
    // One signature with n and one without arguments. That n is missing from the second does not
    // make it optional; its requirement decides whether it is shown in brackets.
    recipe.signatures = {{"n"}, {}};
    const DocumentedCommand command(recipe);
    const ReflectionInfo& info = command.GetReflectionInfo();

    // The optional argument table holds the options row by itself and is headed in the singular.
    // The property step appears once, in the options object table, and in neither signature.
    EXPECT_EQ(ReflectionInfoFormatter::GetDocwikiString(info, L"C"),
              Lines({
                  L"__NOTOC__",
                  L"===Command Description===",
                  L":Counts.",
                  L"",
                  L"===Signatures===",
                  L":{| border=\"0\"",
                  L"|-",
                  L"|",
                  L"<source lang=\"javascript\">",
                  L"C(int n, [options])",
                  L"C([options])",
                  L"</source>",
                  L"|}",
                  L"===Returns===",
                  L":None.",
                  L"",
                  L"===Argument===",
                  L":{| class=\"wikitable\" width=\"100%\"",
                  ArgumentHeader,
                  L"|-",
                  L"|n",
                  L"|<tt>int</tt>",
                  L"|Input",
                  L"|Items",
                  L"|}",
                  L"===Optional Argument===",
                  L":{| class=\"wikitable\" width=\"100%\"",
                  ArgumentHeader,
                  L"|-",
                  L"|options",
                  L"|Options Object",
                  L"|Input",
                  L"|Options object created by <tt>C.createOptions()</tt>.",
                  L"|}",
                  L"===Options Object Properties===",
                  L":{| class=\"wikitable\" width=\"100%\"",
                  ArgumentHeader,
                  L"|-",
                  L"|step",
                  L"|<tt>int</tt>",
                  L"|Input",
                  L"|Stride",
                  L"|}",
                  L"===Enumerated Values===",
                  L":None.",
              }));
    // The same split in the help text: n, options and step each stand in a section of their own,
    // and each heading is singular for its one entry.
    EXPECT_EQ(ReflectionInfoFormatter::GetExtensionHelpString(info, {L"C"}),
              Lines({
                  L"Command description: ",
                  L"  Counts.",
                  L"",
                  L"Signatures:",
                  L"  C(int n, [options])",
                  L"  C([options])",
                  L"",
                  L"No return value",
                  L"",
                  L"Argument:",
                  L"  n : int (input) - Items",
                  L"",
                  L"Optional Argument:",
                  L"  options (input) - Options object created by C.createOptions()",
                  L"",
                  L"Options Object Property:",
                  L"  step : int (input) - Stride",
                  L"",
              }));
}

TEST(ReflectionInfoFormatter, SignatureStringsAndArgumentStrings)
{
    CommandRecipe recipe;
    recipe.description = L"d";
    recipe.properties = {
        {"a", Kind::Int, CommandBase::In, CommandBase::Required, L"", L""},
        {"b", Kind::Double, CommandBase::In, CommandBase::Optional, L"", L""},
    };
    recipe.signatures = {{"a", "b"}, {}};
    const DocumentedCommand command(recipe);
    const ReflectionInfo& info = command.GetReflectionInfo();
    // Points into the record's own list of signatures, so command has to outlive it. It can be
    // moved by index, and first + 1 is the empty signature.
    const auto first = info.BeginArgLists();

    // A required argument is shown bare and an optional one in brackets. The options entry is
    // appended last although the signature does not name it.
    EXPECT_EQ(ReflectionInfoFormatter::GetArgumentStringsForSignature(first, info),
              (std::vector<std::wstring>{L"int a", L"[double b]", L"[options]"}));
    // Takes the argument strings of the call above, joins them with a comma and a blank, and puts
    // them in parentheses.
    EXPECT_EQ(ReflectionInfoFormatter::GetSignatureString(first, info), L"(int a, [double b], [options])");
    // A signature without names still gets the options entry, because the record holds an optional
    // property.
    EXPECT_EQ(ReflectionInfoFormatter::GetArgumentStringsForSignature(first + 1, info),
              (std::vector<std::wstring>{L"[options]"}));
    EXPECT_EQ(ReflectionInfoFormatter::GetSignatureString(first + 1, info), L"([options])");
}

// A position of another record: its names are looked up in the record given, and a name the record does
// not hold gives an empty argument string.
TEST(ReflectionInfoFormatter, SignatureOfAnotherRecordIsReadWithTheGivenRecordsProperties)
{
    CommandRecipe otherRecipe;
    // Here a is a required int, while the record under test has an optional double of the same
    // name. The result tells which of the two was read.
    otherRecipe.properties = {
        {"a", Kind::Int, CommandBase::In, CommandBase::Required, L"", L""},
        {"x", Kind::Int, CommandBase::In, CommandBase::Required, L"", L""},
    };
    otherRecipe.signatures = {{"x"}, {"a", "x"}};
    const DocumentedCommand other(otherRecipe);
    // Second signature of the other record, {"a", "x"}. The iterator stays valid in the loop
    // because other lives until the end of the test.
    const auto otherSignature = other.GetReflectionInfo().BeginArgLists() + 1;

    struct Case
    {
        const char* what;
        std::vector<std::vector<std::string>> signatures;
    };
    // In the first case the given record has an empty signature at the same index, so going by
    // index would give a wrong text. In the second case it has no signatures, so an index would
    // lead past the end.
    for (const Case& item :
         {Case{"with signatures of its own", {{"a"}, {}, {"a"}}}, Case{"without signatures", {}}})
    {
        CommandRecipe recipe;
        recipe.properties = {{"a", Kind::Double, CommandBase::In, CommandBase::Optional, L"", L""}};
        recipe.signatures = item.signatures;
        const DocumentedCommand command(recipe);
        const ReflectionInfo& info = command.GetReflectionInfo();

        // The name a becomes [double a], taken from the given record and not from the int of the
        // other one. The name x is unknown there and gives an empty string, but keeps its place in
        // the list.
        EXPECT_EQ(ReflectionInfoFormatter::GetArgumentStringsForSignature(otherSignature, info),
                  (std::vector<std::wstring>{L"[double a]", L"", L"[options]"}))
            << item.what;
        // The empty string is joined like the others, which leaves two commas with blanks around
        // nothing.
        EXPECT_EQ(ReflectionInfoFormatter::GetSignatureString(otherSignature, info),
                  L"([double a], , [options])")
            << item.what;
    }
}

// Properties replaced through the record's mutable manager: one the signature names is gone, and an
// optional one of another command takes part. The texts follow the record as it is now.
TEST(ReflectionInfoFormatter, TextsFollowPropertiesReplacedThroughTheRecord)
{
    CommandRecipe recipe;
    recipe.description = L"d";
    recipe.properties = {
        {"a", Kind::Int, CommandBase::In, CommandBase::Required, L"First", L""},
        {"b", Kind::Double, CommandBase::In, CommandBase::Required, L"Second", L""},
    };
    recipe.signatures = {{"a", "b"}};
    // Not const, unlike in the other tests, because the properties are replaced through the
    // mutable record below.
    DocumentedCommand command(recipe);
    CommandRecipe scaleRecipe;
    scaleRecipe.properties = {
        {"scale", Kind::Double, CommandBase::In, CommandBase::Optional, L"Factor", L""}};
    // Exists to supply one ready-made property, scale, for the other command's record.
    const DocumentedCommand scaleOwner(scaleRecipe);

    ReflectionInfo& info = command.GetReflectionInfo();
    // Collected in a separate manager first, because b is taken from the very manager that the
    // assignment below overwrites.
    PropertyManager replaced;
    // Find is dereferenced without a check, which relies on b having been registered by the recipe
    // above.
    replaced.AddProperty(info.GetProperties().Find("b")->second);
    replaced.AddProperty(scaleOwner.GetReflectionInfo().GetProperties().Begin()->second);
    // Replaces the properties but leaves the signatures as they were, so the signature still names
    // a, which the record no longer holds.
    info.GetProperties() = replaced;

    // The missing a leaves an empty string in first place, and b is still found. The options entry
    // is there because scale, an optional property, is now in the record; neither original
    // property was optional.
    EXPECT_EQ(ReflectionInfoFormatter::GetArgumentStringsForSignature(info.BeginArgLists(), info),
              (std::vector<std::wstring>{L"", L"double b", L"[options]"}));
    // The section "Argument" is singular because a no longer counts. The property scale is in no
    // signature, so it is listed with the options object, just as if it had been registered here
    // from the start.
    EXPECT_EQ(ReflectionInfoFormatter::GetExtensionHelpString(info, {L"M"}),
              Lines({
                  L"Command description: ",
                  L"  d",
                  L"",
                  L"Signature:",
                  L"  M(, double b, [options])",
                  L"",
                  L"No return value",
                  L"",
                  L"Argument:",
                  L"  b : double (input) - Second",
                  L"",
                  L"Optional Argument:",
                  L"  options (input) - Options object created by M.createOptions()",
                  L"",
                  L"Options Object Property:",
                  L"  scale : double (input) - Factor",
                  L"",
              }));
}

// Kept at namespace level because CountedDetails receives nothing but the formatter and has no
// other place to leave its count.
int detailedDescriptionCalls = 0;

std::wstring CountedDetails(const IDocumentationFormatter& formatter)
{
    ++detailedDescriptionCalls;
    return L"Call " + formatter.CodeElement(L"x") + L".";
}

// The feature library's function is asked once per text, however the text is put together.
TEST(ReflectionInfoFormatter, TheDetailedDescriptionIsAskedOncePerHelpText)
{
    CommandRecipe recipe;
    recipe.description = L"d";
    recipe.detailedDescription = &CountedDetails;
    const DocumentedCommand command(recipe);
    // Reset after the command is built, so the count covers the help text alone and not
    // registration or an earlier run of the test.
    detailedDescriptionCalls = 0;

    // The text is compared as well, so that the count of one goes with a description that really
    // appears in the output.
    EXPECT_EQ(ReflectionInfoFormatter::GetExtensionHelpString(command.GetReflectionInfo(), {L"M"}),
              Lines({
                  L"Command description: ",
                  L"  d",
                  L"",
                  L"  Call x.",
                  L"",
                  L"Signatures:",
                  L"",
                  L"No return value",
                  L"",
              }));
    EXPECT_EQ(detailedDescriptionCalls, 1);
}

TEST(ReflectionInfoFormatter, PropertyHelpStringsAndWikiCells)
{
    // One property with its help line and its table cells from both formatters. The cells are
    // name, type, direction and description, in that order.
    struct Case
    {
        PropertyRecipe property;
        std::wstring help;
        std::vector<std::wstring> wikiCells;
        std::vector<std::wstring> plainCells;
    };
    // The requirement leaves no trace in these pieces: the optional out looks just like a required
    // property. With an empty description the help line still ends in a dash and a blank, and the
    // last cell stays as an empty string.
    const Case cases[] = {
        {{"a", Kind::Int, CommandBase::In, CommandBase::Required, L"First value", L""},
         L"a : int (input) - First value",
         {L"a", L"<tt>int</tt>", L"Input", L"First value"},
         {L"a", L"int", L"Input", L"First value"}},
        {{"out", Kind::Double, CommandBase::Out, CommandBase::Optional, L"Result", L"See above."},
         L"out : double (output) - Result  See above.",
         {L"out", L"<tt>double</tt>", L"Output", L"Result  See above."},
         {L"out", L"double", L"Output", L"Result  See above."}},
        {{"both", Kind::NullableInt, CommandBase::InOut, CommandBase::Required, L"", L""},
         L"both : {int or null} (input/output) - ",
         {L"both", L"<tt>{int or null}</tt>", L"Input/Output", L""},
         {L"both", L"{int or null}", L"Input/Output", L""}},
        // Bytes above 0x7F widen with sign extension.
        {{"\xE9t\xFF", Kind::Int, CommandBase::In, CommandBase::Required, L"x", L""},
         L"\xFFE9t\xFFFF : int (input) - x",
         {L"\xFFE9t\xFFFF", L"<tt>int</tt>", L"Input", L"x"},
         {L"\xFFE9t\xFFFF", L"int", L"Input", L"x"}},
    };
    WikiDocumentationFormatter wiki;
    // The interface can be created by itself and then leaves text unmarked, so it serves as the
    // plain counterpart: int here against <tt>int</tt> from the wiki formatter.
    IDocumentationFormatter plain;
    for (const Case& c : cases)
    {
        CommandRecipe recipe;
        recipe.properties = {c.property};
        const DocumentedCommand command(recipe);
        // A reference into the record of this pass's command, which lives until the end of the
        // loop body. Begin() is enough because the recipe has a single property.
        const PropertyBase& property = command.GetReflectionInfo().GetProperties().Begin()->second;
        // The property's name is added to the failure message, since the cases share one line of
        // code.
        EXPECT_EQ(ReflectionInfoFormatter::GetPropertyHelpString(property), c.help)
            << "for " << c.property.name;
        EXPECT_EQ(ReflectionInfoFormatter::GetDocwikiString(property, wiki), c.wikiCells)
            << "for " << c.property.name;
        EXPECT_EQ(ReflectionInfoFormatter::GetDocwikiString(property, plain), c.plainCells)
            << "for " << c.property.name;
    }
}

TEST(ReflectionInfoFormatter, EnumerationCells)
{
    // The cells are the shortened name and the full value names.
    struct Case
    {
        EnumInfo enumeration;
        std::vector<std::wstring> wikiCells;
        std::vector<std::wstring> plainCells;
    };
    // The word Values is cut from the name in the first cell but stays in the value paths, so
    // modeValues gives mode beside Sample.Measure.modeValues.Fast. Values are joined with <br>
    // even by the plain formatter, so the separator does not depend on the formatter. Without
    // values the second cell is empty but still present.
    const Case cases[] = {
        {Enumeration("modeValues", L"Speed", {"Fast", "Exact"}),
         {L"<tt>mode</tt>", L"<tt>Sample.Measure.modeValues.Fast<br>Sample.Measure.modeValues.Exact</tt>"},
         {L"mode", L"Sample.Measure.modeValues.Fast<br>Sample.Measure.modeValues.Exact"}},
        {Enumeration("levelValues", L"", {}), {L"<tt>level</tt>", L"<tt></tt>"}, {L"level", L""}},
        // Only the first occurrence goes; a name without one is shown as it is.
        {Enumeration("ValuesValues", L"", {"A"}),
         {L"<tt>Values</tt>", L"<tt>Sample.Measure.ValuesValues.A</tt>"},
         {L"Values", L"Sample.Measure.ValuesValues.A"}},
        {Enumeration("colours", L"", {"Red"}),
         {L"<tt>colours</tt>", L"<tt>Sample.Measure.colours.Red</tt>"},
         {L"colours", L"Sample.Measure.colours.Red"}},
    };
    WikiDocumentationFormatter wiki;
    IDocumentationFormatter plain;
    for (const Case& c : cases)
    {
        EXPECT_EQ(ReflectionInfoFormatter::GetDocwikiString(c.enumeration, L"Sample.Measure", wiki),
                  c.wikiCells)
            << "for " << c.enumeration.GetName();
        // Same call with the plain formatter; the two results differ in the <tt> wrapping alone.
        EXPECT_EQ(ReflectionInfoFormatter::GetDocwikiString(c.enumeration, L"Sample.Measure", plain),
                  c.plainCells)
            << "for " << c.enumeration.GetName();
    }
}

TEST(ReflectionInfoFormatter, TableRows)
{
    std::vector<std::wstring> none;
    // The row marker is written even when there are no cells to follow it.
    EXPECT_EQ(ReflectionInfoFormatter::GetDocWikiTableRowString(none), L"|-\n");
    std::vector<std::wstring> cells = {L"a", L"", L"b|c", L"d"};
    // An empty cell keeps its own line, which holds the later cells in their columns. A bar inside
    // a cell is passed through unchanged, so b|c comes out as |b|c.
    EXPECT_EQ(ReflectionInfoFormatter::GetDocWikiTableRowString(cells), L"|-\n|a\n|\n|b|c\n|d\n");
}

} // namespace
