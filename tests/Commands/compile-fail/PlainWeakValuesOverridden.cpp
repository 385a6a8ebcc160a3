// PlainWeakValuesOverridden.cpp - Must not compile: a type that promises plain weak values but reads
// them its own way.
#include "StrongTypeSingleton_QDX.h"

#include <memory>

class CelsiusType final : public QDXCommandsNamespace::StrongTypeSingleton<CelsiusType, double>
{
public:
    static constexpr bool IsESPrimitiveType = true;
    static constexpr const char* ClassWord = "Celsius";
    static constexpr bool CreatesPlainWeakValues = true;

private:
    friend QDXCommandsNamespace::StrongTypeSingleton<CelsiusType, double>;
    CelsiusType() : StrongTypeSingleton("Celsius", L"A temperature.") {}
    bool GetFromUndefinedImpl(double& value) const override
    {
        value = 0.0;
        return true;
    }
    bool GetImpl(const WeakValue& value, double& out) const override
    {
        return GetImplBaseAlgorithm(value, out);
    }
    static std::shared_ptr<CelsiusType> _instance;
};

int main()
{
    CelsiusType::GetInstance();
}
