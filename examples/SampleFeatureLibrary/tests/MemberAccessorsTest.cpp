// MemberAccessorsTest.cpp - The accessors a property in a data member gets, above all the exported pair.
#include "MemberAccessors.h"

#include "SampleFixture.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace
{

using SampleTesting::MessageOf;

// Exercises the static accessors that MemberAccessors provides for a data member of a command,
// with an int and a wide string member as samples. Get and Set take the bare command pointer,
// while SetByValue, GetByValue, SetObject and GetObjectCopy take the address of the shared_ptr
// holding the command. The first test writes and reads back through both routes; the second passes
// holders that must be refused with one fixed message.
class Holder : public CommandBase
{
public:
    int count = 0;
    std::wstring label;

private:
    void RunImpl() override {}
    std::uint64_t SizeOfImpl() const override { return sizeof(Holder); }
};

class Other : public CommandBase
{
    void RunImpl() override {}
    std::uint64_t SizeOfImpl() const override { return sizeof(Other); }
};

using Count = Sample::MemberAccessors<Holder, int, &Holder::count>;
using Label = Sample::MemberAccessors<Holder, std::wstring, &Holder::label>;

TEST(MemberAccessors, ReachTheMemberThroughTheCommandAndThroughItsHolder)
{
    // Declared as a pointer to the base class because the accessors take the address of a
    // shared_ptr<CommandBase>.
    std::shared_ptr<CommandBase> holder = std::make_shared<Holder>();
    Count::Set(holder.get(), 4);
    EXPECT_EQ(Count::Get(holder.get()), 4);
    Count::SetByValue(&holder, 5);
    EXPECT_EQ(Count::GetByValue(&holder), 5);
    Label::SetObject(&holder, L"six");
    // The copy comes back as a raw pointer that the caller must delete, so a unique_ptr takes it
    // over.
    const std::unique_ptr<std::wstring> copy(Label::GetObjectCopy(&holder));
    EXPECT_EQ(*copy, L"six");
    EXPECT_EQ(static_cast<Holder&>(*holder).label, L"six");
}

// The script binding passes holders unchecked: an empty one or one of another command class must be
// reported, not followed.
TEST(MemberAccessors, ExportedAccessorsRejectAHolderWithoutACommandOfTheirClass)
{
    std::shared_ptr<CommandBase> empty;
    std::shared_ptr<CommandBase> other = std::make_shared<Other>();
    const std::string message = "A property accessor was called without a command of its class.";
    // No holder at all, a holder without a command, and a command of another class. The cast gives
    // the list one element type.
    for (std::shared_ptr<CommandBase>* holder :
         {static_cast<std::shared_ptr<CommandBase>*>(nullptr), &empty, &other})
    {
        EXPECT_EQ(MessageOf<std::runtime_error>([&] { Count::SetByValue(holder, 1); }), message);
        EXPECT_EQ(MessageOf<std::runtime_error>([&] { Count::GetByValue(holder); }), message);
        EXPECT_EQ(MessageOf<std::runtime_error>([&] { Label::SetObject(holder, L"x"); }), message);
        EXPECT_EQ(MessageOf<std::runtime_error>([&] { delete Label::GetObjectCopy(holder); }), message);
    }
}

} // namespace
