// IQDXApplicationCoreServicesTest.cpp - The application service set: defaults, forwarding and printing.
#include "IQDXApplicationCoreServices_QDX.h"

#include "RecordingApplicationServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

using QDXCommandsNamespace::Color24;
using QDXCommandsNamespace::Int8;
using QDXTesting::ApplicationCollectionName;
using QDXTesting::PrintedMessage;
using QDXTesting::RecordingApplicationScope;
using QDXTesting::RecordingApplicationServices;
using QDXTesting::ScopedCollectionGetter;
using QDXTesting::TestServiceSetCollection;
using ::testing::StrEq;
using ::testing::ThrowsMessage;
using NullableColor24 = IQDXApplicationCoreServices::NullableColor24;
using NullableInt8 = IQDXApplicationCoreServices::NullableInt8;
using NullableWString = IQDXApplicationCoreServices::NullableWString;

namespace
{

// Overrides the eight setters a host must provide except the background colour.
class WithoutBackgroundSetter : public IQDXApplicationCoreServices
{
protected:
    // Calls the base version by its qualified name, which links only if that pure virtual function
    // also has a body. A host may thus override a setter and still fall back on the base.
    void SetDefaultFaceAlphaImpl(const NullableInt8& alpha) override
    {
        IQDXApplicationCoreServices::SetDefaultFaceAlphaImpl(alpha);
    }
    void SetDefaultEdgeAlphaImpl(const NullableInt8&) override {}
    void SetDefaultVertexAlphaImpl(const NullableInt8&) override {}
    void SetDefaultFaceColorImpl(const NullableColor24&) override {}
    void SetDefaultEdgeColorImpl(const NullableColor24&) override {}
    void SetDefaultVertexColorImpl(const NullableColor24&) override {}
    void SetDefaultTessEdgeColorImpl(const NullableColor24&) override {}
};

// Adds the one setter its base leaves out and so becomes the smallest class that can be
// instantiated. Getters and printing keep their default behaviour, which the tests below rely on.
class MinimalHost : public WithoutBackgroundSetter
{
protected:
    void SetBackgroundColorImpl(const NullableColor24&, int) override {}
};

// Leaves out the face alpha setter instead, so that a second setter is shown to be pure on its
// own.
class WithoutFaceAlphaSetter : public IQDXApplicationCoreServices
{
protected:
    void SetDefaultEdgeAlphaImpl(const NullableInt8&) override {}
    void SetDefaultVertexAlphaImpl(const NullableInt8&) override {}
    void SetDefaultFaceColorImpl(const NullableColor24&) override {}
    void SetDefaultEdgeColorImpl(const NullableColor24&) override {}
    void SetDefaultVertexColorImpl(const NullableColor24&) override {}
    void SetDefaultTessEdgeColorImpl(const NullableColor24&) override {}
    void SetBackgroundColorImpl(const NullableColor24&, int) override {}
};

// These checks run at compile time. A class that lacks one setter must stay abstract, while
// MinimalHost must not, so a further pure function in the interface would break the build here.
static_assert(std::is_abstract<IQDXApplicationCoreServices>::value, "the setters must be pure");
static_assert(std::is_abstract<WithoutBackgroundSetter>::value, "a host must override every setter");
static_assert(std::is_abstract<WithoutFaceAlphaSetter>::value, "a host must override every setter");
static_assert(!std::is_abstract<MinimalHost>::value, "the eight setters are all a host must override");
static_assert(!std::is_abstract<RecordingApplicationServices>::value, "the test double is complete");

// Prints everything through the one operation it overrides.
class MessageOnlyHost : public MinimalHost
{
public:
    // Keeps the texts in the order in which they were printed; the message type does not reach
    // this host.
    std::vector<std::wstring> texts;

private:
    void PrintMessageImpl(const std::wstring& text) override { texts.push_back(text); }
};

// The host overrides nothing for warnings or errors, so all three texts can only arrive through
// the defaults that pass them on to PrintMessageImpl. The line break in the warning must survive.
TEST(IQDXApplicationCoreServices, WarningsAndErrorsReachPrintMessageImplUnchanged)
{
    MessageOnlyHost host;
    host.PrintMessage(L"note", IQDXApplicationCoreServices::Message);
    host.PrintMessage(L"careful\nnow", IQDXApplicationCoreServices::Warning);
    host.PrintMessage(L"broken", IQDXApplicationCoreServices::Error);
    EXPECT_EQ(host.texts, (std::vector<std::wstring>{L"note", L"careful\nnow", L"broken"}));
}

TEST(IQDXApplicationCoreServices, PrintMessageDispatchesByTypeAndDropsEmptyTextsAndUnknownTypes)
{
    RecordingApplicationServices services;
    // The values 0, 1 and 2 are Message, Warning and Error, while 3 and -1 name no type. Each type
    // is tried with an empty and a filled text, so ten calls must leave three records.
    for (int type : {0, 1, 2, 3, -1})
    {
        services.PrintMessage(L"", static_cast<IQDXApplicationCoreServices::MessageType>(type));
        services.PrintMessage(L"text " + std::to_wstring(type),
                              static_cast<IQDXApplicationCoreServices::MessageType>(type));
    }
    EXPECT_EQ(services.printed,
              (std::vector<PrintedMessage>{{IQDXApplicationCoreServices::Message, L"text 0"},
                                           {IQDXApplicationCoreServices::Warning, L"text 1"},
                                           {IQDXApplicationCoreServices::Error, L"text 2"}}));
}

TEST(IQDXApplicationCoreServices, IsNamedAfterItsInterface)
{
    MinimalHost host;
    // Asking through the base reference shows that the virtual name agrees with the static one.
    IQDXServiceSet& serviceSet = host;
    EXPECT_EQ(IQDXApplicationCoreServices::ServiceSetName(), "IQDXApplicationCoreServices");
    EXPECT_EQ(serviceSet.GetServiceSetName(), "IQDXApplicationCoreServices");
}

TEST(IQDXApplicationCoreServices, GettersThatAreNotOverriddenThrowTheirName)
{
    MinimalHost host;
    // Each getter is paired with its name and wrapped in a callable, because the matcher has to
    // make the call itself to catch the exception. The lambdas refer to host, which outlives the
    // list.
    const std::vector<std::pair<const char*, std::function<void()>>> getters = {
        {"GetDefaultFaceColor", [&] { host.GetDefaultFaceColor(); }},
        {"GetDefaultEdgeColor", [&] { host.GetDefaultEdgeColor(); }},
        {"GetDefaultVertexColor", [&] { host.GetDefaultVertexColor(); }},
        {"GetDefaultTessEdgeColor", [&] { host.GetDefaultTessEdgeColor(); }},
        {"GetDefaultFaceAlpha", [&] { host.GetDefaultFaceAlpha(); }},
        {"GetDefaultEdgeAlpha", [&] { host.GetDefaultEdgeAlpha(); }},
        {"GetDefaultVertexAlpha", [&] { host.GetDefaultVertexAlpha(); }},
        {"GetBackgroundColor", [&] { host.GetBackgroundColor(1); }},
        {"GetDefaultInputDirectory", [&] { host.GetDefaultInputDirectory(); }},
        {"GetDefaultOutputDirectory", [&] { host.GetDefaultOutputDirectory(); }},
    };
    for (const auto& [name, call] : getters)
    {
        // StrEq compares the whole message, so a getter that threw the name of another would fail.
        EXPECT_THAT(call, ThrowsMessage<std::logic_error>(StrEq(std::string(name) + " not implemented")));
    }
}

// The Describe overloads turn values into short texts, so that whole logs can be compared at once.
// GetValue fills its argument and returns false for a null value, which is written as "null"; a
// colour reads as "11,2,3".
std::string Describe(const NullableColor24& color)
{
    Color24 value;
    if (!color.GetValue(value))
    {
        return "null";
    }
    return std::to_string(value.GetRed()) + "," + std::to_string(value.GetGreen()) + "," +
           std::to_string(value.GetBlue());
}

std::string Describe(const NullableInt8& alpha)
{
    Int8 value;
    return alpha.GetValue(value) ? std::to_string(value.Get()) : "null";
}

std::string Describe(const NullableWString& text)
{
    // The wide text is narrowed one character at a time, which is enough for the plain ASCII texts
    // used here.
    std::wstring value;
    return text.GetValue(value) ? std::string(value.begin(), value.end()) : "null";
}

std::string Describe(const std::vector<std::wstring>& texts)
{
    std::string joined;
    for (const std::wstring& text : texts)
    {
        // The separator goes in front of a text once something has been joined, so Geo and box
        // give "Geo|box" and a single text is returned unchanged.
        joined += (joined.empty() ? "" : "|") + std::string(text.begin(), text.end());
    }
    return joined;
}

// Green and blue are fixed at 2 and 3, so the red part alone tells colours apart. Assigning a
// Color24 makes the value non-null, whereas a default-constructed one stands for null in the
// tests.
NullableColor24 ColorValue(int red)
{
    NullableColor24 color;
    color = Color24(red, 2, 3);
    return color;
}

NullableInt8 AlphaValue(int alpha)
{
    NullableInt8 value;
    value = Int8(alpha);
    return value;
}

NullableWString TextValue(const wchar_t* text)
{
    NullableWString value;
    value = std::wstring(text);
    return value;
}

// Logs every virtual operation it receives with its arguments, and answers getters with values
// that tell them apart.
class LoggingHost : public IQDXApplicationCoreServices
{
public:
    // One entry per call, in call order, each starting with the name of the operation.
    std::vector<std::string> log;

private:
    void SetTooltipImpl(const std::wstring& text) override
    {
        // The braces make a list of one text, which selects the vector overload of Describe.
        log.push_back("SetTooltip " + Describe({text}));
    }
    void AddExtensionInfoImpl(const std::vector<std::wstring>& namePath,
                              const std::vector<std::wstring>& arguments,
                              const std::wstring& description) override
    {
        log.push_back("AddExtensionInfo " + Describe(namePath) + " " + Describe(arguments) + " " +
                      Describe({description}));
    }
    void AddObjectInfoImpl(const std::vector<std::wstring>& namePath,
                           const std::wstring& description) override
    {
        log.push_back("AddObjectInfo " + Describe(namePath) + " " + Describe({description}));
    }
    void PauseImpl(bool pause) override { log.push_back(pause ? "Pause true" : "Pause false"); }
    // Each getter has its own answer: 11 to 14 for the colours, 21 to 23 for the alphas. A public
    // getter that forwarded to a neighbour would return a visibly wrong number.
    NullableColor24 GetDefaultFaceColorImpl() override { return ColorValue(11); }
    NullableColor24 GetDefaultEdgeColorImpl() override { return ColorValue(12); }
    NullableColor24 GetDefaultVertexColorImpl() override { return ColorValue(13); }
    NullableColor24 GetDefaultTessEdgeColorImpl() override { return ColorValue(14); }
    NullableInt8 GetDefaultFaceAlphaImpl() override { return AlphaValue(21); }
    NullableInt8 GetDefaultEdgeAlphaImpl() override { return AlphaValue(22); }
    NullableInt8 GetDefaultVertexAlphaImpl() override { return AlphaValue(23); }
    // Adding the index to 30 shows that the argument arrives: 5 gives a red part of 35.
    NullableColor24 GetBackgroundColorImpl(int which) override { return ColorValue(30 + which); }
    NullableWString GetDefaultInputDirectoryImpl() override { return TextValue(L"in"); }
    NullableWString GetDefaultOutputDirectoryImpl() override { return TextValue(L"out"); }
    void SetDefaultInputDirectoryImpl(const NullableWString& directory) override
    {
        log.push_back("SetDefaultInputDirectory " + Describe(directory));
    }
    void SetDefaultOutputDirectoryImpl(const NullableWString& directory) override
    {
        log.push_back("SetDefaultOutputDirectory " + Describe(directory));
    }

protected:
    void SetDefaultFaceAlphaImpl(const NullableInt8& alpha) override
    {
        log.push_back("SetDefaultFaceAlpha " + Describe(alpha));
    }
    void SetDefaultEdgeAlphaImpl(const NullableInt8& alpha) override
    {
        log.push_back("SetDefaultEdgeAlpha " + Describe(alpha));
    }
    void SetDefaultVertexAlphaImpl(const NullableInt8& alpha) override
    {
        log.push_back("SetDefaultVertexAlpha " + Describe(alpha));
    }
    void SetDefaultFaceColorImpl(const NullableColor24& color) override
    {
        log.push_back("SetDefaultFaceColor " + Describe(color));
    }
    void SetDefaultEdgeColorImpl(const NullableColor24& color) override
    {
        log.push_back("SetDefaultEdgeColor " + Describe(color));
    }
    void SetDefaultVertexColorImpl(const NullableColor24& color) override
    {
        log.push_back("SetDefaultVertexColor " + Describe(color));
    }
    void SetDefaultTessEdgeColorImpl(const NullableColor24& color) override
    {
        log.push_back("SetDefaultTessEdgeColor " + Describe(color));
    }
    // Logs the index as well as the colour, since both have to be passed on.
    void SetBackgroundColorImpl(const NullableColor24& color, int which) override
    {
        log.push_back("SetBackgroundColor " + Describe(color) + " " + std::to_string(which));
    }
};

TEST(IQDXApplicationCoreServices, PublicOperationsForwardToTheirOwnImplementation)
{
    // Every public setter is called once with a value of its own or with null, and the log is then
    // compared as a whole. This catches a call sent to the wrong function, a lost argument, a
    // repeated call and a null that turned into a value.
    LoggingHost host;
    host.SetTooltip(L"tip");
    host.AddExtensionInfo({L"Geo", L"box"}, {L"a", L"b"}, L"Makes a box");
    // The empty description is passed on too, which is why the expected entry ends in a space.
    host.AddObjectInfo({L"Geo", L"Mode", L"Fast"}, L"");
    host.Pause(true);
    host.SetDefaultFaceColor(ColorValue(1));
    host.SetDefaultEdgeColor(ColorValue(2));
    host.SetDefaultVertexColor(NullableColor24());
    host.SetDefaultTessEdgeColor(ColorValue(4));
    host.SetDefaultFaceAlpha(AlphaValue(5));
    host.SetDefaultEdgeAlpha(AlphaValue(6));
    host.SetDefaultVertexAlpha(NullableInt8());
    host.SetBackgroundColor(ColorValue(8), 2);
    host.SetDefaultInputDirectory(TextValue(L"C:/in"));
    host.SetDefaultOutputDirectory(NullableWString());
    EXPECT_EQ(host.log, (std::vector<std::string>{
                            "SetTooltip tip", "AddExtensionInfo Geo|box a|b Makes a box",
                            "AddObjectInfo Geo|Mode|Fast ", "Pause true", "SetDefaultFaceColor 1,2,3",
                            "SetDefaultEdgeColor 2,2,3", "SetDefaultVertexColor null",
                            "SetDefaultTessEdgeColor 4,2,3", "SetDefaultFaceAlpha 5", "SetDefaultEdgeAlpha 6",
                            "SetDefaultVertexAlpha null", "SetBackgroundColor 8,2,3 2",
                            "SetDefaultInputDirectory C:/in", "SetDefaultOutputDirectory null"}));

    // The getters do not write to the log, so their answers are collected separately, in the order
    // of the expected list below.
    const std::vector<std::string> answers = {
        Describe(host.GetDefaultFaceColor()),      Describe(host.GetDefaultEdgeColor()),
        Describe(host.GetDefaultVertexColor()),    Describe(host.GetDefaultTessEdgeColor()),
        Describe(host.GetDefaultFaceAlpha()),      Describe(host.GetDefaultEdgeAlpha()),
        Describe(host.GetDefaultVertexAlpha()),    Describe(host.GetBackgroundColor(5)),
        Describe(host.GetDefaultInputDirectory()), Describe(host.GetDefaultOutputDirectory())};
    EXPECT_EQ(answers, (std::vector<std::string>{"11,2,3", "12,2,3", "13,2,3", "14,2,3", "21", "22", "23",
                                                 "35,2,3", "in", "out"}));
}

TEST(IQDXApplicationCoreServices, PrintMessageHelperPrintsThroughTheRegisteredApplication)
{
    // Makes its recording services the ones the static helper finds for as long as this object is
    // in scope.
    RecordingApplicationScope application;
    IQDXApplicationCoreServices::PrintMessageHelper(L"hello", IQDXApplicationCoreServices::Warning);
    // The empty text is dropped on this path as well, so only the warning is recorded.
    IQDXApplicationCoreServices::PrintMessageHelper(L"", IQDXApplicationCoreServices::Error);
    EXPECT_EQ(application.services.printed,
              (std::vector<PrintedMessage>{{IQDXApplicationCoreServices::Warning, L"hello"}}));
}

// Records whether the collection it was found through still existed when it printed.
class LifetimeWatchingServices : public MinimalHost
{
public:
    bool collectionAlive = false;
    // Stores the flag as it was during each print, because collectionAlive itself has changed by
    // the time the test reads it.
    std::vector<bool> aliveWhenPrinted;

private:
    void PrintMessageImpl(const std::wstring&) override { aliveWhenPrinted.push_back(collectionAlive); }
};

LifetimeWatchingServices& WatchingServices()
{
    // The static object outlives every collection that refers to it, so the test can still read
    // its records after the collection is gone.
    static LifetimeWatchingServices services;
    return services;
}

// Ties the flag to its own lifetime: the constructor sets it and the destructor clears it. The
// services can thus tell whether their collection still exists.
class WatchedCollection : public TestServiceSetCollection
{
public:
    WatchedCollection() : TestServiceSetCollection(WatchingServices())
    {
        WatchingServices().collectionAlive = true;
    }
    ~WatchedCollection() override { WatchingServices().collectionAlive = false; }
};

// Only the returned pointer holds the collection, as with a host that builds it on demand.
std::shared_ptr<QDXServiceSetCollectionBase> FreshWatchedCollection()
{
    // No other owner is kept, so the collection is destroyed as soon as the caller lets go of the
    // pointer.
    return std::make_shared<WatchedCollection>();
}

// If the helper kept only a plain pointer to the services and released the collection early, the
// flag would already be false while printing.
TEST(IQDXApplicationCoreServices, PrintMessageHelperHoldsTheCollectionWhilePrinting)
{
    ScopedCollectionGetter<ApplicationCollectionName> restore{QDXTesting::NoGetter()};
    // Registers a function that builds a new collection on request, so the test itself never holds
    // one.
    QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction("GetApplicationCollection",
                                                                         &FreshWatchedCollection);
    IQDXApplicationCoreServices::PrintMessageHelper(L"x", IQDXApplicationCoreServices::Message);
    // The one-element list also shows that the text was printed once.
    EXPECT_EQ(WatchingServices().aliveWhenPrinted, std::vector<bool>{true});
    EXPECT_FALSE(WatchingServices().collectionAlive) << "released after the call";
}

TEST(IQDXApplicationCoreServices, PrintMessageHelperFailsWhenNoApplicationIsReachable)
{
    // The same call is used for three failures, one for each step to the services: finding the
    // getter, getting a collection from it, and finding the application services in that
    // collection. The blocks end the life of each getter object before the next is made.
    const auto print = []
    { IQDXApplicationCoreServices::PrintMessageHelper(L"x", IQDXApplicationCoreServices::Message); };
    {
        ScopedCollectionGetter<ApplicationCollectionName> noGetter{QDXTesting::NoGetter()};
        EXPECT_THAT(print, ThrowsMessage<std::runtime_error>(
                               StrEq("GetApplicationCollection function not registered")));
    }
    {
        // A getter is registered here but returns a null collection, so the failure moves one step
        // further and has its own message.
        ScopedCollectionGetter<ApplicationCollectionName> noCollection(nullptr);
        EXPECT_THAT(print, ThrowsMessage<std::runtime_error>(
                               StrEq("NULL QDXServiceSetCollectionBase* pServiceSetCollection!")));
    }
    {
        // The collection exists but was built without any services, so the lookup inside it is
        // what fails.
        ScopedCollectionGetter<ApplicationCollectionName> noServices(
            std::make_shared<TestServiceSetCollection>());
        EXPECT_THAT(print,
                    ThrowsMessage<std::runtime_error>(StrEq("NULL IQDXApplicationCoreServices* pServices!")));
    }
}

} // namespace
