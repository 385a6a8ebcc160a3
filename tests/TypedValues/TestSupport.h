// TestSupport.h - Helpers of the typed-value tests: a minimal strong type, message capture, contract switch.
#pragma once

#include "QDXContract_QDX.h"
#include "StrongTypeBase_QDX.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace TypedValuesTest
{

/// A strong type of int written directly on StrongTypeBase, so that the base can be tested alone.
class MinimalStrongType : public QDXCommandsNamespace::StrongTypeBase
{
public:
    explicit MinimalStrongType(const std::string& name, bool nullsOnDelete = true)
        : StrongTypeBase(name), _nullsOnDelete(nullsOnDelete)
    {
    }

    using StrongTypeBase::AddNameNesting;

    QDXCommandsNamespace::StrongTypeMethodManager methods;
    QDXCommandsNamespace::StrongTypePropertyManager properties;
    mutable int deletions = 0;
    mutable std::string lastMethod;
    mutable std::size_t lastArgumentCount = 0;

private:
    void DeleteImpl(void*& data) const override
    {
        delete static_cast<int*>(data);
        ++deletions;
        if (_nullsOnDelete)
        {
            data = nullptr;
        }
    }
    void* DuplicateImpl(void* data) const override { return new int(*static_cast<int*>(data)); }
    std::wstring GetDescriptionImpl() const override { return L"minimal"; }
    std::uint64_t SizeOfImpl() const override { return sizeof(int); }
    const QDXCommandsNamespace::StrongTypeMethodManager& GetMethodManagerImpl() const override
    {
        return methods;
    }
    void RegisterPropertiesWithImpl(const QDXCommandsNamespace::IPropertyRegisterHelper&,
                                    const std::shared_ptr<const WeakValue>&) const override
    {
    }
    void GetPropertyNamesAndDescriptionImpl(const std::shared_ptr<const WeakValue>&,
                                            std::vector<std::string>&,
                                            std::vector<std::wstring>&) const override
    {
    }
    QDXCommandsNamespace::StrongTypePropertyBase GetStrongTypePropertyImpl(const std::string& propertyName,
                                                                           const void*) const override
    {
        return properties.Get(propertyName);
    }
    std::shared_ptr<WeakValue>
    RunMethodImpl(void*, const std::string& methodName,
                  const std::vector<std::shared_ptr<WeakValue>>& arguments) const override
    {
        lastMethod = methodName;
        lastArgumentCount = arguments.size();
        return WeakValue::CreateNullWeakValue();
    }

    bool _nullsOnDelete;
};

/// An owning weak value of a new heap int under the given type name.
inline std::shared_ptr<WeakValue> MakeIntValue(const std::string& typeName, int value)
{
    void* data = new int(value);
    return std::make_shared<WeakValue>(data, typeName, true);
}

/// The what() text of the exception of type E that the call throws, or a note that it threw none.
template <class E, class Call> std::string MessageOf(Call call)
{
    try
    {
        call();
    }
    catch (const E& error)
    {
        return error.what();
    }
    return "<no exception>";
}

/// Sets the contract switch for one scope and restores the earlier state.
class ScopedContractChecks
{
public:
    explicit ScopedContractChecks(bool checksOn) : _previous(QDXContractChecksOn)
    {
        QDXContractSetChecks(checksOn);
    }
    ~ScopedContractChecks() { QDXContractSetChecks(_previous); }
    ScopedContractChecks(const ScopedContractChecks&) = delete;
    ScopedContractChecks& operator=(const ScopedContractChecks&) = delete;

private:
    bool _previous;
};

} // namespace TypedValuesTest
