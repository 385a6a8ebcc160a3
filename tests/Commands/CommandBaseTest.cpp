// CommandBaseTest.cpp - The run protocol, registration and services of the command base.
#include "CommandBase_QDX.h"

#include "CommandsTestSupport.h"
#include "FixtureCommand.h"
#include "IQDXApplicationCoreServices_QDX.h"
#include "IQDXDocumentServices_QDX.h"
#include "IQDXViewServices_QDX.h"
#include "QDXErrorManager_QDX.h"
#include "QDXServiceSetCollectionBase_QDX.h"
#include "RecordingApplicationServices.h"
#include "StrongTypeSingleton_QDX.h"
#include "VRMError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace QDXTesting;
using namespace QDXCommandsNamespace;

using Printed = std::vector<PrintedMessage>;
// Short names for the kinds of printed message, which the expected lists below repeat.
const auto MessageType = IQDXApplicationCoreServices::Message;
const auto WarningType = IQDXApplicationCoreServices::Warning;
const auto ErrorType = IQDXApplicationCoreServices::Error;

// Compared whole, as the text of the thrown exception and, widened, as the printed error. The name
// in parentheses is that of the command that ran.
const char* const ChangeInBehavior =
    "CHANGE IN BEHAVIOR - POSSIBLE IMPROVEMENT. This command (fixture), that used to fail, is now "
    "successful. If "
    "this is confirmed to be an improvement, please update the FunctionTests\\InputData\\...\\*.js file.";
const wchar_t* const Suppressed =
    L"EXPECTED FAILURE - A throw from \"fixture\" command has been suppressed by a "
    L"preceding App.expectFailure command";

/// Announces an expected failure for the next command, as the host's expect-failure command would
/// after its own report has been consumed.
void Announce(const std::vector<std::wstring>& messages, QDXErrorManager::TrapType trapType)
{
    QDXErrorManager::RegisterMessages(messages, trapType);
    // Registering raises this flag, which the announcing command's own end-of-run report would
    // consume. No command announces here, so it is cleared by hand; left raised, it would be spent
    // on the run under test, which would then go unjudged.
    QDXErrorManager::IsExpectFailureCommand = false;
}

// A type of its own lets a test tell the original exception, rethrown, from a new runtime_error
// with the same text.
struct BodyError : std::runtime_error
{
    BodyError() : std::runtime_error("boom") {}
};

void WarnTwice(FixtureCommand& self)
{
    self.LogWarningMessage(L"A");
    self.LogWarningMessage(L"B");
}

// The warning comes before the throw, so a test can see whether a failed run still prints what it
// gathered.
void WarnAndThrow(FixtureCommand& self)
{
    self.LogWarningMessage(L"W");
    throw BodyError();
}

// Each call makes a fresh command, so warnings of one run cannot show up in the next. A null body
// counts as a body that succeeds.
std::string RunFixture(const std::function<void(FixtureCommand&)>& body)
{
    FixtureCommand command;
    command.body = body;
    return MessageOf<std::exception>([&] { command.Run(nullptr); });
}

class CommandBaseRun : public ProcessStateTest
{
};

TEST_F(CommandBaseRun, WarningsOfASuccessfulBodyArePrintedOnceAsOneMessage)
{
    RecordingApplicationScope application;
    EXPECT_EQ(RunFixture(&WarnTwice), "<no exception>");
    EXPECT_EQ(application.services.printed, (Printed{{WarningType, L"A\nB"}}));

    // The recording grows over all runs in the scope; clearing it leaves only what the second run
    // prints.
    application.services.printed.clear();
    EXPECT_EQ(RunFixture(nullptr), "<no exception>");
    EXPECT_EQ(application.services.printed, Printed{}) << "no warnings print nothing";
}

TEST_F(CommandBaseRun, ASuccessEndsAPendingTrap)
{
    RecordingApplicationScope application;
    // ETRAP accepts a success in silence where EFAIL would turn it into an error, but the success
    // still uses up the announcement. The second run therefore fails with "boom" although that
    // text had been announced.
    Announce({L"boom"}, QDXErrorManager::ETRAP);
    EXPECT_EQ(RunFixture(nullptr), "<no exception>");
    EXPECT_EQ(RunFixture(&WarnAndThrow), "boom") << "the announcement covered one command";
    EXPECT_EQ(application.services.printed, (Printed{{WarningType, L"W"}}));
}

TEST_F(CommandBaseRun, AnExpectedFailureIsSwallowedAndTheWarningsArePrintedOnce)
{
    RecordingApplicationScope application;
    // The announced "b o\no\tm" fits the thrown "boom": blanks, line feeds and tabs do not count
    // in the comparison.
    Announce({L"b o\no\tm"}, QDXErrorManager::EFAIL);
    EXPECT_EQ(RunFixture(&WarnAndThrow), "<no exception>");
    // The order matters: the failure is judged and its suppression reported first, and the
    // warnings follow.
    EXPECT_EQ(application.services.printed, (Printed{{MessageType, Suppressed}, {WarningType, L"W"}}));
}

// The failure text is judged widened byte by byte: 0xE9 becomes U+FFE9, neither U+00E9 (a code-page
// conversion) nor a sign-extended value.
TEST_F(CommandBaseRun, TheFailureTextIsJudgedWidenedByteByByte)
{
    const auto throwAccented = [](FixtureCommand&) { throw std::runtime_error("caf\xE9"); };
    struct Case
    {
        std::wstring announced;
        std::string outcome;
    };
    // The first row announces the widened form, so the failure is swallowed. The second announces
    // what a code-page conversion would give; that does not fit, and the exception comes out with
    // its byte 0xE9 intact.
    const std::vector<Case> cases = {
        {std::wstring(L"caf") + wchar_t(0xFFE9), "<no exception>"},
        {std::wstring(L"caf") + wchar_t(0x00E9), "caf\xE9"},
    };
    for (const Case& c : cases)
    {
        Announce({c.announced}, QDXErrorManager::EFAIL);
        // The last announced character is shown as a hexadecimal number, because the two rows
        // differ in nothing else.
        EXPECT_EQ(RunFixture(throwAccented), c.outcome)
            << "announced U+" << std::hex << static_cast<unsigned>(c.announced.back());
    }
}

