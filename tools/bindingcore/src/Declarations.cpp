// Declarations.cpp - TypeScript declarations of the whole script namespace.
#include "Declarations.h"

#include "DocComment.h"
#include "TypeTexts.h"
#include "Utf8Text.h"

#include "CommandBase_QDX.h"
#include "IDocumentationFormatter_QDX.h"
#include "QDXStrongModule_QDX.h"
#include "StrongTypeBase_QDX.h"

#include <cctype>
#include <map>
#include <set>
#include <sstream>

using QDXCommandsNamespace::StrongTypeBase;

namespace QDXHost
{
namespace
{

// Writes the script namespace as TypeScript declarations: the names of the roots come from the
// namespace model, their contents from the live objects in the engine. Writer::Write has Walk copy
// each root object into a tree of Namespace nodes, and DeclareExtension fills in the functions
// bound to extensions from the reflection data of their commands. Emit then prints the trees with
// their indentation. Along the way Type notes the strong types it names in _strongTypes, so the
// QDX interfaces can be written only after the trees are built.
struct Namespace
{
    // A name may stand both here and in lines: a function box is a line, while its Options and
    // enumerations are in the child box. TypeScript merges a function with a namespace of the same
    // name. The map also makes the output follow name order, whatever order the engine reports.
    std::map<std::string, Namespace> children;
    std::vector<std::string> lines; // declarations at this level, unindented
};

// Holds references only, so the model and the engine must outlive it. _strongTypes is never
// cleared, which is why WriteDeclarations makes a new Writer for each call.
class Writer
{
public:
    // The enumeration each enumerated property of a command takes its values from.
    using Enumerated = std::map<std::string, const EnumInfo*>;

    Writer(const NamespaceModel& space, ScriptEngineAdapter& engine) : _namespace(space), _engine(engine) {}

    std::string Write(const std::string& program);

private:
    std::string Type(const std::string& typeName);
    std::string Parameter(const PropertyBase& property, const std::string& command,
                          const Enumerated& enumerated);
    void DeclareExtension(Namespace& where, const std::string& name, const BoundExtension& extension);
    void DeclareOptions(Namespace& own, const std::string& name, const PropertyManager& properties,
                        const Enumerated& enumerated);
    void DeclareEnumerations(Namespace& own, const std::string& name, const ReflectionInfo& info,
                             const Enumerated& enumerated);
    void Walk(Namespace& where, const ScriptValueReader& object, const std::string& path, int depth);
    void Emit(std::ostringstream& out, const Namespace& space, const std::string& indent) const;

