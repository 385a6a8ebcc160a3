// ModuleReloadTest.cpp - A feature library unloaded and a rebuilt one loaded in its place while the host
// runs.
#include "QDXStrongModule_QDX.h"
#include "StandardTypes_QDX.h"
#include "WeakValue_QDX.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using QDXCommandsNamespace::IntType;

// Loads the build and initialises its module; null with the loader's complaint when it fails.
void* LoadAndInitialize(const char* path, std::string& problem)
{
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
    {
        problem = dlerror();
        return nullptr;
    }
    using Initialize = void (*)();
    auto initialize = reinterpret_cast<Initialize>(dlsym(library, "QDXReloadInitialize"));
    if (initialize == nullptr)
    {
        problem = dlerror();
        dlclose(library);
        return nullptr;
    }
    initialize();
    return library;
}

int Combine(int a, int b)
{
    std::vector<std::shared_ptr<WeakValue>> arguments{IntType::CreateWeakValue(a),
                                                      IntType::CreateWeakValue(b)};
    int result = 0;
    EXPECT_TRUE(IntType::Extract(*QDXStrongModule::RunCommand("Reload", "combine", arguments), result));
    return result;
}

TEST(ModuleReload, EachBuildLoadedAfterTheOtherWasUnloadedRunsItsOwnCode)
{
    struct Build
    {
        const char* path;
        int combined; // of 2 and 3
    };
    // Back and forth, so that a build is likely to be mapped where the other one was.
    const std::vector<Build> builds = {
        {QDX_RELOAD_FIRST, 5}, {QDX_RELOAD_SECOND, 6}, {QDX_RELOAD_FIRST, 5}, {QDX_RELOAD_SECOND, 6}};
    for (const Build& build : builds)
    {
        std::string problem;
        void* library = LoadAndInitialize(build.path, problem);
        ASSERT_NE(library, nullptr) << problem;
        EXPECT_EQ(Combine(2, 3), build.combined) << build.path;
        EXPECT_EQ(Combine(4, 5), build.combined == 5 ? 9 : 20) << build.path;
        ASSERT_EQ(dlclose(library), 0) << dlerror();
        EXPECT_EQ(dlopen(build.path, RTLD_NOW | RTLD_NOLOAD), nullptr) << build.path << " stayed loaded";
        try
        {
            QDXStrongModule::GetByName("Reload");
            ADD_FAILURE() << "the module outlived its library";
        }
        catch (const std::logic_error& error)
        {
            EXPECT_EQ(std::string(error.what()), "Attempted to use NULL modules table.");
        }
    }
}

} // namespace