TEST_F(CommandBaseRun, AnUnexpectedFailureIsRethrownUnchangedAfterTheWarnings)
{
    RecordingApplicationScope application;
    Announce({L"another message"}, QDXErrorManager::EFAIL);
    FixtureCommand command;
    command.body = &WarnAndThrow;
    // Asking for BodyError and not just std::runtime_error proves that the exception keeps its
    // type on the way out.
    EXPECT_THROW(command.Run(nullptr), BodyError);
    EXPECT_EQ(application.services.printed, (Printed{{WarningType, L"W"}}));

    application.services.printed.clear();
    EXPECT_THROW(command.Run(nullptr), BodyError) << "without any announcement";
    // Printing does not empty the command's list of warnings. The same object runs twice here, so
    // the second run adds its W to the first and prints both as one message.
    EXPECT_EQ(application.services.printed, (Printed{{WarningType, L"W\nW"}}))
        << "warnings gather over the command's life";
}

TEST_F(CommandBaseRun, AnUnexpectedSuccessPrintsTheWarningsTwice)
{
    RecordingApplicationScope application;
    Announce({L"boom"}, QDXErrorManager::EFAIL);
    FixtureCommand command;
    command.body = [](FixtureCommand& self) { self.LogWarningMessage(L"W"); };
    // Under EFAIL a body that succeeds makes Run throw a runtime_error of its own.
    EXPECT_EQ(MessageOf<std::runtime_error>([&] { command.Run(nullptr); }), ChangeInBehavior);
    // The copy supplies iterators for widening the text character by character, which is enough
    // because it is plain ASCII.
    const std::string text = ChangeInBehavior;
    // The warnings appear once before the error and once more after it. The repetition is part of
    // the expected behaviour, so a change that prints them a single time breaks this test.
    EXPECT_EQ(application.services.printed, (Printed{{WarningType, L"W"},
                                                     {ErrorType, std::wstring(text.begin(), text.end())},
                                                     {WarningType, L"W"}}));
    // With the announcement of "boom" still pending this failure would be swallowed; that it comes
    // out shows the unexpected success has spent it.
    EXPECT_EQ(RunFixture(&WarnAndThrow), "boom") << "the manager was reset";
}

TEST_F(CommandBaseRun, AHostErrorPassesWithoutJudgementAndLeavesTheAnnouncementPending)
{
    RecordingApplicationScope application;
    // The last run of this test shows that "boom" is accepted under "*". A host error put to the
    // same judgement could be swallowed too, so its coming through means that it was not judged.
    Announce({L"*"}, QDXErrorManager::EFAIL);
    // The error is thrown as a pointer, which no handler for std::exception catches. That is why
    // this test has its own try block instead of using RunFixture.
    VRMError* const thrown = new VRMError(L"host");
    FixtureCommand command;
    command.body = [thrown](FixtureCommand& self)
    {
        self.LogWarningMessage(L"W");
        throw thrown;
    };
    try
    {
        command.Run(nullptr);
        ADD_FAILURE() << "no exception";
    }
    catch (VRMError* error)
    {
        // The same object must arrive, not a copy. The command does not free it, so the handler
        // that finally catches the pointer owns it and deletes it.
        EXPECT_EQ(error, thrown);
        delete error;
    }
    // Skipping the judgement does not skip the warnings: they are printed for a host error as
    // well.
    EXPECT_EQ(application.services.printed, (Printed{{WarningType, L"W"}}));

    application.services.printed.clear();
    // The announcement outlived the host error, so it is this next failure that gets judged and
    // suppressed.
    EXPECT_EQ(RunFixture(&WarnAndThrow), "<no exception>");
    EXPECT_EQ(application.services.printed, (Printed{{MessageType, Suppressed}, {WarningType, L"W"}}));
}

TEST_F(CommandBaseRun, TheAnnouncingCommandArmsTheNextOne)
{
    RecordingApplicationScope application;
    // Here the body itself registers the messages and leaves the flag raised. The end of this run
    // consumes the flag, so its success is not reported as unexpected and the announcement waits
    // for the next command.
    EXPECT_EQ(RunFixture([](FixtureCommand&)
                         { QDXErrorManager::RegisterMessages({L"boom"}, QDXErrorManager::EFAIL); }),
              "<no exception>");
    EXPECT_EQ(application.services.printed, Printed{});
    EXPECT_EQ(RunFixture(&WarnAndThrow), "<no exception>");
    EXPECT_EQ(application.services.printed, (Printed{{MessageType, Suppressed}, {WarningType, L"W"}}));
}

TEST_F(CommandBaseRun, WithoutApplicationNothingIsPrintedAndJudgingGoesOn)
{
    // The test is about a process without an application, so it stops at once if a getter is
    // already registered.
    ASSERT_EQ(QDXServiceSetCollectionBase::GetServiceSetCollectionGetFunction("GetApplicationCollection"),
              nullptr);
    EXPECT_EQ(RunFixture(&WarnTwice), "<no exception>");
    EXPECT_EQ(RunFixture(&WarnAndThrow), "boom");
    Announce({L"boom"}, QDXErrorManager::EFAIL);
    EXPECT_EQ(RunFixture(&WarnAndThrow), "<no exception>");
    Announce({L"boom"}, QDXErrorManager::EFAIL);
    // The changed behaviour still surfaces as an exception, although there is no application to
    // print the error to.
    EXPECT_EQ(RunFixture(nullptr), ChangeInBehavior);

    // A getter that finds no collection behaves the same.
    ScopedCollectionGetter<ApplicationCollectionName> noCollection(nullptr);
    EXPECT_EQ(RunFixture(&WarnAndThrow), "boom");
}

