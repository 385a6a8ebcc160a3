// ConversionStrategyRegistrationTest.cpp - Entering conversion strategies in the registry and their module.
#include "ModuleFixture.h"

#include "ConversionStrategy_QDX.h"
#include "StrongTypeBase_QDX.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace ModulesTest
{
namespace
{

using QDXCommandsNamespace::StrongTypeBase;

/// A strategy that only names its types. The registry never forgets an entry, so the strategies the
/// tests enter live as long as the process and use type names of their own.
class NamingStrategy : public ConversionStrategy<int>
{
public:
    NamingStrategy(std::string to, std::string from) : _to(std::move(to)), _from(std::move(from)) {}

private:
    // Hands out a reference to a member, so the name stays valid only while the strategy itself
    // lives.
    const std::string& GetToTypeNameImpl(bool& flag) const override
    {
        // The out-parameter is written on every call, so a caller never reads it unset.
        flag = false;
        return _to;
    }
    const std::string& GetFromTypeNameImpl() const override { return _from; }
    // No conversion is run in these tests, which compare only addresses and look-ups, so null
    // pointers and a ConvertImpl that reports false are enough.
    void* GetConversionFunctionPointerPrimitiveImpl() const override { return nullptr; }
    void* GetConversionFunctionPointerNonPrimitiveImpl() const override { return nullptr; }
    bool ConvertImpl(const WeakValue&, int&) const override { return false; }

    std::string _to;
    std::string _from;
};

// Copies the module's list so that a whole sequence, order included, can be compared at once.
// Elements compare by address, so two strategies with equal type names still count as different.
std::vector<const ConversionStrategyBase*> StrategiesOf(const QDXStrongModule& module)
{
    return {module.ConversionStrategiesBegin(), module.ConversionStrategiesEnd()};
}

TEST(StrongTypeBase, AddConversionStrategyEntersTheRegistryAndTheModuleOnce)
{
    const ModuleStateCheck check;
    // The first two strategies carry the same names on purpose: only their addresses tell which
    // one the registry kept.
    static const NamingStrategy first("ModulesTestDouble", "ModulesTestInt");
    static const NamingStrategy second("ModulesTestDouble", "ModulesTestInt");
    static const NamingStrategy reverse("ModulesTestInt", "ModulesTestDouble");
    QDXStrongModule module("ModulesTestRoot", L"", "", &InitializeNothing, nullptr);
    QDXStrongModule other("ModulesTestOther", L"", "", &InitializeNothing, nullptr);

    // The target type comes first and the source second, while the registry's message names the
    // source first: this pair appears below as ModulesTestInt_To_ModulesTestDouble.
    StrongTypeBase::AddConversionStrategy("ModulesTestDouble", "ModulesTestInt", &first, module);
    EXPECT_EQ(StrongTypeBase::Lookup("ModulesTestDouble", "ModulesTestInt"), &first);
    EXPECT_EQ(StrategiesOf(module), (std::vector<const ConversionStrategyBase*>{&first}));

    // The same pair again is rejected, whichever module brings it; nothing changes.
    EXPECT_EQ(MessageOf<std::logic_error>(
                  [&] {
                      StrongTypeBase::AddConversionStrategy("ModulesTestDouble", "ModulesTestInt", &second,
                                                            other);
                  }),
              "Attempted to add a conversion strategy with the same from and to types "
              "(ModulesTestInt_To_ModulesTestDouble) as a previously added conversion strategy.");
    EXPECT_EQ(StrongTypeBase::Lookup("ModulesTestDouble", "ModulesTestInt"), &first);
    // An empty list here shows that the duplicate is refused before the module receives the
    // pointer.
    EXPECT_TRUE(StrategiesOf(other).empty());
    EXPECT_EQ(StrategiesOf(module), (std::vector<const ConversionStrategyBase*>{&first}));

    // The reversed pair is another key; the module keeps registration order.
    StrongTypeBase::AddConversionStrategy("ModulesTestInt", "ModulesTestDouble", &reverse, module);
    EXPECT_EQ(StrongTypeBase::Lookup("ModulesTestInt", "ModulesTestDouble"), &reverse);
    EXPECT_EQ(StrategiesOf(module), (std::vector<const ConversionStrategyBase*>{&first, &reverse}));
}

TEST(QDXStrongModule, RegisterOfAStrategyAppendsItWithoutEnteringTheRegistry)
{
    const ModuleStateCheck check;
    // A local object is enough here, because the registry never receives its pointer. It is
    // declared before the module and so outlives the module's list.
    const NamingStrategy strategy("ModulesTestNeverRegisteredTo", "ModulesTestNeverRegisteredFrom");
    QDXStrongModule module("ModulesTestRoot", L"", "", &InitializeNothing, nullptr);
    module.Register(&strategy);
    // The module does not look for duplicates itself, so the same pointer is listed twice.
    module.Register(&strategy);
    EXPECT_EQ(StrategiesOf(module), (std::vector<const ConversionStrategyBase*>{&strategy, &strategy}));
    // Looking up an unknown pair gives null instead of throwing.
    EXPECT_EQ(StrongTypeBase::Lookup("ModulesTestNeverRegisteredTo", "ModulesTestNeverRegisteredFrom"),
              nullptr);
}

} // namespace
} // namespace ModulesTest
