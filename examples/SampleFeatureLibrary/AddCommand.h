// AddCommand.h - Sample.add: two integer arguments and an integer return value.
#pragma once

#include "CommandBase_QDX.h"

#include <string>

namespace Sample
{

/// The smallest complete command: two required properties, one signature and a return value.
/// Scripts call it as Sample.add(2, 3).
class AddCommand : public CommandBase
{
public:
    AddCommand();
    /// The same command under another extension name, for a host that needs many alike.
    explicit AddCommand(std::string name);

    /// The body, also callable without a command; throws std::overflow_error when the sum does not
    /// fit in an int.
    static int Sum(int a, int b);

private:
    void RegisterReflectionInfo(std::string name);
    void RunImpl() override;

    int _a = 0;
    int _b = 0;
    int _sum = 0;
};

} // namespace Sample