// Without warnings to print, the application is reached for the judgement of an announcement alone.
TEST_F(CommandBaseRun, AnAnnouncementIsJudgedThroughTheApplicationWithoutWarnings)
{
    // The table needs iterators to widen the text for the printed error.
    const std::string changed = ChangeInBehavior;
    struct Case
    {
        const char* what;
        QDXErrorManager::TrapType trapType;
        std::function<void(FixtureCommand&)> body;
        std::string outcome;
        Printed printed;
    };
    // The rows cover the two kinds of trap on a success and the suppressed failure. None of the
    // bodies warns, so everything printed comes from the judgement itself.
    const std::vector<Case> cases = {
        {"a success under EFAIL",
         QDXErrorManager::EFAIL,
         nullptr,
         ChangeInBehavior,
         {{ErrorType, std::wstring(changed.begin(), changed.end())}}},
        {"a success under ETRAP", QDXErrorManager::ETRAP, nullptr, "<no exception>", {}},
        {"the announced failure",
         QDXErrorManager::EFAIL,
         [](FixtureCommand&) { throw BodyError(); },
         "<no exception>",
         {{MessageType, Suppressed}}},
    };
    for (const Case& c : cases)
    {
        // Each row gets its own scope, so that nothing recorded for one row counts for another.
        RecordingApplicationScope application;
        Announce({L"boom"}, c.trapType);
        EXPECT_EQ(RunFixture(c.body), c.outcome) << c.what;
        EXPECT_EQ(application.services.printed, c.printed) << c.what;
    }
}

// Each getter call hands out a new collection, around the first services and then the second.
RecordingApplicationServices* handedOut[2] = {nullptr, nullptr};
// The getter is registered as a plain function, which cannot capture anything, so its counter and
// its services live at namespace scope and each test sets them first.
int getterCalls = 0;

std::shared_ptr<QDXServiceSetCollectionBase> AlternatingCollection()
{
    // The parity of the count picks the services: call 0 wraps the first, call 1 the second, call
    // 2 the first again. Both pointers must be set before the getter is called, as they are
    // dereferenced here.
    return std::make_shared<TestServiceSetCollection>(*handedOut[getterCalls++ % 2]);
}

// The body asks for the application again, which makes the command drop the first collection: the
// run still reports to the application it obtained before the body.
TEST_F(CommandBaseRun, TheRunReportsToTheApplicationObtainedBeforeTheBody)
{
    RecordingApplicationServices first;
    RecordingApplicationServices second;
    handedOut[0] = &first;
    handedOut[1] = &second;
    // Starting from zero gives the first services to the run's own request and the second to the
    // request made by the body.
    getterCalls = 0;
    // The scope puts the previous getter back at its end.
    ScopedCollectionGetter<ApplicationCollectionName> getter(nullptr);
    QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction("GetApplicationCollection",
                                                                         &AlternatingCollection);
    const auto askAgainAndWarn = [&](FixtureCommand& self)
    {
        // This is the second getter call of the run, so the body sees the other application while
        // the run keeps reporting to the first.
        EXPECT_EQ(self.GetApplication(), &second);
        self.LogWarningMessage(L"W");
    };
    EXPECT_EQ(RunFixture(askAgainAndWarn), "<no exception>");
    // One call comes from the run before the body and one from the body. The report at the end
    // must not ask again, or the count would be 3.
    EXPECT_EQ(getterCalls, 2);
    EXPECT_EQ(first.printed, (Printed{{WarningType, L"W"}}));
    EXPECT_EQ(second.printed, Printed{});

    Announce({L"boom"}, QDXErrorManager::EFAIL);
    getterCalls = 0;
    const auto askAgainWarnAndFail = [&](FixtureCommand& self)
    {
        askAgainAndWarn(self);
        throw BodyError();
    };
    EXPECT_EQ(RunFixture(askAgainWarnAndFail), "<no exception>");
    // The recording was not cleared in between: the first entry belongs to the successful run, the
    // other two to the suppressed failure.
    EXPECT_EQ(first.printed, (Printed{{WarningType, L"W"}, {MessageType, Suppressed}, {WarningType, L"W"}}));
    EXPECT_EQ(second.printed, Printed{});
}

// Throws where a getter would normally return a collection, to make the run fail before its body
// starts.
std::shared_ptr<QDXServiceSetCollectionBase> FailingCollection()
{
    throw std::runtime_error("no collection");
}

// The collection is obtained under the run's handler and before the body, as the body may rely on it.
TEST_F(CommandBaseRun, AGetterThatThrowsFailsTheRunBeforeTheBody)
{
    // The scope puts the previous getter back at its end.
    ScopedCollectionGetter<ApplicationCollectionName> getter(nullptr);
    QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction("GetApplicationCollection",
                                                                         &FailingCollection);
    bool ran = false;
    const auto body = [&ran](FixtureCommand&) { ran = true; };
    EXPECT_EQ(RunFixture(body), "no collection");
    // The getter's own text is announced. The failure is swallowed only if the getter is called
    // inside the part of the run that judges exceptions; called earlier, it would escape.
    Announce({L"no collection"}, QDXErrorManager::EFAIL);
    EXPECT_EQ(RunFixture(body), "<no exception>") << "judged like a failure of the body";
    // The variable is never reset, so this covers both runs: even the suppressed failure did not
    // let the body start.
    EXPECT_FALSE(ran);
}

