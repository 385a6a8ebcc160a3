// ConversionStrategyRegistration_QDX.cpp - Entering a conversion strategy in the registry and its module.
#include "QDXStrongModule_QDX.h"
#include "StrongTypeBase_QDX.h"

#include <stdexcept>

namespace QDXCommandsNamespace
{

// The registry decides first: a pair of types already present throws, and the module is then never
// told of the strategy. Reversing the two steps would leave a rejected strategy registered with
// the module.
void StrongTypeBase::AddConversionStrategy(const std::string& toTypeName, const std::string& fromTypeName,
                                           const ConversionStrategyBase* strategy, QDXStrongModule& module)
{
    std::string key;
    // Direction matters to the callee's argument order: target type first, source type second.
    BuildKey(toTypeName, fromTypeName, key);
    if (!InsertConversionStrategy(key, strategy))
    {
        throw std::logic_error("Attempted to add a conversion strategy with the same from and to types (" +
                               key + ") as a previously added conversion strategy.");
    }
    module.Register(strategy);
}

} // namespace QDXCommandsNamespace
