// AddCommand.cpp - Sample.add: two integer arguments and an integer return value.
#include "AddCommand.h"

#include <limits>
#include <stdexcept>
#include <utility>

Sample::AddCommand::AddCommand()
{
    RegisterReflectionInfo("add");
}

Sample::AddCommand::AddCommand(std::string name)
{
    RegisterReflectionInfo(std::move(name));
}

// The registrations every command makes in its constructor: its name and description, its
// properties, the return value, and the signatures that name the properties in argument order. A
// property named by its data member gets its type, its strong type and its accessors from the member.
void Sample::AddCommand::RegisterReflectionInfo(std::string name)
{
    RegisterCommandInfo(std::move(name), L"Adds two integers and returns their sum.");
    RegisterMember<&AddCommand::_a>("a", L"The first addend.", In, Required);
    RegisterMember<&AddCommand::_b>("b", L"The second addend.", In, Required);
    RegisterReturnMember<&AddCommand::_sum>(L"The sum of both addends.");

    // A command is built for every call: a list made in place is moved into the record, not copied.
    RegisterArgList({"a", "b"});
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
