// StrictEnumerations.cpp - Enumeration objects that refuse names they do not have.
#include "StrictEnumerations.h"

#include <map>
#include <set>

namespace QDXHost
{
namespace
{

// Collects the namespace objects that must refuse unknown names and writes one script program that
// replaces each of them with a Proxy. Objects lists the enumerations first and then the modules;
// StartupCode keeps that order and writes one call of the script function strict per entry,
// between Prologue and Epilogue. Each call reads the object from its parent, wraps it and defines
// the proxy under the same name, keeping the property's writable flag.
const wchar_t* const Prologue =
    L"(function (global) {\n"
    L"    function strict(parent, name, prefix, suffix, changed) {\n"
    L"        var handler = {\n"
    L"            get: function (object, key) {\n"
    L"                if (typeof key !== 'string' || key in object || key === 'toJSON' || key === 'then')\n"
    L"                    return object[key];\n"
    L"                throw new Error(prefix + key + suffix);\n"
    L"            }\n"
    L"        };\n"
    L"        if (changed) {\n"
    L"            Object.freeze(parent[name]);\n"
    L"            handler.set = handler.deleteProperty = function () { throw new TypeError(changed); };\n"
    L"        }\n"
    L"        var proxy = new Proxy(parent[name], handler);\n"
    L"        var writable = Object.getOwnPropertyDescriptor(parent, name).writable;\n"
    L"        Object.defineProperty(parent, name,\n"
    L"                              {value: proxy, writable: writable, enumerable: true, configurable: "
    L"true});\n"
    L"    }\n";
const wchar_t* const Epilogue = L"})(this);\n";

// Makes a single-quoted script literal, escaping backslash and quote so that neither ends or
// alters it: it's becomes 'it\'s'. Other characters pass unchanged.
std::wstring Quoted(const std::wstring& text)
{
    std::wstring quoted = L"'";
    for (const wchar_t character : text)
    {
        if (character == L'\\' || character == L'\'')
        {
            quoted += L'\\';
        }
        quoted += character;
    }
    return quoted + L"'";
}

// Joins the first length parts with dots: {A, B, C} with length 2 gives A.B, and length 0 gives an
// empty text. The length must not exceed the path's size.
std::wstring Joined(const std::vector<std::wstring>& path, std::size_t length)
{
    std::wstring joined;
    for (std::size_t i = 0; i < length; ++i)
    {
        joined += (i == 0 ? L"" : L".") + path[i];
    }
    return joined;
}

// Groups the values by their path without the last name, one entry per enumeration. The map holds
// indexes rather than pointers, because push_back may move the entries.
void AddEnumerations(const std::vector<QDXHostKit::ObjectInfo>& values, std::vector<StrictObject>& objects)
{
    std::map<std::vector<std::wstring>, std::size_t> positions;
    for (const QDXHostKit::ObjectInfo& value : values)
    {
        // A value with a single name has no enclosing object below the global one to protect.
        if (value.namePath.size() < 2)
        {
            continue;
        }
        const std::vector<std::wstring> path(value.namePath.begin(), value.namePath.end() - 1);
        // objects.size() is the index the new entry is about to get; for a path already present,
        // emplace changes nothing and returns the earlier index.
        const auto position = positions.emplace(path, objects.size());
        StrictObject* object = nullptr;
        if (position.second)
        {
            const std::wstring name = Joined(path, path.size());
            objects.push_back(StrictObject{path, L"The enumeration " + name + L" has no value ", L".", false,
                                           L"The enumeration " + name + L" cannot be changed."});
            object = &objects.back();
            object->unknownSuffix = L"; its values are: " + value.namePath.back() + L".";
        }
        else
        {
            object = &objects[position.first->second];
            // Inserts before the final period: after Red, the value Blue turns "; its values are:
            // Red." into "; its values are: Red, Blue."
            object->unknownSuffix.insert(object->unknownSuffix.size() - 1, L", " + value.namePath.back());
        }
    }
}

// Lists just the direct parents of functions, each once thanks to the set. For A.B.run that is
// A.B; A gets an entry only if it holds a function itself.
void AddModules(const NamespaceModel& space, std::vector<StrictObject>& objects)
{
    std::set<std::vector<std::wstring>> paths;
    for (const auto& extension : space.Extensions())
    {
        if (!extension->isOptionsConstructor && extension->namePath.size() >= 2)
        {
            paths.emplace(extension->namePath.begin(), extension->namePath.end() - 1);
        }
    }
    // A longer path sorts after its prefix, so the reverse order puts children first.
    for (auto path = paths.rbegin(); path != paths.rend(); ++path)
    {
        // The empty change message is false in script, so strict neither freezes a module nor
        // gives its proxy the handlers that refuse changes.
        objects.push_back(StrictObject{*path,
                                       L"The module " + Joined(*path, path->size()) + L" has no command ",
                                       L".", true, std::wstring()});
    }
}

} // namespace

std::vector<StrictObject> StrictEnumerations::Objects(const std::vector<QDXHostKit::ObjectInfo>& values,
                                                      const NamespaceModel& space)
{
    std::vector<StrictObject> objects;
    AddEnumerations(values, objects);
    AddModules(space, objects);
    return objects;
}

std::wstring StrictEnumerations::StartupCode(const std::vector<StrictObject>& objects)
{
    if (objects.empty())
    {
        return std::wstring();
    }
    std::wstring code = Prologue;
    for (const StrictObject& object : objects)
    {
        // The number of parts before the object's own name, so a path must not be empty. For {A,
        // B} it is 1 and the call starts strict(A, 'B'; for {A} it is 0 and the parent is global.
        const std::size_t parent = object.path.size() - 1;
        code += L"    strict(" + (parent == 0 ? std::wstring(L"global") : Joined(object.path, parent)) +
                L", " + Quoted(object.path.back()) + L", " + Quoted(object.unknownPrefix) + L", " +
                Quoted(object.unknownSuffix) + L", " + Quoted(object.changeMessage) + L");\n";
    }
    return code + Epilogue;
}

// Same rule as the get handler in Prologue, so the two must change together. Symbols, which that
// handler also lets through, do not arise for a string name.
bool StrictEnumerations::ReadsThrough(const std::wstring& name, bool objectHasIt)
{
    return objectHasIt || name == L"toJSON" || name == L"then";
}

} // namespace QDXHost
