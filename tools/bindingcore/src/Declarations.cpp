// Declarations.cpp - TypeScript declarations of the whole script namespace.
#include "Declarations.h"

#include "Utf8Text.h"

#include "CommandBase_QDX.h"
#include "QDXStrongModule_QDX.h"
#include "StrongTypeBase_QDX.h"

#include <map>
#include <set>
#include <sstream>

using QDXCommandsNamespace::StrongTypeBase;

namespace QDXHost
{
namespace
{

struct Namespace
{
    std::map<std::string, Namespace> children;
    std::vector<std::string> lines; // declarations at this level, unindented
};

class Writer
{
public:
    Writer(const NamespaceModel& space, ScriptEngineAdapter& engine) : _namespace(space), _engine(engine) {}

    std::string Write();

private:
    std::string Type(const std::string& typeName);
    std::string Parameter(const PropertyBase& property);
    void DeclareExtension(Namespace& where, const std::string& name, const BoundExtension& extension);
    void Walk(Namespace& where, const ScriptValueReader& object, const std::string& path, int depth);
    void Emit(std::ostringstream& out, const Namespace& space, const std::string& indent) const;

    const NamespaceModel& _namespace;
    ScriptEngineAdapter& _engine;
    std::set<std::string> _strongTypes; // the interfaces to declare in namespace QDX
};

std::string Narrow(const std::wstring& text)
{
    return QDXHostKit::Utf8FromWide(text);
}

std::string Comment(const std::wstring& text)
{
    std::string comment = Narrow(text);
    for (std::size_t at = comment.find("*/"); at != std::string::npos; at = comment.find("*/", at))
    {
        comment.replace(at, 2, "* /");
    }
    for (char& character : comment)
    {
        character = character == '\n' ? ' ' : character;
    }
    return "/** " + comment + " */";
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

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
    if (StartsWith(typeName, nullable) &&
        StrongTypeBase::GetInstanceFromName(typeName.substr(nullable.size())))
    {
        return Type(typeName.substr(nullable.size())) + " | null";
    }
    const std::string& vector = WeakValue::GetVectorName();
    if (StartsWith(typeName, vector) && typeName.size() > vector.size())
    {
        const std::string element = Type(typeName.substr(vector.size()));
        return element.find(' ') == std::string::npos ? element + "[]" : "(" + element + ")[]";
    }
    if (StrongTypeBase::GetInstanceFromName(typeName) != nullptr)
    {
        _strongTypes.insert(typeName);
        return "QDX." + typeName;
    }
    return "any";
}

std::string Writer::Parameter(const PropertyBase& property)
{
    return property.GetName() + (property.IsOptional() ? "?: " : ": ") + Type(property.GetTypeName());
}

void Writer::DeclareExtension(Namespace& where, const std::string& name, const BoundExtension& extension)
{
    const std::shared_ptr<CommandBase> command =
        QDXStrongModule::CreateStrongCommandFromExtensionName(extension.fullName);
    const ReflectionInfo& info = command->GetReflectionInfo();
    const PropertyManager& properties = info.GetProperties();
    const std::string result = info.ReturnValueSpecified() ? Type(info.GetReturnValueTypeName()) : "void";
    const bool withOptions = info.ContainsOptionalProperties();
    // A trailing options object is set aside before matching, so it may follow every prefix of a
    // signature's optional tail: each such form is declared once.
    std::set<std::string> forms;
    const std::string options = "options?: " + name + ".Options";
    for (auto signature = info.BeginArgLists(); signature != info.EndArgLists(); ++signature)
    {
        std::vector<std::string> parameters;
        std::size_t required = 0;
        for (auto argument = signature->Begin(); argument != signature->End(); ++argument)
        {
            const auto property = properties.Find(*argument);
            if (property != properties.End())
            {
                parameters.push_back(Parameter(property->second));
                required += property->second.IsOptional() ? 0u : 1u;
            }
        }
        for (std::size_t length = withOptions ? required : parameters.size(); length <= parameters.size();
             ++length)
        {
            std::string list;
            for (std::size_t i = 0; i < length; ++i)
            {
                list += (i == 0 ? "" : ", ") + parameters[i];
            }
            if (withOptions)
            {
                list += (list.empty() ? "" : ", ") + options;
            }
            if (forms.insert(list).second)
            {
                where.lines.push_back(Comment(info.GetDescription()));
                where.lines.push_back("function " + name + "(" + list + "): " + result + ";");
            }
        }
    }
    Namespace& own = where.children[name];
    if (withOptions)
    {
        own.lines.push_back("/** The options object of " + name +
                            ": its optional properties, and the output "
                            "values after a call. */");
        own.lines.push_back("interface Options {");
        for (auto property = properties.Begin(); property != properties.End(); ++property)
        {
            if (property->second.IsOptional())
            {
                own.lines.push_back("    " + Parameter(property->second) + ";");
            }
        }
        own.lines.push_back("}");
        own.lines.push_back("function createOptions(): Options;");
    }
    for (auto enumeration = info.BeginEnums(); enumeration != info.EndEnums(); ++enumeration)
    {
        std::string members;
        for (auto value = enumeration->Begin(); value != enumeration->End(); ++value)
        {
            members += (members.empty() ? "" : "; ") + std::string("readonly ") + value->first + ": " +
                       std::to_string(value->second);
        }
        own.lines.push_back("const " + enumeration->GetName() + ": { " + members +
                            (members.empty() ? "}" : " }") + ";");
    }
    if (own.lines.empty() && own.children.empty())
    {
        where.children.erase(name);
    }
}

// Reads the namespace objects the host built; they hold no accessors, so reading runs no script code.
void Writer::Walk(Namespace& where, const ScriptValueReader& object, const std::string& path, int depth)
{
    static const std::map<std::string, std::string> hostFunctions = {
        {"App.print", "function print(...values: any[]): void;"},
        {"App.help", "function help(name: string): string;"},
        {"App.dump", "function dump(value: any): string;"},
        {"App.expectResult", "function expectResult(actual: any, expected: any): void;"},
        {"App.Color.Docs.setColorScheme",
         "function setColorScheme(iColorScheme: \"green\" | \"blue\" | \"gold\" | \"grey\", "
         "iUseTransparency?: boolean): void;"},
    };
    object.VisitProperties(
        [&](const std::wstring& key, const ScriptValueReader& value)
        {
            const std::string name = Narrow(key);
            const std::string full = path.empty() ? name : path + "." + name;
            const ScriptKind kind = value.Kind();
            std::shared_ptr<WeakValue> held;
            if (const BoundExtension* extension = value.Extension())
            {
                if (!extension->isOptionsConstructor)
                {
                    DeclareExtension(where, name, *extension);
                }
            }
            else if (hostFunctions.count(full) != 0)
            {
                where.lines.push_back(hostFunctions.at(full));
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

std::string Writer::Write()
{
    std::set<std::string> roots;
    for (const auto& extension : _namespace.Extensions())
    {
        const std::wstring& fullName = extension->fullName;
        roots.insert(Narrow(fullName.substr(0, fullName.find(L'.'))));
    }
    roots.insert("App");
    std::ostringstream out;
    out << "// Declarations of the script namespace of qdxhost, written by qdxhost --dts.\n";
    std::vector<std::pair<std::string, Namespace>> spaces;
    for (const std::string& root : roots)
    {
        _engine.VisitGlobal(root,
                            [&](const ScriptValueReader& value)
                            {
                                if (value.Kind() == ScriptKind::Object)
                                {
                                    Namespace space;
                                    Walk(space, value, root, 0);
                                    spaces.emplace_back(root, std::move(space));
                                }
                            });
    }
    for (const auto& [name, space] : spaces)
    {
        out << "declare namespace " << name << " {\n";
        Emit(out, space, "    ");
        out << "}\n";
    }
    // Declaring a type may name further types, so the set grows while it is written.
    out << "declare namespace QDX {\n";
    std::set<std::string> written;
    while (written.size() < _strongTypes.size())
    {
        for (const std::string& typeName : std::set<std::string>(_strongTypes))
        {
            if (!written.insert(typeName).second)
            {
                continue;
            }
            const StrongTypeBase* type = StrongTypeBase::GetInstanceFromName(typeName);
            out << "    " << Comment(type->GetDescription()) << "\n    interface " << typeName << " {\n";
            if (const auto* propertiesOfType = type->GetPropertyManagerPointer())
            {
                for (auto property = propertiesOfType->Begin(); property != propertiesOfType->End();
                     ++property)
                {
                    out << "        " << property->first << ": " << Type(property->second.GetTypeName())
                        << ";\n";
                }
            }
            out << "        readonly __qdxType?: \"" << typeName << "\";\n    }\n";
        }
    }
    out << "}\n";
    return out.str();
}

} // namespace

std::string WriteDeclarations(const NamespaceModel& space, ScriptEngineAdapter& engine)
{
    return Writer(space, engine).Write();
}

} // namespace QDXHost
