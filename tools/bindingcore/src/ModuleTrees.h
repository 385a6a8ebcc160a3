// ModuleTrees.h - The hook through which a feature library's module trees enter qdxhost.
#pragma once

#include <memory>
#include <vector>

class QDXStrongModule;

namespace QDXHost
{

/// Creates one root module, not yet initialised; the host initialises it, owns it for the run and
/// destroys it at the end. Every host run calls the function again.
using ModuleTreeFactory = std::shared_ptr<QDXStrongModule> (*)();

/// The module trees the host starts, in the order they were added. A feature library adds its tree
/// from one of its own source files, linked into qdxhost:
///
///     #include "ModuleTrees.h"
///     std::shared_ptr<QDXStrongModule> CreateMyRootModule(); // the feature library's function
///     QDXHOST_MODULE_TREE(CreateMyRootModule)
///
/// and names its library in the CMake variable QDXHOST_MODULE_LIBRARIES (linked whole, so that the
/// registration above is kept by the linker).
class ModuleTrees
{
public:
    static void Add(ModuleTreeFactory factory);
    static const std::vector<ModuleTreeFactory>& All();
};

/// Adds a factory when the program starts; see QDXHOST_MODULE_TREE.
struct ModuleTreeRegistration
{
    explicit ModuleTreeRegistration(ModuleTreeFactory factory) { ModuleTrees::Add(factory); }
};

} // namespace QDXHost

#define QDXHOST_MODULE_TREE_NAME2(line) qdxhostModuleTree##line
#define QDXHOST_MODULE_TREE_NAME(line) QDXHOST_MODULE_TREE_NAME2(line)
#define QDXHOST_MODULE_TREE(factory)                                                                         \
    static const ::QDXHost::ModuleTreeRegistration QDXHOST_MODULE_TREE_NAME(__LINE__)(factory);