TEST_F(CommandBaseRun, AGetterRegisteredBetweenRunsIsUsedByTheNextRun)
{
    RecordingApplicationScope outer;
    EXPECT_EQ(RunFixture(&WarnTwice), "<no exception>");
    {
        // The inner scope takes over the getter for this block only, and the outer one is back in
        // force after it.
        RecordingApplicationScope inner;
        EXPECT_EQ(RunFixture(&WarnTwice), "<no exception>");
        EXPECT_EQ(inner.services.printed, (Printed{{WarningType, L"A\nB"}}));
    }
    EXPECT_EQ(RunFixture(&WarnTwice), "<no exception>");
    // The outer application hears the first and the third run, the inner one only the second. A
    // getter remembered from the first run would send all three here.
    EXPECT_EQ(outer.services.printed, (Printed{{WarningType, L"A\nB"}, {WarningType, L"A\nB"}}));
}

// Registers no name and does not override SizeOfImpl, so it serves both for the refusal to run and
// for the size that is not implemented.
class NamelessCommand : public CommandBase
{
public:
    bool ran = false;

private:
    void RunImpl() override { ran = true; }
};

TEST_F(CommandBaseRun, ACommandWithoutNameDoesNotRun)
{
    RecordingApplicationScope application;
    NamelessCommand command;
    // Logged before the run, so that the empty recording below proves that the refusal prints no
    // warnings either.
    command.LogWarningMessage(L"W");
    // The comparison is exact, including the two blanks after the first sentence.
    EXPECT_EQ(
        MessageOf<std::logic_error>([&] { command.Run(nullptr); }),
        "No command name registered in this reflection info.  Make sure your strong command has a call to "
        "RegisterReflectionInfo in the constructor");
    EXPECT_FALSE(command.ran);
    EXPECT_EQ(application.services.printed, Printed{});
}

class CommandBaseServices : public ProcessStateTest
{
};

TEST_F(CommandBaseServices, PrintMessageNeedsTheApplicationOnlyWhileChecksAreOn)
{
    {
        RecordingApplicationScope application;
        FixtureCommand command;
        command.PrintMessage(L"hello");
        // An empty text is not passed on: the recording holds "hello" alone.
        command.PrintMessage(L"");
        EXPECT_EQ(application.services.printed, (Printed{{MessageType, L"hello"}}));
    }
    FixtureCommand command;
    // The scope above has ended, so there is no application. While checks are off the message is
    // dropped without an error.
    EXPECT_EQ(MessageOf<std::exception>([&] { command.PrintMessage(L"dropped"); }), "<no exception>");
    // With checks on, the same call on the same command becomes a logic_error that names the
    // missing application.
    QDXContractSetChecks(true);
    EXPECT_EQ(MessageOf<std::logic_error>([&] { command.PrintMessage(L"dropped"); }),
              "NULL IQDXApplicationCoreServices * pApplication");
}

/// Registers a getter under a name for the scope and puts the previous one back.
class ScopedGetter
{
public:
    // The previous getter is looked up in the initializer list, before the body registers the new
    // one. In the other order the destructor would put the new getter back.
    ScopedGetter(const char* name, QDXServiceSetCollectionBase::ServiceSetCollectionGetFunction getter)
        : _name(name), _previous(QDXServiceSetCollectionBase::GetServiceSetCollectionGetFunction(name))
    {
        QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction(_name, getter);
    }
    // The previous getter may be null, which again means that none is registered. Scopes for the
    // same name must end in the reverse order of their start, or an older getter stays behind.
    ~ScopedGetter()
    {
        QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction(_name, _previous);
    }

private:
    std::string _name;
    QDXServiceSetCollectionBase::ServiceSetCollectionGetFunction _previous;
};

// Each call hands out a new collection around the same service set and remembers it.
IQDXServiceSet* servedSet = nullptr;
// A weak pointer watches the collection without keeping it alive, so expired() tells whether the
// command has let go of it.
std::weak_ptr<QDXServiceSetCollectionBase> lastServed;

std::shared_ptr<QDXServiceSetCollectionBase> FreshCollection()
{
    // The service set is dereferenced on each call, so a test sets servedSet before anything can
    // ask for a collection, and the set itself stays in the test.
    auto collection = std::make_shared<TestServiceSetCollection>(*servedSet);
    lastServed = collection;
    return collection;
}

TEST_F(CommandBaseServices, TheApplicationCollectionLivesWithTheCommand)
{
    RecordingApplicationServices services;
    servedSet = &services;
    const ScopedGetter getter("GetApplicationCollection", &FreshCollection);
    // Held by pointer so that the test can destroy the command while it still watches the
    // collection.
    auto command = std::make_unique<FixtureCommand>();
    EXPECT_EQ(command->GetApplication(), &services);
    // A copy is needed, because the next getter call overwrites lastServed with the newer
    // collection.
    const std::weak_ptr<QDXServiceSetCollectionBase> first = lastServed;
    EXPECT_FALSE(first.expired());
    EXPECT_EQ(command->GetApplication(), &services);
    // The command keeps one application collection at a time. A service set owned by its
    // collection would therefore die with the next GetApplication call; here the services belong
    // to the test and survive.
    EXPECT_TRUE(first.expired()) << "the next call replaces the collection";
    const std::weak_ptr<QDXServiceSetCollectionBase> second = lastServed;
    command.reset();
    // The last collection had no owner but the command, so it goes when the command does.
    EXPECT_TRUE(second.expired());
}

