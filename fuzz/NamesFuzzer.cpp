// NamesFuzzer.cpp - Fuzzed names through every name rule, and fuzzed bytes through the text conversions.
//
// A name must be accepted exactly when none of the 30 forbidden characters occurs in it, whoever checks
// it: strong types, their methods and properties, command properties and commands. Rejections are
// std::invalid_argument with the documented sentence, and nothing is registered. The conversions
// between 8-bit and wide text are checked in the classic locale (one to one for codes 0 to 255) and in
// a UTF-8 locale (lossless where they convert, cut only at a character that cannot be converted).
#include "FuzzSupport.h"

#include "ByteWidening_QDX.h"
#include "CommandBase_QDX.h"
#include "ExtensionNames_QDX.h"
#include "QDXStrongModule_QDX.h"
#include "StandardTypes_QDX.h"
#include "StringConversion_QDX.h"
#include "StrongTypeBase_QDX.h"
#include "StrongType_QDX.h"

#include <climits>
#include <clocale>
#include <cwchar>
#include <stdexcept>
#include <typeinfo>

namespace
{

using QDXFuzz::Escaped;

// The forbidden characters by code, in the order in which messages list them.
const std::string& Forbidden()
{
    // Built once on first use; the returned reference stays valid for the rest of the program.
    static const std::string forbidden = []
    {
        const unsigned char codes[] = {0x20, 0x7E, 0x60, 0x21, 0x40, 0x23, 0x24, 0x25, 0x5E, 0x26,
                                       0x2A, 0x28, 0x29, 0x2D, 0x2B, 0x3D, 0x5B, 0x7B, 0x5D, 0x7D,
                                       0x3B, 0x3A, 0x27, 0x22, 0x2C, 0x3C, 0x2E, 0x3E, 0x2F, 0x3F};
        // The codes have no terminator and are unsigned char, so the string is built from the two
        // ends of the array.
        return std::string(codes, codes + sizeof codes);
    }();
    return forbidden;
}

// Compares single bytes, with zero treated like any other: it counts as forbidden only when the
// set holds it, which Forbidden() does not. An empty name or an empty set gives false, so an empty
// name passes as valid.
bool HasForbiddenCharacter(const std::string& name, const std::string& forbidden)
{
    for (char character : name)
    {
        if (forbidden.find(character) != std::string::npos)
        {
            return true;
        }
    }
    return false;
}

// what() ends at the first zero byte, whatever the message held.
std::string AsWhat(const std::string& text)
{
    return text.substr(0, text.find('\0'));
}

// Builds the whole sentence, then cuts it the way what() would. For the name "a b\0c" the expected
// text ends right after "a b", without the list of characters.
std::string RejectionText(const std::string& kind, const std::string& name)
{
    return AsWhat(
        "You attempted to register the following " + kind + " - \"" + name + "\" \nThe name of a " + kind +
        " should not have any spaces or any of the following special characters: " + Forbidden() + "\n");
}

/// What a call did: nothing, or an exception of some type with some text.
struct Thrown
{
    std::string type;
    std::string text;
};

// Turns a call into a value that can be compared. An empty type stands for success. Only
// std::exception and its descendants are caught; a failed check inside the call aborts the
// process, so it cannot be mistaken for a rejection.
template <class F> Thrown Outcome(F&& call)
{
    try
    {
        call();
    }
    catch (const std::exception& error)
    {
        return {typeid(error).name(), error.what()};
    }
    return {};
}

// Names the exact class, so a descendant does not pass for its base: where std::logic_error is
// expected, a std::invalid_argument is a mismatch although it derives from it.
template <class E> Thrown Expected(const std::string& text)
{
    return {typeid(E).name(), text};
}

void ExpectOutcome(const Thrown& expected, const Thrown& actual, const std::string& what)
{
    QDX_FUZZ_CHECK(expected.type == actual.type && expected.text == actual.text,
                   what + ": expected " + (expected.type.empty() ? "success" : expected.type) + " \"" +
                       Escaped(expected.text) + "\", got " + (actual.type.empty() ? "success" : actual.type) +
                       " \"" + Escaped(actual.text) + "\"");
}

// ---- Strong types and their members

class NamedType : public QDXCommandsNamespace::StrongStandardType<int>
{
public:
    // Making an object is the registration under test: the base constructor receives the name and
    // may reject it by throwing.
    explicit NamedType(const std::string& name) : StrongStandardType<int>(name, L"fuzzed") {}

private:
    std::uint64_t SizeOfImpl() const override { return sizeof(int); }
    bool GetFromUndefinedImpl(int& value) const override
    {
        value = 0;
        return true;
    }
};

// Carries a name and nothing else. The accessors do nothing or report false, since the checks here
// only register the property and never read or write through it.
class NamedProperty : public QDXCommandsNamespace::StrongTypePropertyImplBase
{
public:
    explicit NamedProperty(const std::string& name) : StrongTypePropertyImplBase(name, L"fuzzed") {}

private:
    bool SetFromImpl(void*, const std::shared_ptr<const WeakValue>&) const override { return false; }
    void GetIntoImpl(const void*, std::shared_ptr<WeakValue>&) const override {}
    QDXFunctionPointer GetGetterFunctionPointerImpl() const override { return nullptr; }
    QDXFunctionPointer GetSetterFunctionPointerImpl() const override { return nullptr; }
    std::string GetTypeNameImpl() const override { return "int"; }
};

// Predicts the outcome from the name and the state of the registry, then makes a type in a narrow
// scope and looks at the registry during and after its life.
void CheckStrongTypeName(const std::string& name)
{
    using QDXCommandsNamespace::StrongTypeBase;
    // The name may already belong to another type in the program, so the earlier entry decides
    // between success and the duplicate error, and is also what the registry must show again at
    // the end.
    const StrongTypeBase* before = StrongTypeBase::GetInstanceFromName(name);
    Thrown expected;
    if (HasForbiddenCharacter(name, Forbidden()))
    {
        expected = Expected<std::invalid_argument>(RejectionText("strong type ID String", name));
    }
    else if (before != nullptr)
    {
        expected = Expected<std::logic_error>(
            AsWhat("Attempted to register two strong types with identical ID strings - \"" + name + "\" \n"));
    }
    const StrongTypeBase* registered = nullptr;
    ExpectOutcome(expected,
                  Outcome(
                      [&]
                      {
                          // The object lives until the end of the lambda: the lookups here see it
                          // registered, and the lookup after the call sees the state after its
                          // destruction.
                          NamedType type(name);
                          registered = StrongTypeBase::GetInstanceFromName(name);
                          QDX_FUZZ_CHECK(registered == &type, "the type is not registered under its name");
                          QDX_FUZZ_CHECK(type.GetName() == name && type.GetRootName() == name &&
                                             type.GetDocName(true) == name,
                                         "the names of a type differ from the name it was made with");
                      }),
                  "strong type \"" + Escaped(name) + "\"");
    // A rejected type leaves the registry as it was; an accepted one leaves with its destruction.
    QDX_FUZZ_CHECK(StrongTypeBase::GetInstanceFromName(name) == before,
                   "the registry entry of \"" + Escaped(name) + "\" changed");
}

// First checks a method and a property on their own, each with its own wording of the rejection. A
// valid name then goes to one type as both kinds, in the order given by methodFirst, and the
// second registration must be refused.
void CheckMemberNames(const std::string& name, bool methodFirst)
{
    using namespace QDXCommandsNamespace;
    const bool valid = !HasForbiddenCharacter(name, Forbidden());
    ExpectOutcome(valid ? Thrown{}
                        : Expected<std::invalid_argument>(RejectionText("strong type method", name)),
                  Outcome([&] { StrongTypeMethod method(name, L"fuzzed", nullptr); }),
                  "method \"" + Escaped(name) + "\"");
    ExpectOutcome(valid ? Thrown{}
                        : Expected<std::invalid_argument>(RejectionText("strong type property", name)),
                  Outcome([&] { StrongTypeProperty<NamedProperty> property(new NamedProperty(name)); }),
                  "strong type property \"" + Escaped(name) + "\"");
    if (!valid)
    {
        return;
    }
    // Methods and properties share one name space.
    NamedType type("QDXFuzzMemberOwner");
    // Made outside Outcome because the same name was just accepted for both kinds; an exception
    // here would escape and end the run.
    const StrongTypeMethod method(name, L"fuzzed", nullptr);
    const StrongTypeProperty<NamedProperty> property(new NamedProperty(name));
    // Both orders are needed since the message depends on which kind came second.
    if (methodFirst)
    {
        type.Register(method);
        ExpectOutcome(Expected<std::invalid_argument>(AsWhat("Attempt to register " + name +
                                                             " as a property when there is a method with "
                                                             "the same name.")),
                      Outcome([&] { type.Register(property); }),
                      "property after method \"" + Escaped(name) + "\"");
    }
    else
    {
        type.Register(property);
        ExpectOutcome(
            Expected<std::invalid_argument>(AsWhat("Attempt to register " + name +
                                                   " as a method when there is a property with the same "
                                                   "name.")),
            Outcome([&] { type.Register(method); }), "method after property \"" + Escaped(name) + "\"");
    }
    // The sizes are added because the surviving member may be in either manager, depending on the
    // order. A sum of 2 would mean that the refused one was stored all the same.
    QDX_FUZZ_CHECK(type.GetMethodManager().GetSize() + type.GetPropertyManager().GetSize() == 1,
                   "a rejected member was registered");
}

// ---- Commands and their properties

class NamedCommand : public CommandBase
{
public:
    // The command name is registered before the property, so when both names are bad the command's
    // rejection is the one that comes out. With twice set the loop runs for rounds 2 and 1, and
    // the second pass repeats the name of the first.
    NamedCommand(const std::string& commandName, const std::string& propertyName, bool twice)
    {
        RegisterCommandInfo(commandName, L"fuzzed");
        for (int round = twice ? 2 : 1; round > 0; --round)
        {
            RegisterProperty<int, QDXCommandsNamespace::IntType>(
                propertyName, L"fuzzed", EMPTY_DETAILED_DESCRIPTION, In, Required,
                [](CommandBase* c, const int& v) { static_cast<NamedCommand*>(c)->_value = v; },
                [](const CommandBase* c) { return static_cast<const NamedCommand*>(c)->_value; }, nullptr,
                nullptr);
        }
    }

private:
    void RunImpl() override {}
    std::uint64_t SizeOfImpl() const override { return sizeof(NamedCommand); }

