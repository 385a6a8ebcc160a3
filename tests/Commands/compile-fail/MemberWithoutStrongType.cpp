// MemberWithoutStrongType.cpp - Must not compile: no strong type is known for a float member.
#include "CommandBase_QDX.h"

class Gauge : public CommandBase
{
public:
    Gauge() { RegisterMember<&Gauge::_level>("level", L"The level.", In, Required); }

private:
    void RunImpl() override {}

    float _level = 0.0f;
};

int main()
{
    Gauge gauge;
}
