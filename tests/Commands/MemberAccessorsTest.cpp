// MemberAccessorsTest.cpp - The accessors generated for a data member or a getter and setter, above all the
// exported pair.
#include "MemberAccessors_QDX.h"

#include "CommandBase_QDX.h"
#include "CommandsTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace
{

using QDXCommandsNamespace::MemberAccessors;
using QDXTesting::MessageOf;

// Exercises the static accessors that MemberAccessors generates from a data member or from a
// getter and setter pair. Set and Get take the command itself, while the Primitive and Object
// forms take the address of the shared_ptr that holds it. One command class supplies the members
// and the pair, and a second one serves as a command of the wrong class. Good holders must reach
// the value, and null, empty or mismatched ones must raise an exception.
class Holder : public CommandBase
{
public:
    int count = 0;
    std::wstring label;

    const std::wstring& Title() const { return _title; }
    // The added brackets prove that a value went through the setter: storing "a" directly would
    // read back without them.
    void SetTitle(const std::wstring& title) noexcept { _title = L"<" + title + L">"; }

private:
    void RunImpl() override {}
    std::uint64_t SizeOfImpl() const override { return sizeof(Holder); }

    std::wstring _title;
};

class Other : public CommandBase
{
    void RunImpl() override {}
    std::uint64_t SizeOfImpl() const override { return sizeof(Other); }
};

using Count = MemberAccessors<&Holder::count>;
using Label = MemberAccessors<&Holder::label>;
using Title = MemberAccessors<&Holder::Title, &Holder::SetTitle>;

// The getter returns a const reference, yet the value type is plain std::wstring, without the
// reference and const.
static_assert(std::is_same<Count::ValueType, int>::value &&
                  std::is_same<Title::ValueType, std::wstring>::value,
              "the value type comes from the member or from the getter's result");

TEST(MemberAccessors, ReachTheMemberThroughTheCommandAndThroughItsHolder)
{
    std::shared_ptr<CommandBase> holder = std::make_shared<Holder>();
    Count::Set(holder.get(), 4);
    EXPECT_EQ(Count::Get(holder.get()), 4);
    Count::SetPrimitive(&holder, 5);
    EXPECT_EQ(Count::GetPrimitive(&holder), 5);
    Label::SetObject(&holder, L"six");
    // GetObjectCopy returns a heap object that the caller owns, hence the unique_ptr. The copy and
    // the member itself are then checked separately.
    const std::unique_ptr<std::wstring> copy(Label::GetObjectCopy(&holder));
    EXPECT_EQ(*copy, L"six");
    EXPECT_EQ(static_cast<Holder&>(*holder).label, L"six");
}

TEST(MemberAccessors, ReachAGetterAndSetterPairInEveryForm)
{
    std::shared_ptr<CommandBase> holder = std::make_shared<Holder>();
    Title::Set(holder.get(), L"a");
    EXPECT_EQ(Title::Get(holder.get()), L"<a>");
    Title::SetPrimitive(&holder, L"b");
    EXPECT_EQ(Title::GetPrimitive(&holder), L"<b>");
    Title::SetObject(&holder, L"c");
    const std::unique_ptr<std::wstring> copy(Title::GetObjectCopy(&holder));
    EXPECT_EQ(*copy, L"<c>");
}

// The script binding passes holders unchecked: an empty one or one of another command class must be
// reported, not followed.
TEST(MemberAccessors, ExportedAccessorsRejectAHolderWithoutACommandOfTheirClass)
{
    std::shared_ptr<CommandBase> empty;
    std::shared_ptr<CommandBase> other = std::make_shared<Other>();
    const std::string message = "A property accessor was called without a command of its class.";
    // The cast gives the null entry the same type as the other two; without it the element type of
    // the braced list could not be deduced.
    for (std::shared_ptr<CommandBase>* holder :
         {static_cast<std::shared_ptr<CommandBase>*>(nullptr), &empty, &other})
    {
        EXPECT_EQ(MessageOf<std::runtime_error>([&] { Count::SetPrimitive(holder, 1); }), message);
        EXPECT_EQ(MessageOf<std::runtime_error>([&] { Count::GetPrimitive(holder); }), message);
        EXPECT_EQ(MessageOf<std::runtime_error>([&] { Label::SetObject(holder, L"x"); }), message);
        // The delete is reached only if the accessor returns instead of throwing, which keeps a
        // failing run from leaking the copy.
        EXPECT_EQ(MessageOf<std::runtime_error>([&] { delete Label::GetObjectCopy(holder); }), message);
        EXPECT_EQ(MessageOf<std::runtime_error>([&] { Title::SetObject(holder, L"x"); }), message);
        EXPECT_EQ(MessageOf<std::runtime_error>([&] { delete Title::GetObjectCopy(holder); }), message);
    }
}

} // namespace
