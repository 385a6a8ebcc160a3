// QDXServiceSetCollectionBaseTest.cpp - Service sets grouped by name, and the registries of named functions.
#include "QDXServiceSetCollectionBase_QDX.h"

#include "IQDXApplicationCoreServices_QDX.h"
#include "QDXContract_QDX.h"
#include "RecordingApplicationServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using QDXTesting::PrintedMessage;
using QDXTesting::RecordingApplicationScope;
using QDXTesting::RecordingApplicationServices;
using QDXTesting::TestServiceSetCollection;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

namespace
{

// Tests how service sets are registered and looked up by name, and how named functions are kept in
// two static registries. NamedServiceSet lets a set's name and type disagree, and collections hold
// such sets for typed queries. The registry tests share process-wide state, so their fixture saves
// the application getter and, after each test, restores it and clears the shared names. With
// checks on, replacing a function sends a notice to the application found through that getter, and
// several tests swap the getter to steer or break that path.
class NamedServiceSet : public IQDXServiceSet
{
public:
    explicit NamedServiceSet(std::string name) : _name(std::move(name)) {}

private:
    std::string GetServiceSetNameImpl() override { return _name; }

    std::string _name;
};

// The static name doubles as the key that a typed query for this class looks up. The constructor
// hands the same string to the base, so the set is found under its own type.
class OtherServices : public NamedServiceSet
{
public:
    OtherServices() : NamedServiceSet(ServiceSetName()) {}
    static std::string ServiceSetName() { return "OtherServices"; }
};

TEST(QDXServiceSetCollectionBase, QueryFindsASetOnlyUnderItsNameAndOfItsType)
{
    RecordingApplicationServices application;
    OtherServices other;
    TestServiceSetCollection collection;
    EXPECT_EQ(collection.QueryServiceSet<IQDXApplicationCoreServices>(), nullptr);
    collection.RegisterService(application);
    collection.RegisterService(other);
    EXPECT_EQ(collection.QueryServiceSet<IQDXApplicationCoreServices>(), &application);
    EXPECT_EQ(collection.QueryServiceSet<OtherServices>(), &other);

    NamedServiceSet impostor(IQDXApplicationCoreServices::ServiceSetName());
    TestServiceSetCollection impostorCollection(impostor);
    EXPECT_EQ(impostorCollection.QueryServiceSet<IQDXApplicationCoreServices>(), nullptr);
    EXPECT_EQ(impostorCollection.QueryServiceSet<OtherServices>(), nullptr);
}

// A set with two service-set bases: through the first the application services are a cross-cast away.
class TwoFacedServices : public NamedServiceSet, public RecordingApplicationServices
{
public:
    TwoFacedServices() : NamedServiceSet(IQDXApplicationCoreServices::ServiceSetName()) {}
};

TEST(QDXServiceSetCollectionBase, QueriesThatAlternateBetweenClassesAndBasesFindWhatACastFinds)
{
    TwoFacedServices twoFaced;
    IQDXApplicationCoreServices* const services = &twoFaced;
    // The casts pick the base through which each collection gets to know the object. From the
    // NamedServiceSet side, the application services are reachable only by a dynamic_cast across
    // to the sibling base; from the other side they are an ordinary base.
    TestServiceSetCollection throughName(static_cast<NamedServiceSet&>(twoFaced));
    TestServiceSetCollection throughServices(static_cast<RecordingApplicationServices&>(twoFaced));
    RecordingApplicationServices plain;
    TestServiceSetCollection plainCollection(plain);
    NamedServiceSet impostor(IQDXApplicationCoreServices::ServiceSetName());
    TestServiceSetCollection impostorCollection(impostor);

    // Consecutive queries meet objects of different classes, and the second round repeats them
    // after all have been seen. A lookup that remembered a cast result from one class or base and
    // applied it to the next would return a wrong or null pointer here.
    for (int round = 0; round < 2; ++round)
    {
        EXPECT_EQ(throughName.QueryServiceSet<IQDXApplicationCoreServices>(), services) << round;
        EXPECT_EQ(throughServices.QueryServiceSet<IQDXApplicationCoreServices>(), services) << round;
        EXPECT_EQ(throughName.QueryServiceSet<IQDXApplicationCoreServices>(), services) << round;
        EXPECT_EQ(impostorCollection.QueryServiceSet<IQDXApplicationCoreServices>(), nullptr) << round;
        EXPECT_EQ(impostorCollection.QueryServiceSet<IQDXApplicationCoreServices>(), nullptr) << round;
        EXPECT_EQ(plainCollection.QueryServiceSet<IQDXApplicationCoreServices>(), &plain) << round;
    }
}

TEST(QDXServiceSetCollectionBase, ASecondSetUnderATakenNameIsRejectedAndTheFirstStays)
{
    OtherServices first;
    OtherServices second;
    TestServiceSetCollection collection(first);
    // Registering the same object again is accepted, since only a different object under the taken
    // name counts as a duplicate.
    collection.RegisterService(first);
    EXPECT_THAT([&] { collection.RegisterService(second); },
                ThrowsMessage<std::logic_error>(StrEq("Attempted to register a duplicate service name.")));
    EXPECT_EQ(collection.QueryServiceSet<OtherServices>(), &first);
}

TEST(QDXServiceSetCollectionBase, RegisteringAnotherCollectionAddsEachOfItsSets)
{
    RecordingApplicationServices application;
    OtherServices other;
    TestServiceSetCollection source;
    source.RegisterService(application);
    source.RegisterService(other);

    // The target already holds other, the same object as in the source, so merging meets a known
    // name without a conflict. Merging a second time repeats this for both sets.
    TestServiceSetCollection target(other);
    target.RegisterServiceSetCollection(source);
    target.RegisterServiceSetCollection(source);
    EXPECT_EQ(target.QueryServiceSet<OtherServices>(), &other);
    EXPECT_EQ(target.QueryServiceSet<IQDXApplicationCoreServices>(), &application);

    // A different object under the same name makes the merge throw, and the set that was there
    // first remains. Whether application was added before the throw is left open by this test.
    OtherServices rival;
    TestServiceSetCollection conflicting(rival);
    EXPECT_THAT([&] { conflicting.RegisterServiceSetCollection(source); },
                ThrowsMessage<std::logic_error>(StrEq("Attempted to register a duplicate service name.")));
    EXPECT_EQ(conflicting.QueryServiceSet<OtherServices>(), &rival);
}

TEST(QDXServiceSetCollectionBase, QueriesGoThroughTheOverridableLookup)
{
    class ForwardingCollection : public QDXServiceSetCollectionBase
    {
    public:
        explicit ForwardingCollection(IQDXServiceSet& target) : _target(target) {}

    private:
        // The template QueryServiceSet is expected to hand the name to this virtual function, so a
        // collection that registers nothing can still answer. One name yields the target; any
        // other gives null.
        IQDXServiceSet* QueryServiceSetImpl(const std::string& name) const override
        {
            return name == OtherServices::ServiceSetName() ? &_target : nullptr;
        }

        IQDXServiceSet& _target;
    };
    OtherServices other;
    const ForwardingCollection collection(other);
    EXPECT_EQ(collection.QueryServiceSet<OtherServices>(), &other);
    EXPECT_EQ(collection.QueryServiceSet<IQDXApplicationCoreServices>(), nullptr);
}

// Registry entries cannot be removed; names used here are reset to null, which reads as absent.
class QDXServiceSetCollectionBaseRegistry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _applicationGetter =
            QDXServiceSetCollectionBase::GetServiceSetCollectionGetFunction("GetApplicationCollection");
    }

    void TearDown() override
    {
        // Checks go off first because the registrations below replace existing entries. With
        // checks on, they would be announced through whatever getter the test left behind, and
        // after the failing cases that would throw.
        QDXContractSetChecks(false);
        QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction("GetApplicationCollection",
                                                                             _applicationGetter);
        for (const char* name : {kGetterName, kOneArgName})
        {
            QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction(name, nullptr);
            QDXServiceSetCollectionBase::RegisterOneArgFunction(name, nullptr);
        }
    }

    static constexpr const char* kGetterName = "QDXTest.CollectionGetter";
    static constexpr const char* kOneArgName = "QDXTest.OneArg";

    static std::wstring Notice(const std::string& name)
    {
        // Widens the name one char at a time, which is right for the plain ASCII names used here.
        // Notice("QDXTest.OneArg") begins with "The 'QDXTest.OneArg' function entry". The full
        // text has to match the printed notice exactly.
        return L"The '" + std::wstring(name.begin(), name.end()) +
               L"' function entry in the QDXServiceSetCollection's map has been replaced with another "
               L"function.";
    }