TEST_F(CommandBaseServices, TheDocumentCollectionIsHeldOnlyDuringTheCall)
{
    IQDXDocumentServices documents;
    servedSet = &documents;
    FixtureCommand command;
    // No getter is registered at this point, and the command answers with null instead of
    // throwing.
    EXPECT_EQ(command.GetActiveDocument(), nullptr);
    EXPECT_EQ(command.GetActiveView(), nullptr);
    const ScopedGetter getter("GetActiveDocumentCollection", &FreshCollection);
    EXPECT_EQ(command.GetActiveDocument(), &documents);
    // The pointer just returned is still valid only because the document services live in the
    // test; the collection that led to them is already gone.
    EXPECT_TRUE(lastServed.expired());
    // A getter registered for documents does not answer for the application's collection name.
    EXPECT_EQ(command.GetApplication(), nullptr) << "documents are no application";
}

TEST_F(CommandBaseServices, AnApplicationOfAnotherTypeIsNotFound)
{
    // The collection answers to the application's name with a set of another type.
    struct Misnamed : IQDXDocumentServices
    {
        // A search by name alone would find this set and hand out document services as an
        // application. The null result below shows that the type is checked as well.
        std::string GetServiceSetNameImpl() override { return IQDXApplicationCoreServices::ServiceSetName(); }
    } misnamed;
    ScopedCollectionGetter<ApplicationCollectionName> getter(
        std::make_shared<TestServiceSetCollection>(misnamed));
    FixtureCommand command;
    EXPECT_EQ(command.GetApplication(), nullptr);
}

// ---- Registration

class ProbeCommand : public CommandBase
{
public:
    // Only name and description are registered here. The tests add properties themselves, through
    // base functions that the using declarations make callable from outside.
    ProbeCommand() { RegisterCommandInfo("probe", L"A probe."); }

    using CommandBase::RegisterEnumeratedPropertyValues;
    using CommandBase::RegisterProperty;
    using CommandBase::RegisterReturnValue;

    int number = 0;
    double ratio = 0.0;
    std::wstring text;

private:
    void RunImpl() override {}
};

// Accessors in the shape for object types: the value is passed by reference and returned as a
// pointer. They do nothing, as only their signatures matter to the registration.
template <class T> void ObjectSet(std::shared_ptr<CommandBase>*, const T&) {}
template <class T> T* ObjectGet(const std::shared_ptr<CommandBase>*)
{
    return nullptr;
}
// The shape for primitive types, with the value passed and returned by value.
template <class T> void PrimitiveSet(std::shared_ptr<CommandBase>*, T) {}
template <class T> T PrimitiveGet(const std::shared_ptr<CommandBase>*)
{
    return T();
}

// Inner accessors that merely satisfy the registration's signature, for tests that never look at a
// stored value.
template <class T> void Ignore(CommandBase*, const T&) {}
template <class T> T Default(const CommandBase*)
{
    return T();
}

TEST(CommandBase, ExportedAccessorsOfTheWrongKindAreRejected)
{
    ProbeCommand command;
    struct Case
    {
        std::function<void()> call;
        std::string message;
    };
    // Each row pairs a type with accessors of the other kind. The property rows pass only a setter
    // or only a getter, so a single wrong accessor is enough for a refusal. The messages are
    // compared exactly, with the two blanks before "of" in those about the return value.
    const std::vector<Case> cases = {
        {[&]
         {
             command.RegisterReturnValue<double, DoubleType>(L"", L"", &Ignore<double>, &Default<double>,
                                                             &ObjectSet<double>, &ObjectGet<double>);
         },
         "You have incorrectly defined the return property  of strong command (probe) as a non-primitive "
         "type."},
        {[&]
         {
             command.RegisterReturnValue<std::wstring, WStringType>(
                 L"", L"", &Ignore<std::wstring>, &Default<std::wstring>, &PrimitiveSet<std::wstring>,
                 &PrimitiveGet<std::wstring>);
         },
         "You have incorrectly defined the return property  of strong command (probe) as a primitive type."},
        {[&]
         {
             command.RegisterProperty<int, IntType>("number", L"", L"", CommandBase::In,
                                                    CommandBase::Required, &Ignore<int>, &Default<int>,
                                                    &ObjectSet<int>, nullptr);
         },
         "You have incorrectly defined the property number of strong command (probe) as a non-primitive "
         "type."},
        {[&]
         {
             command.RegisterProperty<std::wstring, WStringType>(
                 "text", L"", L"", CommandBase::In, CommandBase::Required, &Ignore<std::wstring>,
                 &Default<std::wstring>, nullptr, &PrimitiveGet<std::wstring>);
         },
         "You have incorrectly defined the property text of strong command (probe) as a primitive type."},
    };
    for (std::size_t index = 0; index < cases.size(); ++index)
    {
        EXPECT_EQ(MessageOf<std::logic_error>(cases[index].call), cases[index].message)
            << "for case " << index;
    }
    // All four refusals hit the same command, and none may leave a half-registered entry behind.
    EXPECT_EQ(command.GetReflectionInfo().GetProperties().GetSize(), 0);
    EXPECT_FALSE(command.GetReflectionInfo().ReturnValueSpecified());

    command.RegisterReturnValue<std::wstring, WStringType>(L"Text.", L"", &Ignore<std::wstring>,
                                                           &Default<std::wstring>, &ObjectSet<std::wstring>,
                                                           &ObjectGet<std::wstring>);
    // The record keeps the exported getter as an untyped function pointer, so the expected one
    // goes through the same cast.
    EXPECT_EQ(command.GetReflectionInfo().GetReturnValueGetterFunctionPointer(),
              reinterpret_cast<QDXFunctionPointer>(&ObjectGet<std::wstring>));
    // The new return value has another type and another kind of accessor, so a registration that
    // updated only part of the old entry would show in the type name or in the getter.
    command.RegisterReturnValue<double, DoubleType>(L"Ratio.", L"", &Ignore<double>, &Default<double>,
                                                    &PrimitiveSet<double>, &PrimitiveGet<double>);
    EXPECT_EQ(command.GetReflectionInfo().GetReturnValueTypeName(), "double")
        << "a second return value replaces";
    EXPECT_EQ(command.GetReflectionInfo().GetReturnValueGetterFunctionPointer(),
              reinterpret_cast<QDXFunctionPointer>(&PrimitiveGet<double>));
}