    int _value = 0;
};

// The order of the branches follows the constructor of NamedCommand. For "a b" with property "c d"
// and twice set, the expected error is the one about the extension. A bad property name also wins
// over the duplicate, because the first round already throws.
void CheckCommandNames(const std::string& commandName, const std::string& propertyName, bool twice)
{
    Thrown expected;
    if (HasForbiddenCharacter(commandName, Forbidden()))
    {
        expected = Expected<std::invalid_argument>(RejectionText("extension", commandName));
    }
    else if (HasForbiddenCharacter(propertyName, Forbidden()))
    {
        expected = Expected<std::invalid_argument>(RejectionText("strong command property", propertyName));
    }
    else if (twice)
    {
        expected = Expected<std::logic_error>(AsWhat("Attempted to add a property with the same name (" +
                                                     propertyName + ") as a previously added property."));
    }
    ExpectOutcome(
        expected,
        Outcome(
            [&]
            {
                NamedCommand command(commandName, propertyName, twice);
                const PropertyManager& properties = command.GetReflectionInfo().GetProperties();
                // Checked inside the call, while the command that owns the reflection info still
                // exists.
                QDX_FUZZ_CHECK(properties.GetSize() == 1 && properties.Begin()->first == propertyName,
                               "the property is not registered under its name");
                if (commandName.empty())
                {
                    // An empty name is accepted when the command is made and is reported only when
                    // the name is asked for. The inner Outcome catches that exception, so the
                    // outer one still sees the success it expects.
                    ExpectOutcome(Expected<std::logic_error>(
                                      "No command name registered in this reflection info.  Make "
                                      "sure your strong command has a call to RegisterReflectionInfo "
                                      "in the constructor"),
                                  Outcome([&] { command.GetName(); }), "empty command name");
                }
                else
                {
                    QDX_FUZZ_CHECK(command.GetName() == commandName, "the command name changed");
                }
            }),
        "command \"" + Escaped(commandName) + "\" with property \"" + Escaped(propertyName) + "\"");
}

// ---- Modules and the names scripts see

char UpperAscii(char c)
{
    // Depends on no locale, unlike std::toupper: bytes from 0x80 up, digits and marks come back
    // unchanged.
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The factory and the registration function are plain functions passed as pointers and have no
// parameter for a name. The static members carry the fuzzed values to the default constructor
// instead, so they must be set before any object is made.
class ScriptCommand : public CommandBase
{
public:
    static std::string name;
    static bool constructor;

    ScriptCommand()
    {
        RegisterCommandInfo(name, L"fuzzed");
        RegisterArgList(ArgumentList(), nullptr);
    }

    bool IsAConstructor() const override { return constructor; }

private:
    void RunImpl() override {}
    std::uint64_t SizeOfImpl() const override { return sizeof(ScriptCommand); }
};
std::string ScriptCommand::name;
bool ScriptCommand::constructor = false;

std::shared_ptr<CommandBase> CreateScriptCommand()
{
    return std::make_shared<ScriptCommand>();
}

void RegisterScriptCommand(QDXStrongModule& module)
{
    module.Register(ScriptCommand(), &CreateScriptCommand);
}

// Any bytes name a module; a name is taken once. A command is seen under its name with the first
// character's case adjusted, ASCII letters only.
void CheckModuleNames(const std::string& moduleName, const std::string& commandName, bool constructor)
{
    // Set before the module exists and left alone until the end of the function, because both
    // registering and running the command may construct further objects from these values.
    ScriptCommand::name = commandName;
    ScriptCommand::constructor = constructor;
    QDXStrongModule module(moduleName, L"fuzzed", "Fuzz", &RegisterScriptCommand, nullptr);
    module.Initialize();
    QDX_FUZZ_CHECK(&QDXStrongModule::GetByName(moduleName) == &module, "the module is not found by its name");

    // Needs a non-empty name, which the caller ensures. "abc" becomes "Abc" for a constructor,
    // "Abc" becomes "abc" otherwise, and "_x" stays as it is.
    std::string extensionName = commandName;
    extensionName[0] = constructor ? UpperAscii(extensionName[0]) : LowerAscii(extensionName[0]);
    QDX_FUZZ_CHECK(std::distance(module.ExtensionsBegin(), module.ExtensionsEnd()) == 1 &&
                       module.ExtensionsBegin()->first == extensionName,
                   "command \"" + Escaped(commandName) + "\" is not registered as \"" +
                       Escaped(extensionName) + "\"");
    QDXStrongModule::Arguments none;
    // RunImpl sets no result, so the value that comes back must be null. Running by the adjusted
    // name shows that the lookup uses the same spelling as the registration.
    QDX_FUZZ_CHECK(QDXStrongModule::RunCommand(moduleName, extensionName, none)->IsNull(),
                   "the command does not run under its extension name");

    // Constructing a second module with a taken name is allowed; the clash must show in
    // Initialize. The constructor therefore stays outside Outcome, where an exception from it
    // would not count as the expected one.
    QDXStrongModule twin(moduleName, L"twin", "", &RegisterScriptCommand, nullptr);
    ExpectOutcome(
        Expected<std::logic_error>(AsWhat("Attempted to add a module with the same name as a previously "
                                          "added module.  The duplicated module is " +
                                          moduleName)),
        Outcome([&] { twin.Initialize(); }), "second module \"" + Escaped(moduleName) + "\"");
    QDX_FUZZ_CHECK(&QDXStrongModule::GetByName(moduleName) == &module, "a rejected module took the name");
}

void CheckPropertyName(const std::string& name)
{
    if (name.empty())
    {
        ExpectOutcome(Expected<std::logic_error>("empty string given as JS Property name"),
                      Outcome([&] { GetPropertyName(name); }), "empty property name");
        return;
    }
    // Reached for non-empty names only, so the first character exists. Unlike extension names,
    // property names have one direction: "abc" becomes "Abc" and "Abc" stays.
    std::string expected = name;
    expected[0] = UpperAscii(expected[0]);
    QDX_FUZZ_CHECK(GetPropertyName(name) == expected, "GetPropertyName(\"" + Escaped(name) + "\")");
}

void CheckIsAValidString(const std::string& candidate, const std::string& forbidden)
{
    // Here the forbidden set is a parameter, so the rule is also tested with sets other than the
    // fixed one, including an empty set, which must accept any string.
    QDX_FUZZ_CHECK(IsAValidString(candidate, forbidden) == !HasForbiddenCharacter(candidate, forbidden),
                   "IsAValidString(\"" + Escaped(candidate) + "\", \"" + Escaped(forbidden) + "\")");
}

// ---- Text conversions

std::string UpToZero(const std::string& bytes)
{
    return bytes.substr(0, bytes.find('\0'));
}

// One character as the current locale writes it; empty when the locale cannot write it.
std::string LocaleBytes(wchar_t character)
{
    // MB_LEN_MAX bounds the bytes of one character in any supported locale, and a new state per
    // call keeps characters independent of each other. For L'\0' the result is one zero byte, not
    // an empty string, so callers deal with zero before they rely on emptiness.
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    const std::size_t count = std::wcrtomb(bytes, character, &state);
    return count == static_cast<std::size_t>(-1) ? std::string() : std::string(bytes, count);
}

// Expects LC_CTYPE to be the "C" locale, so it has to run before the UTF-8 locale is set.
void CheckClassicConversions(const std::string& bytes, const std::wstring& wide)
{
    std::wstring widened;
    for (char byte : UpToZero(bytes))
    {
        widened.push_back(static_cast<wchar_t>(static_cast<unsigned char>(byte)));
    }
    QDX_FUZZ_CHECK(ConvertFromCharToWString(bytes.c_str()) == widened,
                   "classic ConvertFromCharToWString(\"" + Escaped(bytes) + "\")");

    // Codes up to 255 become the byte of that value; the text ends at zero or at the first larger code.
    std::string narrowed;
    // For 'a', 0xE9, 0x20AC, 'b' the expected bytes are 0x61 and 0xE9: the loop stops at 0x20AC
    // instead of skipping it, so 'b' is not in the result.
    for (wchar_t character : wide)
    {
        const auto code = static_cast<std::uint32_t>(character);
        if (code == 0 || code > 0xFF)
        {
            break;
        }
        narrowed.push_back(static_cast<char>(code));
    }
    QDX_FUZZ_CHECK(ConvertFromWStringToString(wide) == narrowed,
                   "classic ConvertFromWStringToString(\"" + Escaped(wide) + "\")");
}

// Needs a UTF-8 LC_CTYPE to be active, since LocaleBytes writes characters in whatever locale is
// current. The expected values come from single-character calls, the actual ones from the
// conversion of the whole text.
void CheckUtf8Conversions(const std::string& bytes, const std::wstring& wide)
{
    // Bytes: either rejected whole (empty result) or converted without loss.
    const std::string text = UpToZero(bytes);
    const std::wstring converted = ConvertFromCharToWString(bytes.c_str());
    std::string reencoded;
    for (wchar_t character : converted)
    {
        QDX_FUZZ_CHECK(character != L'\0',
                       "UTF-8 ConvertFromCharToWString(\"" + Escaped(bytes) + "\") made a zero");
        reencoded += LocaleBytes(character);
    }
    // Encoding the result again must give back the input up to its first zero: bytes C3 A9 become
    // the one character 0xE9, which is written as C3 A9 again. An empty result is accepted for any
    // input.
    QDX_FUZZ_CHECK(converted.empty() || reencoded == text, "UTF-8 ConvertFromCharToWString(\"" +
                                                               Escaped(bytes) + "\") gave \"" +
                                                               Escaped(converted) + "\"");

    // Wide text: whole characters from the start, never more bytes than characters, and cut only at
    // zero, at a character the locale cannot write, or where the next character would not fit.
    const std::string narrowed = ConvertFromWStringToString(wide);
    std::string expected;
    for (wchar_t character : wide)
    {
        const std::string encoded = character == L'\0' ? std::string() : LocaleBytes(character);
        // The limit is the number of wide characters, counted in bytes. For 'a', 0xE9, 'b' it is
        // 3: 'a' takes 1 and 0xE9 takes 2, which fills it, so 'b' is left out. A lone 0xE9 has a
        // limit of 1 and gives an empty result.
        if (encoded.empty() || expected.size() + encoded.size() > wide.size())
        {
            break;
        }
        expected += encoded;
    }
    QDX_FUZZ_CHECK(narrowed == expected, "UTF-8 ConvertFromWStringToString(\"" + Escaped(wide) +
                                             "\") gave \"" + Escaped(narrowed) + "\", expected \"" +
                                             Escaped(expected) + "\"");
}

// This widening does not depend on the locale: bytes below 0x80 keep their value, others land at
// 0xFF00 plus the byte, so 0xE9 becomes 0xFFE9 rather than 0xE9. The low byte is still the
// original, which is why narrowing can restore the input. Zero bytes are ordinary data here and do
// not end the text.
void CheckByteWidening(const std::string& bytes)
{
    using namespace QDXCommandsNamespace;
    const std::wstring wide = WidenBytes(bytes);
    QDX_FUZZ_CHECK(wide.size() == bytes.size(), "widening changed the length");
    for (std::size_t index = 0; index < bytes.size(); ++index)
    {
        const auto byte = static_cast<unsigned char>(bytes[index]);
        const auto code = static_cast<std::uint32_t>(wide[index]);
        QDX_FUZZ_CHECK(code == (byte < 0x80 ? byte : 0xFF00u + byte), "widened byte " + std::to_string(byte));
    }
    QDX_FUZZ_CHECK(NarrowToLowBytes(wide) == bytes, "narrowing does not undo widening");
}

// Holds a character locale for one scope. The destructor sets "C" rather than the locale found
// before, so objects of this class must not be nested. Copying is disabled because a copy's
// destructor would switch the locale back too early.
class ScopedLocale
{
public:
    // std::setlocale returns null for an unknown name and changes nothing, so the caller has to
    // ask Active() before it relies on the new locale.
    explicit ScopedLocale(const char* name) : _active(std::setlocale(LC_CTYPE, name) != nullptr) {}
    ~ScopedLocale() { std::setlocale(LC_CTYPE, "C"); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    bool Active() const { return _active; }

private:
    bool _active;
};

// Names mostly from letters, digits, the allowed marks and the forbidden characters, sometimes any byte.
std::string ConsumeName(FuzzedDataProvider& input)
{
    static const char alphabet[] = "aZ09_|\\ ~`!@#$%^&*()-+={[]};:'\",<.>/?";
    const std::size_t length = input.ConsumeIntegralInRange<std::size_t>(0, 12);
    std::string name;
    for (std::size_t index = 0; index < length && input.remaining_bytes() > 0; ++index)
    {
        const std::uint8_t pick = input.ConsumeIntegral<std::uint8_t>();
        // The divisor leaves out the terminator, so 37 characters can be picked: a value of 44
        // gives index 7, the space. Values from 192 up read one more byte and use it as it is,
        // which is the way zero and non-ASCII bytes get in.
        name.push_back(pick < 192 ? alphabet[pick % (sizeof alphabet - 1)]
                                  : static_cast<char>(input.ConsumeIntegral<std::uint8_t>()));
    }
    return name;
}

} // namespace

// One input exercises one group of rules, chosen by the first draw.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    switch (input.ConsumeIntegralInRange<int>(0, 5))
    {
    case 0:
    {
        const std::string candidate = input.ConsumeRandomLengthString(64);
        CheckIsAValidString(candidate, Forbidden());
        // The second set is drawn from the input and may be empty, hold repeated bytes or contain
        // zero.
        CheckIsAValidString(candidate, input.ConsumeRandomLengthString(8));
        break;
    }
    case 1:
        // Either a short name rich in forbidden characters or up to 32 arbitrary bytes.
        CheckStrongTypeName(input.ConsumeBool() ? ConsumeName(input) : input.ConsumeRandomLengthString(32));
        break;
    case 2:
    {
        // Drawn in a statement of its own: the order in which function arguments are evaluated is
        // unspecified, and two draws in one call could split the same input differently from one
        // compiler to another.
        const bool methodFirst = input.ConsumeBool();
        CheckMemberNames(ConsumeName(input), methodFirst);
        break;
    }
    case 3:
    {
        const bool twice = input.ConsumeBool();
        const std::string commandName = ConsumeName(input);
        CheckCommandNames(commandName, ConsumeName(input), twice);
        break;
    }
    case 4:
    {
        const bool constructor = input.ConsumeBool();
        const std::string moduleName = input.ConsumeRandomLengthString(16);
        std::string commandName = ConsumeName(input);
        // CheckModuleNames indexes the first character and expects the registration to succeed, so
        // an empty or forbidden name is replaced. The leading "x" keeps the replacement non-empty
        // even when no bytes are left.
        if (commandName.empty() || HasForbiddenCharacter(commandName, Forbidden()))
        {
            commandName = "x" + input.ConsumeRandomLengthString(4);
        }
        // The bytes added after "x" can be forbidden themselves, so the name is tested again and
        // falls back to a fixed one.
        if (HasForbiddenCharacter(commandName, Forbidden()))
        {
            commandName = "x";
        }
        CheckModuleNames(moduleName, commandName, constructor);
        CheckPropertyName(input.ConsumeRandomLengthString(8));
        // With its last module gone, the module map is gone too.
        ExpectOutcome(Expected<std::logic_error>("Attempted to use NULL modules table."),
                      Outcome([&] { QDXStrongModule::GetByName(moduleName); }),
                      "module map after the modules");
        break;
    }
    default:
    {
        const std::string bytes = input.ConsumeRandomLengthString(64);
        const std::wstring wide = QDXFuzz::ConsumeWideText(input, 32);
        CheckByteWidening(bytes);
        CheckClassicConversions(bytes, wide);
        // Comes after the classic checks, which need the "C" locale. Leaving this block restores
        // "C", so the next input starts from the same locale. On a system without this locale the
        // UTF-8 checks are skipped.
        ScopedLocale utf8("C.UTF-8");
        if (utf8.Active())
        {
            CheckUtf8Conversions(bytes, wide);
        }
        break;
    }
    }
    return 0;
}