    const NamespaceModel& _namespace;
    ScriptEngineAdapter& _engine;
    std::set<std::string> _strongTypes; // the interfaces to declare in namespace QDX
};

// The library's texts and the script's keys are wide, while the declarations are gathered as
// UTF-8.
std::string Narrow(const std::wstring& text)
{
    return QDXHostKit::Utf8FromWide(text);
}

// The indent goes before each line separately, so a comment of several lines stays aligned inside
// an interface. A comment without lines adds nothing.
void Add(std::vector<std::string>& lines, const DocComment& comment, const std::string& indent = "")
{
    for (const std::string& line : comment.Lines())
    {
        lines.push_back(indent + line);
    }
}

// The enumeration published for a property is named after it: area's unit has unitValues.
Writer::Enumerated EnumeratedProperties(const ReflectionInfo& info)
{
    Writer::Enumerated enumerated;
    const PropertyManager& properties = info.GetProperties();
    for (auto property = properties.Begin(); property != properties.End(); ++property)
    {
        std::string setName = property->first;
        // Writing to the first character of an empty string is undefined, so a nameless property
        // is passed over before its first letter is changed.
        if (setName.empty())
        {
            continue;
        }
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char may have.
        setName[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(setName[0])));
        setName += "Values";
        for (auto enumeration = info.BeginEnums(); enumeration != info.EndEnums(); ++enumeration)
        {
            // An enumeration without values counts as none: the union type built from it in
            // DeclareEnumerations would have nothing on its right side. The property then keeps
            // its plain number type.
            if (enumeration->GetName() == setName && enumeration->Begin() != enumeration->End())
            {
                // The map stores the address of the entry in info, not a copy, so it must not be
                // used after info is gone. DeclareEnumerations also relies on this address to
                // recognise the entry.
                enumerated.emplace(property->first, &*enumeration);
            }
        }
    }
    return enumerated;
}

// The literal type of an enumerated property's values, in the namespace of its command: Unit for unit.
std::string ValuesTypeName(const std::string& propertyName)
{
    // The name must not be empty, since its first letter is overwritten. Callers pass only names
    // that are keys of an Enumerated map, and EnumeratedProperties puts no empty name there.
    std::string name = propertyName;
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// "One of area.unitValues: Millimetre (0), Centimetre (1), Metre (2)."
std::string ValuesText(const std::string& command, const EnumInfo& enumeration)
{
    std::string text = "One of {@link " + command + "." + enumeration.GetName() + "}: ";
    for (auto value = enumeration.Begin(); value != enumeration.End(); ++value)
    {
        text += (value == enumeration.Begin() ? "" : ", ") + value->first + " (" +
                std::to_string(value->second) + ")";
    }
    return text + ".";
}

// A property for which both tests hold is input and output; one for which only IsOutOrInOut holds
// is a pure output. DeclareOptions uses the same pair of tests to choose readonly.
std::string DirectionText(const PropertyBase& property)
{
    if (!property.IsOutOrInOut())
    {
        return "Input.";
    }
    return property.IsInOrInOut() ? "Input and output: the call writes it back into the options object."
                                  : "Output: the call writes it into the options object.";
}

// A property's description, its detailed description and the values it takes.
std::string PropertyText(const PropertyBase& property, const std::string& command,
                         const Writer::Enumerated& enumerated)
{
    std::string text = Narrow(property.GetDescription());
    const std::string detailed = Narrow(property.GetDetailedDescription());
    if (!detailed.empty())
    {
        text += "\n" + detailed;
    }
    // The lookup is by property name, so the list of values appears only for properties that
    // EnumeratedProperties matched with a set.
    const auto enumeration = enumerated.find(property.GetName());
    if (enumeration != enumerated.end())
    {
        text += "\n" + ValuesText(command, *enumeration->second);
    }
    return text;
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    // compare stops at the end of text, so a text shorter than the prefix simply compares unequal
    // and needs no length check first.
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Maps a type name of the library to TypeScript, calling itself for what follows a nullable or
// vector prefix. The exact names are tested before the prefixes, so VectorOfWString gets its wider
// type even if it also starts with the vector prefix. Naming a strong type has a side effect: it
// is queued for declaration in namespace QDX.
std::string Writer::Type(const std::string& typeName)
{
    if (typeName == "bool")
    {
        return "boolean";
    }
    if (typeName == "int" || typeName == "double" || typeName == "uintptr_t")
    {
        return "number";
    }
    if (typeName == "WString")
    {
        return "string";
    }
    if (typeName == "CommandOptions")
    {
        return "object";
    }
    if (typeName == "VectorOfWString")
    {
        return "string | string[]"; // the host's list of texts also takes a single text
    }
    const std::string& nullable = WeakValue::GetNullableName();
    // The prefix counts only when the rest names a strong type. Other names that begin with it go
    // on to the tests below.
    if (StartsWith(typeName, nullable) &&
        StrongTypeBase::GetInstanceFromName(typeName.substr(nullable.size())))
    {
        return Type(typeName.substr(nullable.size())) + " | null";
    }
    const std::string& vector = WeakValue::GetVectorName();
    // The size test keeps the bare prefix, which has no element type, from being taken for a
    // vector.
    if (StartsWith(typeName, vector) && typeName.size() > vector.size())
    {
        const std::string element = Type(typeName.substr(vector.size()));
        // A blank in the element's text means a union, which needs brackets because [] binds
        // tighter than the bar. A vector of int gives "number[]", while a vector of a nullable
        // strong type T gives "(QDX.T | null)[]"; without brackets that would mean a T or an array
        // of nulls.
        return element.find(' ') == std::string::npos ? element + "[]" : "(" + element + ")[]";
    }
    if (StrongTypeBase::GetInstanceFromName(typeName) != nullptr)
    {
        // Must accompany each use of the QDX name, or the output would refer to an interface that
        // Write never declares.
        _strongTypes.insert(typeName);
        return "QDX." + typeName;
    }
    // A name that matches nothing still gives a valid declaration, only without type checking for
    // that value.
    return "any";
}

std::string Writer::Parameter(const PropertyBase& property, const std::string& command,
                              const Enumerated& enumerated)
{
    std::string type = Type(property.GetTypeName());
    const std::size_t number = type.find("number");
    if (enumerated.count(property.GetName()) != 0 && number != std::string::npos)
    {
        // Only the word "number", six characters long, is replaced, so what surrounds it stays:
        // for unit of area, "number" becomes "area.Unit" and "number[]" becomes "area.Unit[]". The
        // command's name is needed because the function is declared outside the namespace that
        // holds the type.
        type.replace(number, 6, command + "." + ValuesTypeName(property.GetName()));
    }
    return property.GetName() + (property.IsOptional() ? "?: " : ": ") + type;
}

// Adds one overload per distinct parameter list to where, then puts the options interface and the
// enumerations into the child namespace named after the function.
void Writer::DeclareExtension(Namespace& where, const std::string& name, const BoundExtension& extension)
{
    // The command is created only to be described; nothing here runs it. It is held until the
    // method ends because info, and the pointers taken from it below, are reached through it.
    const std::shared_ptr<CommandBase> command =
        QDXStrongModule::CreateStrongCommandFromExtensionName(extension.fullName);
    const ReflectionInfo& info = command->GetReflectionInfo();
    const PropertyManager& properties = info.GetProperties();
    const Enumerated enumerated = EnumeratedProperties(info);
    const std::string result = info.ReturnValueSpecified() ? Type(info.GetReturnValueTypeName()) : "void";
    std::string returns;
    PropertyBase returned;
    // When there is no return property, returns stays empty and the comment gets no returns tag,
    // even though the signature still states its result type.
    if (info.GetReturnValueProperty().GetValue(returned))
    {
        returns = Narrow(returned.GetDescription());
    }
    const bool withOptions = info.ContainsOptionalProperties();
    // A trailing options object is set aside before matching, so it may follow every prefix of a
    // signature's optional tail: each such form is declared once.
    std::set<std::string> forms;
    const std::string options = "options?: " + name + ".Options";
    for (auto signature = info.BeginArgLists(); signature != info.EndArgLists(); ++signature)
    {
        std::vector<const PropertyBase*> arguments;
        std::size_t required = 0;
        for (auto argument = signature->Begin(); argument != signature->End(); ++argument)
        {
            // A signature lists its arguments by name; a name without a property has no type to
            // declare and is left out of both the list and the count.
            const auto property = properties.Find(*argument);
            if (property != properties.End())
            {
                arguments.push_back(&property->second);
                required += property->second.IsOptional() ? 0u : 1u;
            }
        }
        // With options, a signature of a, [b], [c] has required = 1 and three arguments, so the
        // lengths 1, 2 and 3 give (a, options), (a, b, options) and (a, b, c, options). Without
        // options the loop starts at the full length and runs once. Counting from required
        // presumes that the optional arguments come last.
        for (std::size_t length = withOptions ? required : arguments.size(); length <= arguments.size();
             ++length)
        {
            std::string list;
            DocComment comment;
            comment.Text(info.GetDescription())
                .Paragraph(info.GetDetailedDescription(IDocumentationFormatter()));
            for (std::size_t i = 0; i < length; ++i)
            {
                list += (i == 0 ? "" : ", ") + Parameter(*arguments[i], name, enumerated);
                comment.Tag("param",
                            arguments[i]->GetName() + " " + PropertyText(*arguments[i], name, enumerated));
            }
            if (withOptions)
            {
                list += (list.empty() ? "" : ", ") + options;
                comment.Tag("param", "options The options object, {@link " + name +
                                         ".Options}: optional arguments, and the outputs after the call.");
            }
            if (!returns.empty())
            {
                comment.Tag("returns", returns);
            }
            // The parameter list is the key. Signatures a, [b] and a, [c] both yield the form with
            // a and options alone; it is declared once, with the comment of the signature that
            // came first.
            if (forms.insert(list).second)
            {
                Add(where.lines, comment);
                where.lines.push_back("function " + name + "(" + list + "): " + result + ";");
            }
        }
    }
    // Indexing creates the child if it is missing, so that the two calls below can fill it. If
    // both leave it empty it is erased again, as Emit would otherwise print an empty namespace;
    // own refers to nothing after that.
    Namespace& own = where.children[name];
    if (withOptions)
    {
        DeclareOptions(own, name, properties, enumerated);
    }
    DeclareEnumerations(own, name, info, enumerated);
    if (own.lines.empty() && own.children.empty())
    {
        where.children.erase(name);
    }
}

// Called only for commands with optional properties. Required ones are left out, since they are
// passed as arguments and not in the options object.
void Writer::DeclareOptions(Namespace& own, const std::string& name, const PropertyManager& properties,
                            const Enumerated& enumerated)
{
    own.lines.push_back("/** The options object of " + name +
                        ": its optional properties, and the output "
                        "values after a call. */");
    own.lines.push_back("interface Options {");
    for (auto property = properties.Begin(); property != properties.End(); ++property)
    {
        if (property->second.IsOptional())
        {
            const PropertyBase& key = property->second;
            Add(own.lines, DocComment().Text(PropertyText(key, name, enumerated)).Text(DirectionText(key)),
                "    ");
            // Outputs are read after the call; marking them readonly shows which keys a call fills in.
            const bool output = key.IsOutOrInOut() && !key.IsInOrInOut();
            own.lines.push_back(std::string("    ") + (output ? "readonly " : "") +
                                Parameter(key, name, enumerated) + ";");
        }
    }
    own.lines.push_back("}");
    // This line stands for the function that Walk skips when it meets an extension marked
    // isOptionsConstructor.
    own.lines.push_back("/** Creates an empty options object of " + name + ". */");
    own.lines.push_back("function createOptions(): Options;");
}

// Works in two passes. The first writes a union type for each property matched with a set, the
// second an object for every enumeration of the command, including those that no property is
// matched with.
void Writer::DeclareEnumerations(Namespace& own, const std::string& name, const ReflectionInfo& info,
                                 const Enumerated& enumerated)
{
    for (const auto& [propertyName, enumeration] : enumerated)
    {
        std::string values;
        for (auto value = enumeration->Begin(); value != enumeration->End(); ++value)
        {
            // The type is a union of the numbers themselves: Millimetre 0, Centimetre 1 and Metre
            // 2 give "type Unit = 0 | 1 | 2;", so a script may pass either the literal or the
            // named member.
            values += (values.empty() ? "" : " | ") + std::to_string(value->second);
        }
        Add(own.lines,
            DocComment().Text("The values of " + propertyName + ". " + ValuesText(name, *enumeration)));
        own.lines.push_back("type " + ValuesTypeName(propertyName) + " = " + values + ";");
    }
    for (auto enumeration = info.BeginEnums(); enumeration != info.EndEnums(); ++enumeration)
    {
        std::string members;
        for (auto value = enumeration->Begin(); value != enumeration->End(); ++value)
        {
            // Each member is typed with its own number and not as number, which is what lets
            // unitValues.Metre be passed where a Unit is expected.
            members += (members.empty() ? "" : "; ") + std::string("readonly ") + value->first + ": " +
                       std::to_string(value->second);
        }
        DocComment comment;
        comment.Text(enumeration->GetDescription());
        for (const auto& [propertyName, values] : enumerated)
        {
            // Comparing addresses finds the property matched with this very entry. The test for an
            // empty comment lets the enumeration's own description win, and after it the first
            // matching property.
            if (values == &*enumeration && comment.Empty())
            {
                comment.Text("The values of " + propertyName + " by name, each of type {@link " +
                             ValuesTypeName(propertyName) + "}.");
            }
        }
        Add(own.lines, comment);
        own.lines.push_back("const " + enumeration->GetName() + ": { " + members +
                            (members.empty() ? "}" : " }") + ";");
    }
}

// Reads the namespace objects the host built; they hold no accessors, so reading runs no script code.
void Writer::Walk(Namespace& where, const ScriptValueReader& object, const std::string& path, int depth)
{
    // The functions of the host itself, each with its comment lines.
    static const std::map<std::string, std::vector<std::string>> hostFunctions = {
        {"App.print",
         {"/** Writes String() of each value, joined by blanks, as one line of the script's output. */",
          "function print(...values: any[]): void;"}},
        {"App.help",
         {"/**", " * Returns the help text of an extension.", " * @param name The extension's full name.",
          " * @returns Its help text, or a hint when no extension has the name.", " */",
          "function help(name: string): string;"}},
        {"App.dump",
         {"/**", " * Returns the dump text of a value of a strong type; other values are refused.",
          " * @param value The value.", " */", "function dump(value: any): string;"}},
        {"App.expectResult",
         {"/**", " * Checks a result when a journal of calls is replayed; throws unless they are the same.",
          " * @param actual What the call returned, or the options object it wrote its outputs into.",
          " * @param expected What the journal recorded: a value of a strong type as its dump text, an "
          "object",
          " * by the properties it lists.", " */",
          "function expectResult(actual: any, expected: any): void;"}},
        {"App.Color.Docs.setColorScheme",
         {"function setColorScheme(iColorScheme: \"green\" | \"blue\" | \"gold\" | \"grey\", "
          "iUseTransparency?: boolean): void;"}},
    };
    // The tests run from the most specific to the most general, and their order matters: an
    // extension or a known host function must be caught before the general function case, which
    // would declare it with any values, and an object holding a library value before the case that
    // walks plain objects as namespaces. Values that match no test are left out.
    object.VisitProperties(
        [&](const std::wstring& key, const ScriptValueReader& value)
        {
            const std::string name = Narrow(key);
            // The dotted path is what identifies a host function: key print below path App gives
            // "App.print", a key of the table above.
            const std::string full = path.empty() ? name : path + "." + name;
            const ScriptKind kind = value.Kind();
            std::shared_ptr<WeakValue> held;
            if (const BoundExtension* extension = value.Extension())
            {
                // The createOptions companion is bound to the same extension name as its function,
                // so declaring it here would repeat that function's overloads under the wrong
                // name.
                if (!extension->isOptionsConstructor)
                {
                    DeclareExtension(where, name, *extension);
                }
            }
            else if (hostFunctions.count(full) != 0)
            {
                const std::vector<std::string>& lines = hostFunctions.at(full);
                where.lines.insert(where.lines.end(), lines.begin(), lines.end());
            }
            else if (kind == ScriptKind::Object && (held = value.Held()))
            {
                where.lines.push_back("const " + name + ": " + Type(held->GetRootName()) + ";");
            }
            else if (kind == ScriptKind::Function)
            {
                where.lines.push_back("function " + name + "(...values: any[]): any;");
            }
            else if ((kind == ScriptKind::Object || kind == ScriptKind::Array) && depth < 8)
            {
                // Write starts at depth 0, so objects are entered down to depth 8 and deeper ones
                // are dropped. The limit also ends the recursion when an object can be reached
                // from itself.
                Walk(where.children[name], value, full, depth + 1);
            }
            else if (kind == ScriptKind::Number)
            {
                where.lines.push_back("const " + name + ": number;");
            }
            else if (kind == ScriptKind::String)
            {
                where.lines.push_back("const " + name + ": string;");
            }
            else if (kind == ScriptKind::Boolean)
            {
                where.lines.push_back("const " + name + ": boolean;");
            }
        });
}

// Prints a node's own lines before its children and calls itself with four more blanks per level.
// Lines are stored without indentation for this reason.
void Writer::Emit(std::ostringstream& out, const Namespace& space, const std::string& indent) const
{
    for (const std::string& line : space.lines)
    {
        out << indent << line << "\n";
    }
    for (const auto& child : space.children)
    {
        out << indent << "namespace " << child.first << " {\n";
        Emit(out, child.second, indent + "    ");
        out << indent << "}\n";
    }
}

// Node's held values have [Symbol.dispose](), Duktape's none: optional, and only where the compiler's
// library knows the symbol.
const char* const DisposableOnNode =
    "        /**\n"
    "         * On Node (qdx.node, qdxnode.js), `value[Symbol.dispose]()`, which `using` calls, releases the "
    "native\n"
    "         * value at once; the object holds nothing afterwards. qdxhost (Duktape) has no such method. "
    "Empty\n"
    "         * where the compiler's library does not declare `Symbol.dispose`.\n"
    "         */\n"
    "        type DisposableOnNode = SymbolConstructor extends { readonly dispose: infer D extends symbol }\n"
    "            ? { readonly [K in D]?: () => void }\n"
    "            : {};\n";

std::string Writer::Write(const std::string& program)
{
    std::set<std::string> roots;
    for (const auto& extension : _namespace.Extensions())
    {
        const std::wstring& fullName = extension->fullName;
        // Takes the part before the first dot: "Sample.add" gives "Sample". For a name without a
        // dot find returns npos, and substr then yields the whole name. The set keeps each root
        // once, in sorted order.
        roots.insert(Narrow(fullName.substr(0, fullName.find(L'.'))));
    }
    // App carries the host's own functions, so it is visited even when no extension lives below
    // it.
    roots.insert("App");
    std::ostringstream out;
    // The declare global block opened here is allowed only in a module; the export lines at the
    // end of the text make it one.
    out << "// Declarations of the script namespace of " << program << ", written by " << program
        << " --dts.\n"
           "// Scripts see its namespaces as globals; as a module, it exports the top-level ones.\n"
           "/** The brand of the library's strong types: no plain object has it. */\n"
           "declare const qdxType: unique symbol;\n"
           "declare global {\n";
    std::vector<std::pair<std::string, Namespace>> spaces;
    for (const std::string& root : roots)
    {
        _engine.VisitGlobal(root,
                            [&](const ScriptValueReader& value)
                            {
                                // A root that is not an object gets neither a namespace nor an
                                // export line, because both loops below run over spaces.
                                if (value.Kind() == ScriptKind::Object)
                                {
                                    Namespace space;
                                    Walk(space, value, root, 0);
                                    spaces.emplace_back(root, std::move(space));
                                }
                            });
    }
    // Runs after all roots have been walked; the text of the trees no longer needs the engine.
    for (const auto& [name, space] : spaces)
    {
        out << "    namespace " << name << " {\n";
        Emit(out, space, "        ");
        out << "    }\n";
    }
    // Declaring a type may name further types, so the set grows while it is written.
    // Without it, a library older than ES2015 (qdxhost's scripts use --lib es5) has no SymbolConstructor
    // for DisposableOnNode to test; an empty interface merges with the library's own where it has one.
    out << "    interface SymbolConstructor {}\n"
           "    namespace QDX {\n"
        << DisposableOnNode;
    std::set<std::string> written;
    // Names enter written only from _strongTypes, so equal sizes mean that all are done. If A has
    // a property of type B and only A is known, the first pass writes A and adds B; 1 is less than
    // 2, so a second pass skips A, writes B and ends the loop. Types that refer to each other end
    // it too.
    while (written.size() < _strongTypes.size())
    {
        // Iterates over a copy, so a pass handles the names known when it began; those that Type
        // adds meanwhile wait for the next pass.
        for (const std::string& typeName : std::set<std::string>(_strongTypes))
        {
            if (!written.insert(typeName).second)
            {
                continue;
            }
            // Cannot be null here, as Type stores a name only after the same lookup has found an
            // instance.
            const StrongTypeBase* type = StrongTypeBase::GetInstanceFromName(typeName);
            std::vector<std::string> lines;
            Add(lines, DocComment().Text(type->GetDescription()));
            lines.push_back("interface " + typeName + " extends DisposableOnNode {");
            // A type without a property manager still gets its interface, with nothing but the
            // brand in it.
            if (const auto* propertiesOfType = type->GetPropertyManagerPointer())
            {
                for (auto property = propertiesOfType->Begin(); property != propertiesOfType->End();
                     ++property)
                {
                    Add(lines, DocComment().Text(property->second.GetDescription()), "    ");
                    lines.push_back("    " + std::string(IsReadOnly(property->second) ? "readonly " : "") +
                                    property->first + ": " + Type(property->second.GetTypeName()) + ";");
                }
            }
            // TypeScript compares interfaces by their structure. The brand with the type's own
            // name keeps two strong types with the same properties from being accepted for one
            // another.
            lines.push_back("    readonly [qdxType]: \"" + typeName + "\";");
            lines.push_back("}");
            for (const std::string& line : lines)
            {
                out << "        " << line << "\n";
            }
        }
    }
    // Closes namespace QDX and then the declare global block; the exports that follow must stand
    // at the top level.
    out << "    }\n}\n";
    for (const auto& space : spaces)
    {
        // An import alias carries over the types of a namespace as well as its values, so a script
        // that imports it can also name types such as an Options interface.
        out << "export import " << space.first << " = globalThis." << space.first << ";\n";
    }
    out << "export import QDX = globalThis.QDX;\n";
    return out.str();
}

} // namespace

// The engine must already hold the namespace that space describes, since space supplies only the
// root names and everything below them is read from the engine.
std::string WriteDeclarations(const NamespaceModel& space, ScriptEngineAdapter& engine,
                              const std::string& program)
{
    return Writer(space, engine).Write(program);
}

} // namespace QDXHost