// Every standard and nullable type registers without exported accessors and round-trips a value.
template <class T, class S> struct Kind
{
    using Value = T;
    using Strong = S;
};

// There is no general definition, so a type without a sample of its own fails to link instead of
// being tested with a default. The samples differ from the value-initialised ones (7 and not 0,
// "w" and not empty), which exposes a lost write.
template <class T> T Sample();
template <> bool Sample<bool>()
{
    return true;
}
template <> int Sample<int>()
{
    return 7;
}
template <> double Sample<double>()
{
    return 2.5;
}
template <> std::wstring Sample<std::wstring>()
{
    return L"w";
}
template <> std::uint64_t Sample<std::uint64_t>()
{
    return 255u;
}

template <class T> bool Same(const T& a, const T& b)
{
    return a == b;
}
// Chosen over the general overload for nullable values because it is the more specialised one. The
// two sides must agree in what GetValue returns and then in the values, which both start
// value-initialised.
template <class T> bool Same(const Nullable<T>& a, const Nullable<T>& b)
{
    T x{}, y{};
    return a.GetValue(x) == b.GetValue(y) && x == y;
}

// A class template stands in front of Sample because function templates cannot be partially
// specialised, and the nullable types need exactly that.
template <class T> struct Samples
{
    static T Get() { return Sample<T>(); }
};
template <class T> struct Samples<Nullable<T>>
{
    static Nullable<T> Get()
    {
        // The nullable sample wraps the sample of its base type, so Nullable<int> holds 7.
        Nullable<T> value;
        value = Sample<T>();
        return value;
    }
};

template <class K> class HolderCommand : public CommandBase
{
public:
    using T = typename K::Value;
    using S = typename K::Strong;

    HolderCommand()
    {
        RegisterCommandInfo("holder", L"Holds one value.");
        RegisterProperty<T, S>(
            "value", L"The value.", EMPTY_DETAILED_DESCRIPTION, InOut, Optional,
            [](CommandBase* c, const T& v) { static_cast<HolderCommand*>(c)->value = v; },
            [](const CommandBase* c) { return static_cast<const HolderCommand*>(c)->value; }, nullptr,
            nullptr);
        // Property and return value use the same member, so a value set through the property can
        // be read back as the return value.
        RegisterReturnValue<T, S>(
            L"The value again.", EMPTY_DETAILED_DESCRIPTION,
            [](CommandBase* c, const T& v) { static_cast<HolderCommand*>(c)->value = v; },
            [](const CommandBase* c) { return static_cast<const HolderCommand*>(c)->value; }, nullptr,
            nullptr);
    }

    T value{};

private:
    void RunImpl() override {}
};

template <class K> class CommandBaseStandardTypes : public ::testing::Test
{
};

using StandardKinds =
    ::testing::Types<Kind<bool, BoolType>, Kind<int, IntType>, Kind<double, DoubleType>,
                     Kind<std::wstring, WStringType>, Kind<std::uint64_t, UIntPtrType>,
                     Kind<Nullable<bool>, NullableBoolType>, Kind<Nullable<int>, NullableIntType>,
                     Kind<Nullable<double>, NullableDoubleType>,
                     Kind<Nullable<std::wstring>, NullableWStringType>>;
// Each case is named after its strong type's class word: names are made during static initialisation,
// when a statically linked library may not have set up its own state yet.
struct StrongTypeNames
{
    template <class K> static std::string GetName(int) { return K::Strong::ClassWord; }
};
TYPED_TEST_SUITE(CommandBaseStandardTypes, StandardKinds, StrongTypeNames);

TYPED_TEST(CommandBaseStandardTypes, RegisterWithoutExportedAccessors)
{
    using T = typename TypeParam::Value;
    using S = typename TypeParam::Strong;
    HolderCommand<TypeParam> command;
    // The holder registers a single property, so the first entry is the one wanted.
    PropertyBase& property = command.GetReflectionInfo().GetProperties().Begin()->second;
    EXPECT_EQ(property.GetTypeName(), S::GetName());
    EXPECT_EQ(property.IsESPrimitive(), S::GetInstance().IsESPrimitive());
    // Null accessors given at registration stay null in the record.
    EXPECT_EQ(property.GetGetterFunctionPointer(), nullptr);
    EXPECT_EQ(property.GetSetterFunctionPointer(), nullptr);
    EXPECT_EQ(command.GetReflectionInfo().GetReturnValueTypeName(), S::GetName());
    EXPECT_EQ(command.GetReflectionInfo().GetReturnValueIsPrimitiveESType(),
              S::GetInstance().IsESPrimitive());

    const T sample = Samples<T>::Get();
    // The round trip for int: 7 is wrapped as a weak value, the property's setter stores it in the
    // command, and the return value's getter wraps it again for Extract to read.
    EXPECT_TRUE(property.SetFrom(S::CreateWeakValue(sample)));
    EXPECT_TRUE(Same(command.value, sample));
    T read{};
    EXPECT_TRUE(S::Extract(*command.GetWeakReturnValue(), read));
    EXPECT_TRUE(Same(read, sample));
}

// ---- Enumerated property values

class EnumProbe : public FixtureCommand
{
public:
    using CommandBase::RegisterEnumeratedPropertyValues;
};

// Copies the entries in their order, so that a comparison covers names, numbers and sequence at
// once.
std::vector<EnumInfo::Value> Pairs(const EnumInfo& info)
{
    return std::vector<EnumInfo::Value>(info.Begin(), info.End());
}

