// ModuleTrees.cpp - The hook through which a feature library's module trees enter qdxhost.
#include "ModuleTrees.h"

namespace QDXHost
{
namespace
{

std::vector<ModuleTreeFactory>& Factories()
{
    static std::vector<ModuleTreeFactory> factories;
    return factories;
}

} // namespace

void ModuleTrees::Add(ModuleTreeFactory factory)
{
    if (factory != nullptr)
    {
        Factories().push_back(factory);
    }
}

const std::vector<ModuleTreeFactory>& ModuleTrees::All()
{
    return Factories();
}

} // namespace QDXHost
