// RecordingApplicationServices.h - Application services that record what they receive, and scoped getters.
#pragma once

#include "IQDXApplicationCoreServices_QDX.h"
#include "QDXContract_QDX.h"
#include "QDXServiceSetCollectionBase_QDX.h"
#include "QuietApplicationServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace QDXTesting
{

struct PrintedMessage
{
    IQDXApplicationCoreServices::MessageType type;
    std::wstring text;

    bool operator==(const PrintedMessage& other) const { return type == other.type && text == other.text; }
};

struct ExtensionInfoCall
{
    std::vector<std::wstring> namePath;
    std::vector<std::wstring> arguments;
    std::wstring description;

    bool operator==(const ExtensionInfoCall& other) const
    {
        return namePath == other.namePath && arguments == other.arguments && description == other.description;
    }
};

struct ObjectInfoCall
{
    std::vector<std::wstring> namePath;
    std::wstring description;

    bool operator==(const ObjectInfoCall& other) const
    {
        return namePath == other.namePath && description == other.description;
    }
};

inline void PrintTo(const PrintedMessage& message, std::ostream* os)
{
    *os << "{type " << static_cast<int>(message.type) << ", " << ::testing::PrintToString(message.text)
        << "}";
}

inline void PrintTo(const ExtensionInfoCall& call, std::ostream* os)
{
    *os << "{namePath " << ::testing::PrintToString(call.namePath) << ", arguments "
        << ::testing::PrintToString(call.arguments) << ", description "
        << ::testing::PrintToString(call.description) << "}";
}

inline void PrintTo(const ObjectInfoCall& call, std::ostream* os)
{
    *os << "{namePath " << ::testing::PrintToString(call.namePath) << ", description "
        << ::testing::PrintToString(call.description) << "}";
}

/// Records every printed message with its type, and every extension-info and object-info call, in
/// call order. Every other operation keeps the library's default; the eight setters do nothing.
class RecordingApplicationServices : public QuietApplicationServices
{
public:
    std::vector<PrintedMessage> printed;
    std::vector<ExtensionInfoCall> extensionInfos;
    std::vector<ObjectInfoCall> objectInfos;

private:
    void PrintMessageImpl(const std::wstring& text) override { printed.push_back({Message, text}); }
    void PrintWarningMessageImpl(const std::wstring& text) override { printed.push_back({Warning, text}); }
    void PrintErrorMessageImpl(const std::wstring& text) override { printed.push_back({Error, text}); }

    void AddExtensionInfoImpl(const std::vector<std::wstring>& namePath,
                              const std::vector<std::wstring>& arguments,
                              const std::wstring& description) override
    {
        extensionInfos.push_back({namePath, arguments, description});
    }

    void AddObjectInfoImpl(const std::vector<std::wstring>& namePath,
                           const std::wstring& description) override
    {
        objectInfos.push_back({namePath, description});
    }
};

/// A collection of whatever service sets a test hands it; the sets must outlive it.
class TestServiceSetCollection : public QDXServiceSetCollectionBase
{
public:
    TestServiceSetCollection() = default;
    explicit TestServiceSetCollection(IQDXServiceSet& serviceSet) { RegisterService(serviceSet); }

    using QDXServiceSetCollectionBase::RegisterService;
    using QDXServiceSetCollectionBase::RegisterServiceSetCollection;
};

struct ApplicationCollectionName
{
    static constexpr const char* value = "GetApplicationCollection";
};

struct ActiveDocumentCollectionName
{
    static constexpr const char* value = "GetActiveDocumentCollection";
};

struct ActiveViewCollectionName
{
    static constexpr const char* value = "GetActiveViewCollection";
};

/// Asks ScopedCollectionGetter to register no getter at all.
struct NoGetter
{
};

/// Makes the getter registered under Name::value return the given collection (which may be empty)
/// while the scope lives, then puts the previous getter back. Both registrations happen with
/// contract checks off, so the scope itself never prints the registry's replacement notice.
template <class Name> class ScopedCollectionGetter
{
public:
    explicit ScopedCollectionGetter(std::shared_ptr<QDXServiceSetCollectionBase> collection)
        : _previousGetter(QDXServiceSetCollectionBase::GetServiceSetCollectionGetFunction(Name::value)),
          _previousCollection(Current())
    {
        Current() = std::move(collection);
        RegisterQuietly(&Get);
    }

    explicit ScopedCollectionGetter(NoGetter)
        : _previousGetter(QDXServiceSetCollectionBase::GetServiceSetCollectionGetFunction(Name::value)),
          _previousCollection(Current())
    {
        RegisterQuietly(nullptr);
    }

    ~ScopedCollectionGetter()
    {
        RegisterQuietly(_previousGetter);
        Current() = std::move(_previousCollection);
    }

    ScopedCollectionGetter(const ScopedCollectionGetter&) = delete;
    ScopedCollectionGetter& operator=(const ScopedCollectionGetter&) = delete;

    static std::shared_ptr<QDXServiceSetCollectionBase> Get() { return Current(); }

private:
    static std::shared_ptr<QDXServiceSetCollectionBase>& Current()
    {
        static std::shared_ptr<QDXServiceSetCollectionBase> current;
        return current;
    }

    static void RegisterQuietly(QDXServiceSetCollectionBase::ServiceSetCollectionGetFunction getter)
    {
        const bool checksOn = QDXContractChecksOn;
        QDXContractSetChecks(false);
        QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction(Name::value, getter);
        QDXContractSetChecks(checksOn);
    }

    QDXServiceSetCollectionBase::ServiceSetCollectionGetFunction _previousGetter;
    std::shared_ptr<QDXServiceSetCollectionBase> _previousCollection;
};

/// Recording application services reachable under "GetApplicationCollection" while the scope lives:
///
///     QDXTesting::RecordingApplicationScope application;
///     ... run the code under test ...
///     EXPECT_EQ(application.services.printed, (std::vector<QDXTesting::PrintedMessage>{{...}}));
///
/// More service sets can be added to Collection(); they must outlive the scope.
class RecordingApplicationScope
{
public:
    RecordingApplicationScope()
        : _collection(std::make_shared<TestServiceSetCollection>(services)), _getter(_collection)
    {
    }

    RecordingApplicationServices services;

    TestServiceSetCollection& Collection() { return *_collection; }

private:
    std::shared_ptr<TestServiceSetCollection> _collection;
    ScopedCollectionGetter<ApplicationCollectionName> _getter;
};

} // namespace QDXTesting