// A new enumeration is added at the end, so the last one is the latest registered. The record must
// hold at least one, or the pointer would lie before the start.
const EnumInfo& LastEnum(const CommandBase& command)
{
    return *(command.GetReflectionInfo().EndEnums() - 1);
}

TEST(CommandBase, EnumeratedValuesArePublishedAsACopyNamedAfterTheProperty)
{
    EnumProbe command;
    ASSERT_EQ(command.GetReflectionInfo().GetNumberOfEnums(), 1);
    // The published name is the property's name with its first letter lowered and "Values" added:
    // "Mode" becomes "modeValues". The one enumeration present comes from the fixture's own
    // constructor.
    EXPECT_EQ(LastEnum(command).GetName(), "modeValues");
    EXPECT_EQ(LastEnum(command).GetDescription(), L"");
    EXPECT_EQ(Pairs(LastEnum(command)),
              (std::vector<EnumInfo::Value>{{"Fast", 1}, {"Exact", 2}, {"Draft", 3}}));

    const EnumInfo modes = FixtureCommand::Modes();
    command.RegisterEnumeratedPropertyValues("Mode", modes, Nullable<std::vector<std::string>>());
    // Registering for the same property again adds an enumeration and does not replace the earlier
    // one.
    EXPECT_EQ(command.GetReflectionInfo().GetNumberOfEnums(), 2);
    Nullable<std::vector<std::string>> subset;
    subset = std::vector<std::string>{"Draft", "Fast"};
    command.RegisterEnumeratedPropertyValues("Mode", modes, subset);
    // The subset decides the order as well as the selection: asking for Draft and Fast gives 3
    // before 1, although the source lists Fast first.
    EXPECT_EQ(Pairs(LastEnum(command)), (std::vector<EnumInfo::Value>{{"Draft", 3}, {"Fast", 1}}));
    EXPECT_EQ(Pairs(modes), (std::vector<EnumInfo::Value>{{"Fast", 1}, {"Exact", 2}, {"Draft", 3}}));
    EXPECT_EQ(modes.GetName(), "modes");

    command.RegisterEnumeratedPropertyValues("limit", modes);
    EXPECT_EQ(LastEnum(command).GetName(), "limitValues") << "a nullable int is an int";
    // A subset that is present but empty differs from an absent one: it publishes an enumeration
    // without values, while an absent subset publishes all of them.
    subset = std::vector<std::string>();
    command.RegisterEnumeratedPropertyValues("total", modes, subset);
    EXPECT_EQ(LastEnum(command).GetName(), "totalValues");
    EXPECT_EQ(Pairs(LastEnum(command)), std::vector<EnumInfo::Value>{})
        << "an empty subset publishes nothing";
}

// A vector of ints, whose type name the enumerations accept besides "int" and "Nullableint".
class VectorOfIntType final : public StrongTypeSingleton<VectorOfIntType, std::vector<int>>
{
public:
    static constexpr bool IsESPrimitiveType = false;
    static constexpr const char* ClassWord = "VectorOfInt";

private:
    friend StrongTypeSingleton<VectorOfIntType, std::vector<int>>;
    // The type name, the vector name followed by "int", is what the check for enumerated values
    // has to accept. The constructor is private, and the friend declaration lets the singleton
    // base create the instance.
    VectorOfIntType() : StrongTypeSingleton(WeakValue::GetVectorName() + "int", L"Ints.") {}
    // An undefined value counts as an empty vector and as a success, so whatever the caller's
    // vector held before is discarded.
    bool GetFromUndefinedImpl(std::vector<int>& value) const override
    {
        value.clear();
        return true;
    }
    std::uint64_t SizeOfImpl() const override { return sizeof(std::vector<int>); }

    static std::shared_ptr<VectorOfIntType> _instance;
};
// A static member of a class needs this one definition outside it. It starts out null.
std::shared_ptr<VectorOfIntType> VectorOfIntType::_instance;

class IntegerTypesCommand : public ProbeCommand
{
public:
    IntegerTypesCommand()
    {
        // The capital letter is deliberate input: the published name must come out as
        // "numbersValues".
        RegisterProperty<std::vector<int>, VectorOfIntType>("Numbers", L"", EMPTY_DETAILED_DESCRIPTION, In,
                                                            Optional, &Ignore<std::vector<int>>,
                                                            &Default<std::vector<int>>, nullptr, nullptr);
    }
};

TEST(CommandBase, EnumeratedValuesSuitVectorsOfInts)
{
    IntegerTypesCommand command;
    command.RegisterEnumeratedPropertyValues("Numbers", FixtureCommand::Modes());
    EXPECT_EQ(LastEnum(command).GetName(), "numbersValues");
}

// Has an int return value and no properties, so "returnValue" can only be resolved as the return
// value.
class IntReturningCommand : public CommandBase
{
public:
    IntReturningCommand()
    {
        RegisterCommandInfo("counter", L"Counts.");
        RegisterReturnValue<int, IntType>(L"The count.", EMPTY_DETAILED_DESCRIPTION, &Ignore<int>,
                                          &Default<int>, &PrimitiveSet<int>, &PrimitiveGet<int>);
    }
    using CommandBase::RegisterEnumeratedPropertyValues;

private:
    void RunImpl() override {}
};