private:
    QDXServiceSetCollectionBase::ServiceSetCollectionGetFunction _applicationGetter = nullptr;
};

// NoCollection and EmptyCollection have two uses: as getters they give the cases of a null
// collection and of one without sets, and as two different function addresses they show which
// registration is in force.
std::shared_ptr<QDXServiceSetCollectionBase> NoCollection()
{
    return nullptr;
}

std::shared_ptr<QDXServiceSetCollectionBase> EmptyCollection()
{
    return std::make_shared<TestServiceSetCollection>();
}

void StoreOne(void* target)
{
    *static_cast<int*>(target) = 1;
}

void StoreTwo(void* target)
{
    *static_cast<int*>(target) = 2;
}

TEST_F(QDXServiceSetCollectionBaseRegistry, FunctionsAreFoundByNameAndReplacedSilentlyWithChecksOff)
{
    RecordingApplicationScope application;
    EXPECT_EQ(QDXServiceSetCollectionBase::GetServiceSetCollectionGetFunction("QDXTest.Unregistered"),
              nullptr);
    EXPECT_EQ(QDXServiceSetCollectionBase::GetOneArgFunction("QDXTest.Unregistered"), nullptr);

    QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction(kGetterName, &NoCollection);
    QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction(kGetterName, &EmptyCollection);
    EXPECT_EQ(QDXServiceSetCollectionBase::GetServiceSetCollectionGetFunction(kGetterName), &EmptyCollection);

    QDXServiceSetCollectionBase::RegisterOneArgFunction(kOneArgName, &StoreOne);
    QDXServiceSetCollectionBase::RegisterOneArgFunction(kOneArgName, &StoreTwo);
    int stored = 0;
    QDXServiceSetCollectionBase::GetOneArgFunction(kOneArgName)(&stored);
    EXPECT_EQ(stored, 2);
    EXPECT_EQ(QDXServiceSetCollectionBase::GetOneArgFunction(kGetterName), nullptr)
        << "the registries are apart";

    EXPECT_EQ(application.services.printed, std::vector<PrintedMessage>{});
}

