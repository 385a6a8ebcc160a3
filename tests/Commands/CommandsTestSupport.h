// CommandsTestSupport.h - Argument values, options objects and message capture for the commands tests.
#pragma once

#include "CommandBase_QDX.h"
#include "NullableTypes_QDX.h"
#include "QDXContract_QDX.h"
#include "QDXErrorManager_QDX.h"
#include "StandardTypes_QDX.h"
#include "WeakValue_QDX.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace QDXTesting
{

using Arguments = std::vector<std::shared_ptr<WeakValue>>;

inline std::shared_ptr<WeakValue> Int(int value)
{
    return QDXCommandsNamespace::IntType::CreateWeakValue(value);
}
inline std::shared_ptr<WeakValue> Double(double value)
{
    return QDXCommandsNamespace::DoubleType::CreateWeakValue(value);
}
inline std::shared_ptr<WeakValue> Text(const std::wstring& value)
{
    return QDXCommandsNamespace::WStringType::CreateWeakValue(value);
}
/// The script's undefined value.
inline std::shared_ptr<WeakValue> Undefined()
{
    return WeakValue::CreateNullWeakValue();
}

/// A "CommandOptions" value made by hand around a holder that the test keeps alive.
inline std::shared_ptr<WeakValue> OptionsValue(std::shared_ptr<CommandBase>& holder)
{
    void* data = &holder;
    return std::make_shared<WeakValue>(data, "CommandOptions", false);
}

/// The what() text of the exception of exactly type E that the call throws (of any standard type for
/// E = std::exception), or a note on what happened instead.
template <class E, class F> std::string MessageOf(F&& call)
{
    try
    {
        call();
    }
    catch (const std::exception& error)
    {
        if (!std::is_same<E, std::exception>::value && typeid(error) != typeid(E))
        {
            return std::string("<") + typeid(error).name() + " instead of " + typeid(E).name() + ": " +
                   error.what() + ">";
        }
        return error.what();
    }
    return "<no exception>";
}

/// Leaves the contract switch and the expected-failure manager as a test found them: off and idle.
class ProcessStateTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        QDXContractSetChecks(false);
        QDXErrorManager::InitializeQDXErrorManager();
        QDXErrorManager::IsExpectFailureCommand = false;
    }
};

} // namespace QDXTesting
