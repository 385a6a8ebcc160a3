// ExportedPairOfNoForm.cpp - Must not compile: exported accessors of neither the primitive nor the object
// form.
#include "CommandBase_QDX.h"
#include "StandardTypes_QDX.h"

class Gauge : public CommandBase
{
public:
    Gauge()
    {
        RegisterProperty<int, QDXCommandsNamespace::IntType>(
            "level", L"The level.", EMPTY_DETAILED_DESCRIPTION, In, Required, &Set, &Get, &Set, &Get);
    }

private:
    static void Set(CommandBase*, const int&) {}
    static int Get(const CommandBase*) { return 0; }
    void RunImpl() override {}
};

int main()
{
    Gauge gauge;
}