TEST_F(QDXServiceSetCollectionBaseRegistry, WithChecksOnAReplacementIsAnnouncedToTheApplication)
{
    // Entries are never removed, so only names no other test uses are registered for the first time.
    const std::string getterName = "QDXTest.AnnouncedCollectionGetter";
    const std::string oneArgName = "QDXTest.AnnouncedOneArg";
    RecordingApplicationScope application;
    QDXContractSetChecks(true);
    QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction(getterName, &NoCollection);
    QDXServiceSetCollectionBase::RegisterOneArgFunction(oneArgName, &StoreOne);
    EXPECT_EQ(application.services.printed, std::vector<PrintedMessage>{})
        << "first registrations are no news";

    QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction(getterName, &EmptyCollection);
    QDXServiceSetCollectionBase::RegisterOneArgFunction(oneArgName, &StoreTwo);
    EXPECT_EQ(application.services.printed,
              (std::vector<PrintedMessage>{{IQDXApplicationCoreServices::Message, Notice(getterName)},
                                           {IQDXApplicationCoreServices::Message, Notice(oneArgName)}}));
    EXPECT_EQ(QDXServiceSetCollectionBase::GetServiceSetCollectionGetFunction(getterName), &EmptyCollection);
    EXPECT_EQ(QDXServiceSetCollectionBase::GetOneArgFunction(oneArgName), &StoreTwo);
}

// A registered getter is a plain function without captured data, so the collection it returns has
// to sit in static storage. The returned reference lets the test fill and empty it.
std::shared_ptr<QDXServiceSetCollectionBase>& SecondApplicationCollection()
{
    static std::shared_ptr<QDXServiceSetCollectionBase> collection;
    return collection;
}

std::shared_ptr<QDXServiceSetCollectionBase> GetSecondApplicationCollection()
{
    return SecondApplicationCollection();
}

TEST_F(QDXServiceSetCollectionBaseRegistry, ReplacingTheApplicationGetterTellsTheOldApplication)
{
    RecordingApplicationScope first;
    RecordingApplicationServices second;
    SecondApplicationCollection() = std::make_shared<TestServiceSetCollection>(second);
    QDXContractSetChecks(true);
    // The notice about this swap goes to the first application, so the getter in force before the
    // replacement must be the one consulted; the second application has received nothing yet.
    QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction("GetApplicationCollection",
                                                                         &GetSecondApplicationCollection);
    EXPECT_EQ(first.services.printed, (std::vector<PrintedMessage>{{IQDXApplicationCoreServices::Message,
                                                                    Notice("GetApplicationCollection")}}));
    EXPECT_EQ(second.printed, std::vector<PrintedMessage>{});
    EXPECT_EQ(QDXServiceSetCollectionBase::GetServiceSetCollectionGetFunction("GetApplicationCollection"),
              &GetSecondApplicationCollection);

    // Registering the very same function again still counts as a replacement. This time the notice
    // reaches the second application, whose getter is now in force.
    QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction("GetApplicationCollection",
                                                                         &GetSecondApplicationCollection);
    EXPECT_EQ(second.printed, (std::vector<PrintedMessage>{{IQDXApplicationCoreServices::Message,
                                                            Notice("GetApplicationCollection")}}))
        << "the second getter is in force";
    // The static collection was built from a reference to the local second, so it is emptied
    // before that object goes away.
    SecondApplicationCollection().reset();
}

