// SampleFixture.h - The sample module tree, initialised for one test, with recording application services.
#pragma once

#include "RecordingApplicationServices.h"
#include "SampleFeatureLibrary.h"

#include "QDXErrorManager_QDX.h"
#include "QDXStrongModule_QDX.h"
#include "WeakValue_QDX.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SampleTesting
{

using Arguments = std::vector<std::shared_ptr<WeakValue>>;

/// Destroying the tree at the end of each test empties the module map and the extension maps again.
class SampleFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDXErrorManager::InitializeQDXErrorManager();
        _root->Initialize();
    }
    void TearDown() override
    {
        _root.reset();
        QDXErrorManager::InitializeQDXErrorManager();
    }

    static std::shared_ptr<WeakValue> Run(const std::string& moduleName, const std::string& extensionName,
                                          Arguments arguments)
    {
        return QDXStrongModule::RunCommand(moduleName, extensionName, arguments);
    }

    QDXTesting::RecordingApplicationScope application;

private:
    std::shared_ptr<QDXStrongModule> _root = Sample::CreateSampleFeatureLibraryModule();
};

/// The message of the exception of type Expected that the call throws, or a text saying what happened.
template <class Expected, class Call> std::string MessageOf(Call call)
{
    try
    {
        call();
    }
    catch (const Expected& error)
    {
        return error.what();
    }
    catch (const std::exception& error)
    {
        return std::string("another exception: ") + error.what();
    }
    return "no exception";
}

} // namespace SampleTesting
