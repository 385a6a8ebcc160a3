// GetterWithoutSetter.cpp - Must not compile: a getter named without its setter.
#include "CommandBase_QDX.h"

class Gauge : public CommandBase
{
public:
    Gauge() { RegisterMember<&Gauge::Level>("level", L"The level.", In, Required); }

    double Level() const { return _level; }

private:
    void RunImpl() override {}

    double _level = 0.0;
};

int main()
{
    Gauge gauge;
}
