// ModuleTrees.h - The hook through which a feature library's module trees enter qdxhost.
#pragma once

#include <memory>
#include <string>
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
    /// library: the name of the module library the registration is compiled into, or null.
    static void Add(ModuleTreeFactory factory, const char* library = nullptr);
    static const std::vector<ModuleTreeFactory>& All();
    /// Those of the named libraries that added no tree, in the order given.
    static std::vector<std::string> WithoutTree(const std::vector<std::string>& libraries);
};

/// Adds a factory when the program starts; see QDXHOST_MODULE_TREE.
struct ModuleTreeRegistration
{
    explicit ModuleTreeRegistration(ModuleTreeFactory factory, const char* library = nullptr)
    {
        ModuleTrees::Add(factory, library);
    }
};

} // namespace QDXHost

// qdx_add_script_host defines QDXHOST_MODULE_LIBRARY for the module libraries it links, so that the
// host can tell a library that registers no tree.
#if defined(QDXHOST_MODULE_LIBRARY)
#define QDXHOST_MODULE_TREE_LIBRARY QDXHOST_MODULE_LIBRARY
#else
#define QDXHOST_MODULE_TREE_LIBRARY nullptr
#endif

#define QDXHOST_MODULE_TREE_NAME2(line) qdxhostModuleTree##line
#define QDXHOST_MODULE_TREE_NAME(line) QDXHOST_MODULE_TREE_NAME2(line)
#define QDXHOST_MODULE_TREE(factory)                                                                         \
    static const ::QDXHost::ModuleTreeRegistration QDXHOST_MODULE_TREE_NAME(__LINE__)(                       \
        factory, QDXHOST_MODULE_TREE_LIBRARY);
