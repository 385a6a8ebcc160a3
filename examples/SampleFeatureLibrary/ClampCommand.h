// ClampCommand.h - Sample.clamp: a command that reports what it changed as warnings.
#pragma once

#include "CommandBase_QDX.h"

namespace Sample
{

/// Warnings logged with LogWarningMessage while the body runs reach the application as one warning
/// message when the run ends, whether the body succeeds or fails.
class ClampCommand : public CommandBase
{
public:
    ClampCommand();

private:
    void RegisterReflectionInfo();
    void RunImpl() override;

    double _value = 0.0;
    double _minimum = 0.0;
    double _maximum = 0.0;
    double _result = 0.0;
};

} // namespace Sample