TEST_F(QDXServiceSetCollectionBaseRegistry, WithoutAReachableApplicationTheReplacementStillHappens)
{
    const std::vector<std::pair<const char*, QDXServiceSetCollectionBase::ServiceSetCollectionGetFunction>>
        applicationGetters = {{"no getter", nullptr},
                              {"no collection", &NoCollection},
                              {"no application services", &EmptyCollection}};
    for (const auto& [situation, getter] : applicationGetters)
    {
        // Checks are off while the getter and StoreOne are put in place, so the set-up sends no
        // notice. Resetting the entry to StoreOne in each round matters as well: the previous
        // round left StoreTwo there, and the comparison below would otherwise prove nothing.
        QDXContractSetChecks(false);
        QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction("GetApplicationCollection",
                                                                             getter);
        QDXServiceSetCollectionBase::RegisterOneArgFunction(kOneArgName, &StoreOne);
        QDXContractSetChecks(true);
        QDXServiceSetCollectionBase::RegisterOneArgFunction(kOneArgName, &StoreTwo);
        EXPECT_EQ(QDXServiceSetCollectionBase::GetOneArgFunction(kOneArgName), &StoreTwo)
            << "with " << situation;
    }
}

// Throws while showing the notice, the last step on the way to the application; FailingGetter
// below throws at the first one.
class FailingDisplay : public RecordingApplicationServices
{
private:
    void PrintMessageImpl(const std::wstring&) override { throw std::runtime_error("display failed"); }
};

std::shared_ptr<QDXServiceSetCollectionBase> FailingDisplayCollection()
{
    // Static, because the returned collection is built from a reference to display and outlives
    // this call. Each call makes a fresh collection around the same object.
    static FailingDisplay display;
    return std::make_shared<TestServiceSetCollection>(display);
}

std::shared_ptr<QDXServiceSetCollectionBase> FailingGetter()
{
    throw std::runtime_error("getter failed");
}

TEST_F(QDXServiceSetCollectionBaseRegistry, AFailingNoticeStillLeavesTheNewFunctionInForce)
{
    const std::vector<std::pair<QDXServiceSetCollectionBase::ServiceSetCollectionGetFunction, const char*>>
        failures = {{&FailingDisplayCollection, "display failed"}, {&FailingGetter, "getter failed"}};
    for (const auto& [applicationGetter, message] : failures)
    {
        // Checks must go off before the next getter is registered. In the second round the display
        // that throws is still in force, and a notice about a replacement made here would end the
        // test early.
        QDXContractSetChecks(false);
        QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction("GetApplicationCollection",
                                                                             applicationGetter);
        QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction(kGetterName, &NoCollection);
        QDXServiceSetCollectionBase::RegisterOneArgFunction(kOneArgName, &StoreOne);
        QDXContractSetChecks(true);
        EXPECT_THAT(
            [] {
                QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction(kGetterName,
                                                                                     &EmptyCollection);
            },
            ThrowsMessage<std::runtime_error>(StrEq(message)));
        EXPECT_THAT([] { QDXServiceSetCollectionBase::RegisterOneArgFunction(kOneArgName, &StoreTwo); },
                    ThrowsMessage<std::runtime_error>(StrEq(message)));
        // Although the registration threw, the new function must be in place, so a failing notice
        // may not prevent or undo the change. A caller that catches the exception must not assume
        // that the earlier function is still registered.
        EXPECT_EQ(QDXServiceSetCollectionBase::GetServiceSetCollectionGetFunction(kGetterName),
                  &EmptyCollection)
            << "when the " << message;
        EXPECT_EQ(QDXServiceSetCollectionBase::GetOneArgFunction(kOneArgName), &StoreTwo)
            << "when the " << message;
    }
}

} // namespace
