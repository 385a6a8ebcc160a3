// StrictEnumerations.h - Enumeration objects that refuse names they do not have.
#pragma once

#include "Announcements.h"
#include "NamespaceModel.h"

#include <string>
#include <vector>

namespace QDXHost
{

/// One object of the namespace that refuses unknown names: its dotted path, and the message of reading
/// an unknown name, which is unknownPrefix + name + unknownSuffix.
struct StrictObject
{
    std::vector<std::wstring> path;
    std::wstring unknownPrefix;
    std::wstring unknownSuffix;
    bool isModule = false; ///< a module object rather than an enumeration
    /// An enumeration is frozen: the TypeError of assigning or deleting one of its names.
    std::wstring changeMessage;
};

/// The library's start-up code makes each enumeration a plain object, on which a misspelt name reads
/// as undefined (and an int property takes that as 0), and a misspelt command reads as undefined too.
/// After the start-up code has run, each announced enumeration object and each module object is put
/// behind a proxy whose reading of an unknown name throws an Error that names the object and the name
/// (and lists the values of an enumeration), and an enumeration is frozen, its proxy refusing to assign
/// or delete a name with a TypeError, so that no script changes a value for the scripts after it. Known
/// names, symbols, the prototype's members and the names that JSON.stringify and promises probe (toJSON,
/// then) read as before.
class StrictEnumerations
{
public:
    /// The enumeration objects of the announced values, in the order of their first value, then the
    /// module objects that hold functions, children before their parents.
    static std::vector<StrictObject> Objects(const std::vector<QDXHostKit::ObjectInfo>& values,
                                             const NamespaceModel& space);

    /// Script code that puts the objects behind such proxies, for an engine that makes them in script.
    static std::wstring StartupCode(const std::vector<StrictObject>& objects);

    /// Whether reading the name from an enumeration object reads it as before rather than failing, given
    /// whether the object (or its prototype) has it.
    static bool ReadsThrough(const std::wstring& name, bool objectHasIt);
};

} // namespace QDXHost