TEST(CommandBase, EnumeratedValuesForTheReturnValueNeedAnIntReturnType)
{
    IntReturningCommand counter;
    counter.RegisterEnumeratedPropertyValues("returnValue", FixtureCommand::Modes());
    // The usual naming applies to the return value too, which gives the doubled "Values".
    EXPECT_EQ(LastEnum(counter).GetName(), "returnValueValues");
    EXPECT_EQ(Pairs(LastEnum(counter)).size(), 3u);

    // The fixture returns a double. The refusal then says that the property was not found, not
    // that its type is wrong.
    EnumProbe doubleReturn;
    EXPECT_EQ(MessageOf<std::logic_error>(
                  [&]
                  { doubleReturn.RegisterEnumeratedPropertyValues("returnValue", FixtureCommand::Modes()); }),
              "Could not find property (returnValue).");
    ProbeCommand noReturn;
    // Without any return value the message is a different one, so the two situations can be told
    // apart.
    EXPECT_EQ(MessageOf<std::logic_error>(
                  [&] { noReturn.RegisterEnumeratedPropertyValues("returnValue", FixtureCommand::Modes()); }),
              "Attempted to use uninitialized PropertyBase object.");
    EXPECT_EQ(noReturn.GetReflectionInfo().GetNumberOfEnums(), 0);
}

TEST(CommandBase, EnumeratedValuesAreRefusedForUnknownOrNonIntegerProperties)
{
    const EnumInfo modes = FixtureCommand::Modes();
    Nullable<std::vector<std::string>> unknownName;
    // One known and one unknown name: the unknown one must make the whole call fail, without
    // publishing "Fast" alone.
    unknownName = std::vector<std::string>{"Fast", "Slow"};
    Nullable<std::vector<std::string>> twice;
    twice = std::vector<std::string>{"Fast", "Fast"};
    const std::string intOnly =
        " as an enumerated value. Enumerated values can only be assigned to properties that "
        "have 'int' as its base type.";
    struct Case
    {
        std::string property;
        Nullable<std::vector<std::string>> subset;
        std::string message;
        // std::invalid_argument derives from std::logic_error, so catching the base would accept
        // either. The flag makes the test insist on the narrower type where it is expected.
        bool invalidArgument;
    };
    // The row "mode" fails although "Mode" exists, so property names are looked up with their
    // case. The last row is the only one that expects a plain logic_error.
    const std::vector<Case> cases = {
        {"missing", {}, "Attempted to register value for an unregistered property.", true},
        {"mode", {}, "Attempted to register value for an unregistered property.", true},
        {"scale", {}, "Attempted to register a property (scale) of type double" + intOnly, true},
        {"label", {}, "Attempted to register a property (label) of type WString" + intOnly, true},
        {"Mode", unknownName, "Requested value by unregistered name.", true},
        {"Mode", twice, "Duplicate input value. THe input value must be unique", false},
    };
    for (const Case& c : cases)
    {
        EnumProbe command;
        const auto call = [&] { command.RegisterEnumeratedPropertyValues(c.property, modes, c.subset); };
        EXPECT_EQ(c.invalidArgument ? MessageOf<std::invalid_argument>(call)
                                    : MessageOf<std::logic_error>(call),
                  c.message)
            << "for property " << c.property;
        // The count of 1 is the enumeration from the fixture's constructor; a refused call adds
        // nothing, not even the names it had already accepted.
        EXPECT_EQ(command.GetReflectionInfo().GetNumberOfEnums(), 1) << "for property " << c.property;
    }
}

// ---- Object life

TEST(CommandBase, ACopyStartsWithAnEmptyRecordAndAssignmentChangesNothing)
{
    FixtureCommand original;
    original.count = 5;
    // The copy takes over the derived members but none of the registrations. With no command name
    // it cannot run, as a nameless command is refused.
    const FixtureCommand copy(original);
    EXPECT_EQ(copy.count, 5);
    EXPECT_EQ(
        MessageOf<std::logic_error>([&] { copy.GetName(); }),
        "No command name registered in this reflection info.  Make sure your strong command has a call to "
        "RegisterReflectionInfo in the constructor");
    EXPECT_EQ(copy.GetReflectionInfo().GetProperties().GetSize(), 0);
    EXPECT_EQ(copy.GetReflectionInfo().GetNumberOfSignatures(), 0);

    FixtureCommand target;
    target.LogWarningMessage(L"kept");
    // The cast calls the assignment of the base alone. The target's count stays at its default of
    // 1, not the original's 5.
    static_cast<CommandBase&>(target) = original;
    EXPECT_EQ(target.count, 1);
    target = original;
    EXPECT_EQ(target.count, 5) << "the derived members are the derived class's business";
    // After the full assignment the target's record must still be bound to the target: the 9 lands
    // in its own count, while the original keeps 5.
    target.InitializeFrom({Int(9)});
    EXPECT_EQ(target.count, 9) << "the target's record still serves the target";
    EXPECT_EQ(original.count, 5);
}

TEST(CommandBase, SizeDestructionAndReturnValue)
{
    FixtureCommand command;
    EXPECT_EQ(command.SizeOf(), sizeof(FixtureCommand));
    EXPECT_FALSE(command.IsAConstructor());
    // A command that does not override SizeOfImpl can still be made and used; only asking for its
    // size throws.
    EXPECT_EQ(MessageOf<std::runtime_error>([] { NamelessCommand().SizeOf(); }), "not implemented");

    command.result = 1.5;
    double value = 0.0;
    EXPECT_TRUE(DoubleType::Extract(*command.GetWeakReturnValue(), value));
    EXPECT_EQ(value, 1.5);
    // Without a return value the command hands out a weak value that is null, not a null pointer,
    // so the result may be dereferenced.
    EXPECT_TRUE(ProbeCommand().GetWeakReturnValue()->IsNull());

    // Null is accepted and does nothing. With the second call ownership of the new command passes
    // on, so the test keeps no pointer to it.
    CommandBase::DestructCommandObject(nullptr);
    CommandBase::DestructCommandObject(new FixtureCommand);
    EXPECT_EQ(CommandBase::EMPTY_DETAILED_DESCRIPTION, L"");
}

} // namespace
