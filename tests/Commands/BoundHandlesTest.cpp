// BoundHandlesTest.cpp - The property handles a record hands out, bound to its command.
#include "CommandsTestSupport.h"

#include "CommandBase_QDX.h"
#include "ReflectionInfo_QDX.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using namespace QDXTesting;
using QDXCommandsNamespace::IntType;

/// Count int properties "v0", "v1", ... and an int return value, each kept in a member of its own.
template <std::size_t Count> class WideCommand : public CommandBase
{
public:
    WideCommand()
    {
        RegisterCommandInfo("wide", L"Holds many values.");
        // The sequence 0 to Count-1 becomes a template parameter pack, so each property gets a
        // setter and a getter compiled for its own index.
        RegisterAll(std::make_index_sequence<Count>());
        // The return value shares element 0 with "v0": what a handle writes to v0 comes back
        // through the return value's handle, which CheckHandles relies on.
        RegisterReturnValue<int, IntType>(
            L"The first value.", EMPTY_DETAILED_DESCRIPTION,
            [](CommandBase* c, const int& v) { Of(c)._values[0] = v; },
            [](const CommandBase* c) { return Of(c)._values[0]; }, nullptr, nullptr);
        RegisterArgList({}, nullptr);
    }

private:
    static WideCommand& Of(CommandBase* c) { return *static_cast<WideCommand*>(c); }
    static const WideCommand& Of(const CommandBase* c) { return *static_cast<const WideCommand*>(c); }
    template <std::size_t Index> static void Set(CommandBase* c, const int& v) { Of(c)._values[Index] = v; }
    template <std::size_t Index> static int Get(const CommandBase* c) { return Of(c)._values[Index]; }
    template <std::size_t... Index> void RegisterAll(std::index_sequence<Index...>)
    {
        (RegisterProperty<int, IntType>("v" + std::to_string(Index), L"A value.", EMPTY_DETAILED_DESCRIPTION,
                                        In, Optional, &Set<Index>, &Get<Index>, nullptr, nullptr),
         ...);
    }
    void RunImpl() override {}
    std::uint64_t SizeOfImpl() const override { return sizeof(WideCommand); }

    // The braces set every element to zero, the value an untouched command must still show.
    std::array<int, Count> _values{};
};

// The result starts at -1, a value no test stores, so a failed extraction also fails the caller's
// comparison. A null value stops the && before it is dereferenced.
int ValueOf(const PropertyBase& handle)
{
    std::shared_ptr<WeakValue> value;
    handle.GetInto(value);
    int result = -1;
    EXPECT_TRUE(value && IntType::Extract(*value, result)) << "for " << handle.GetName();
    return result;
}

/// Every handle writes and reads the member of its own property in its own command, and stays usable
/// after the command is gone.
template <std::size_t Count> void CheckHandles()
{
    // Declared outside the inner block so that the handles outlive both commands.
    std::vector<PropertyBase> kept;
    {
        WideCommand<Count> command;
        WideCommand<Count> other;
        const PropertyManager& properties = command.GetReflectionInfo().GetProperties();
        ASSERT_EQ(properties.GetSize(), static_cast<int>(Count));
        for (std::size_t index = 0; index < Count; ++index)
        {
            const std::string name = "v" + std::to_string(index);
            PropertyBase handle = properties.Find(name)->second;
            // The numbers tell the members apart: v0 gets 1, v7 gets 71, v11 gets 111. None is 0,
            // so a written member never looks like an untouched one.
            EXPECT_TRUE(handle.SetFrom(*Int(static_cast<int>(index) * 10 + 1))) << "for " << name;
            std::shared_ptr<WeakValue> value;
            // The value is read through the command's record by name, not through the handle that
            // wrote it, so a handle bound to a wrong member cannot confirm itself.
            command.GetReflectionInfo().GetPropertyValue(name, value);
            int stored = -1;
            ASSERT_TRUE(IntType::Extract(*value, stored));
            EXPECT_EQ(stored, static_cast<int>(index) * 10 + 1) << "for " << name << " of " << Count;
            EXPECT_EQ(ValueOf(other.GetReflectionInfo().GetProperties().Find(name)->second), 0)
                << "for " << name << " of " << Count;
            kept.push_back(handle);
        }
        const QDXCommandsNamespace::Nullable<PropertyBase> returned =
            command.GetReflectionInfo().GetReturnValueProperty();
        ASSERT_NE(returned.TryGet(), nullptr);
        EXPECT_EQ(ValueOf(*returned.TryGet()), 1) << "of " << Count;
        kept.push_back(*returned.TryGet());
    }
    // Both commands are destroyed by now. Copying the handles and clearing the first vector runs
    // their copying and destruction without a command; after that only names are asked for, as no
    // member is left to read.
    std::vector<PropertyBase> copies = kept;
    kept.clear();
    EXPECT_EQ(copies.front().GetName(), "v0");
    EXPECT_EQ(copies.back().GetName(), "returnValue");
}

TEST(BoundHandles, EveryHandleServesItsOwnCommandsMemberAndOutlivesTheCommand)
{
    CheckHandles<1>();
    CheckHandles<7>();
    CheckHandles<8>();
    CheckHandles<12>();
}

} // namespace
