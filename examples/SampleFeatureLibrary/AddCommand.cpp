// AddCommand.cpp - Sample.add: two integer arguments and an integer return value.
#include "AddCommand.h"

#include "MemberAccessors.h"
#include "StandardTypes_QDX.h"

#include <limits>
#include <stdexcept>
#include <utility>

using QDXCommandsNamespace::IntType;

Sample::AddCommand::AddCommand()
{
    RegisterReflectionInfo("add");
}

Sample::AddCommand::AddCommand(std::string name)
{
    RegisterReflectionInfo(std::move(name));
}

// The registrations every command makes in its constructor: its name and description, its
// properties, the return value, and the signatures that name the properties in argument order.
void Sample::AddCommand::RegisterReflectionInfo(std::string name)
{
    using A = MemberAccessors<AddCommand, int, &AddCommand::_a>;
    using B = MemberAccessors<AddCommand, int, &AddCommand::_b>;
    using Result = MemberAccessors<AddCommand, int, &AddCommand::_sum>;

    RegisterCommandInfo(std::move(name), L"Adds two integers and returns their sum.");
    RegisterProperty<int, IntType>("a", L"The first addend.", EMPTY_DETAILED_DESCRIPTION, In, Required,
                                   &A::Set, &A::Get, &A::SetByValue, &A::GetByValue);
    RegisterProperty<int, IntType>("b", L"The second addend.", EMPTY_DETAILED_DESCRIPTION, In, Required,
                                   &B::Set, &B::Get, &B::SetByValue, &B::GetByValue);
    RegisterReturnValue<int, IntType>(L"The sum of both addends.", EMPTY_DETAILED_DESCRIPTION, &Result::Set,
                                      &Result::Get, &Result::SetByValue, &Result::GetByValue);

    // A command is built for every call: a list made in place is moved into the record, not copied.
    RegisterArgList(ArgumentList{"a", "b"}, nullptr);
}

void Sample::AddCommand::RunImpl()
{
    _sum = Sum(_a, _b);
}

int Sample::AddCommand::Sum(int a, int b)
{
    if ((b > 0 && a > std::numeric_limits<int>::max() - b) ||
        (b < 0 && a < std::numeric_limits<int>::min() - b))
    {
        throw std::overflow_error("The sum of a and b does not fit in an integer.");
    }
    return a + b;
}
