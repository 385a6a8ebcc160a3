// ReloadFeature.cpp - A small feature library, built twice with other code but the same texts, so that a
// test loads, uses and unloads one build and then loads the other.
#include "CommandBase_QDX.h"
#include "QDXStrongModule_QDX.h"
#include "StandardTypes_QDX.h"

#include <cstdint>
#include <memory>

namespace
{

#if QDX_RELOAD_VERSION == 2
// The second build has one function more, ahead of the command's code.
__attribute__((noinline)) int Product(int a, int b)
{
    return a * b;
}
#endif

class Combine : public CommandBase
{
public:
    Combine()
    {
        RegisterCommandInfo("combine", L"Combines two numbers.");
        RegisterMember<&Combine::_a>("a", L"The first number.", In, Required);
        RegisterMember<&Combine::_b>("b", L"The second number.", In, Required);
        RegisterReturnMember<&Combine::_result>(L"The combination.");
        RegisterArgList(ArgumentList{"a", "b"}, nullptr);
    }

private:
    void RunImpl() override
    {
#if QDX_RELOAD_VERSION == 2
        _result = Product(_a, _b);
#else
        _result = _a + _b;
#endif
    }
    std::uint64_t SizeOfImpl() const override
    {
        return sizeof(Combine);
    }

    int _a = 0;
    int _b = 0;
    int _result = 0;
};

std::shared_ptr<CommandBase> CreateCombine()
{
    return std::make_shared<Combine>();
}

void InitializeReload(QDXStrongModule& module)
{
    module.Register(Combine(), &CreateCombine);
}

// Destroyed when the library is unloaded, and with it what it registered.
QDXStrongModule reloadModule("Reload", L"A feature library built twice.", "Reload", &InitializeReload,
                             nullptr);

} // namespace

extern "C" __attribute__((visibility("default"))) void QDXReloadInitialize()
{
    reloadModule.Initialize();
}
