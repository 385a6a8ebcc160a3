// ModuleTrees.cpp - The hook through which a feature library's module trees enter qdxhost.
#include "ModuleTrees.h"

#include <algorithm>

namespace QDXHost
{
namespace
{

// Keeps the process-wide lists that registrations fill and the host reads. Both are function-local
// statics, created on first use, because Add is called by static objects in other source files,
// whose initialisation order is not fixed.
std::vector<ModuleTreeFactory>& Factories()
{
    static std::vector<ModuleTreeFactory> factories;
    return factories;
}

std::vector<std::string>& LibrariesWithTrees()
{
    static std::vector<std::string> libraries;
    return libraries;
}

} // namespace

void ModuleTrees::Add(ModuleTreeFactory factory, const char* library)
{
    // A null factory records nothing, not even the library, so WithoutTree still lists that
    // library.
    if (factory == nullptr)
    {
        return;
    }
    Factories().push_back(factory);
    if (library != nullptr)
    {
        LibrariesWithTrees().emplace_back(library);
    }
}

const std::vector<ModuleTreeFactory>& ModuleTrees::All()
{
    return Factories();
}

std::vector<std::string> ModuleTrees::WithoutTree(const std::vector<std::string>& libraries)
{
    const std::vector<std::string>& registered = LibrariesWithTrees();
    std::vector<std::string> without;
    for (const std::string& library : libraries)
    {
        if (std::find(registered.begin(), registered.end(), library) == registered.end())
        {
            without.push_back(library);
        }
    }
    return without;
}

} // namespace QDXHost
