// Journal.cpp - Every native call a script makes, written as a script that replays and checks it.
#include "Journal.h"

#include "ExplainedError.h"
#include "ExtensionCall.h"
#include "HostFunctions.h"
#include "JournalLiterals.h"
#include "JournalValue.h"
#include "PlainOptions.h"
#include "UnexpectedSuccess.h"

#include "Utf8Text.h"

#include "ByteWidening_QDX.h"
#include "CommandBase_QDX.h"
#include "CommandOptionsType_QDX.h"
#include "QDXStrongModule_QDX.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

using QDXCommandsNamespace::CommandOptionsType;
using QDXCommandsNamespace::WidenBytes;

namespace QDXHost
{
namespace
{

// The arguments of the call, passed on; what the call writes back into a plain options object is kept.
class RecordedArguments : public ScriptArguments
{
public:
    explicit RecordedArguments(ScriptArguments& script) : _script(script) {}

    std::size_t Count() const override { return _script.Count(); }
    ScalarArgument Scalar(std::size_t index) const override { return _script.Scalar(index); }
    const ScriptValueReader& Argument(std::size_t index) const override { return _script.Argument(index); }
    void WriteBack(const std::wstring& key, const std::shared_ptr<WeakValue>& value) override
    {
        // The value is turned into its journal form here, so the line shows what the call wrote
        // and not what the script makes of it later.
        written.members.emplace_back(key, JournalValue::Of(value, false));
        _script.WriteBack(key, value);
    }

    // An empty object from the start, so that a call which writes nothing back still gives an
    // object literal for the check of its options.
    JournalValue written = JournalValue::EmptyObject();

private:
    // Not owned: the script's arguments must outlive this object, which Record keeps on the stack
    // for one call.
    ScriptArguments& _script;
};

// The command behind an options object, or null when the value is null or of another type. The
// root name is compared first, so Get is asked only about values of the matching type.
std::shared_ptr<CommandBase> CommandOf(const std::shared_ptr<WeakValue>& value)
{
    std::shared_ptr<CommandBase> command;
    if (value && value->GetRootName() == CommandOptionsType::GetName())
    {
        CommandOptionsType::Get(*value, command);
    }
    return command;
}

// The first member of that key, or null. The pointer leads into the object's member list, so it
// must not be kept while members are added to that object.
const JournalValue* Member(const JournalValue& object, const std::wstring& key)
{
    for (const auto& member : object.members)
    {
        if (member.first == key)
        {
            return &member.second;
        }
    }
    return nullptr;
}

// The options of a command, each as given or, when not given, as the command holds it, so that the
// replay does not depend on defaults; properties it has no value for are left out. Keys given that
// are no inputs are kept, so that the replay fails as the call did.
JournalValue OptionsOf(const CommandBase& command, bool outputs, const JournalValue* given)
{
    JournalValue object = JournalValue::EmptyObject();
    // The cast only gives access to the reflection data; the command is read here and not changed.
    const PropertyManager& properties = const_cast<CommandBase&>(command).GetReflectionInfo().GetProperties();
    for (auto property = properties.Begin(); property != properties.End(); ++property)
    {
        // Required properties are passed over in both directions. An optional property that is
        // both input and output appears in either listing.
        if (!property->second.IsOptional() ||
            !(outputs ? property->second.IsOutOrInOut() : property->second.IsInOrInOut()))
        {
            continue;
        }
        const std::wstring key = WidenBytes(property->first);
        if (const JournalValue* member = given != nullptr ? Member(*given, key) : nullptr)
        {
            object.members.emplace_back(key, *member);
            continue;
        }
        std::shared_ptr<WeakValue> value;
        property->second.GetInto(value);
        JournalValue held = JournalValue::Of(value, false);
        // An input the command holds as undefined is dropped, but an output is kept even then: the
        // replay checks that it is undefined again, and HasOutputs relies on the entry being
        // there.
        if (outputs || held.kind != JournalValue::Kind::Literal || held.text != L"undefined")
        {
            object.members.emplace_back(key, std::move(held));
        }
    }
    if (given != nullptr)
    {
        // The keys that the loop above did not take. Given {a: 1, b: 2} where only a is an input,
        // a was copied above and b is appended here.
        for (const auto& member : given->members)
        {
            if (Member(object, member.first) == nullptr)
            {
                object.members.push_back(member);
            }
        }
    }
    return object;
}

// Outputs without a value are listed too, so this asks whether the command has an optional output
// at all, not whether one is set.
bool HasOutputs(const CommandBase& command)
{
    return !OptionsOf(command, true, nullptr).members.empty();
}

bool IsUpper(wchar_t character)
{
    return character >= L'A' && character <= L'Z';
}

// What a variable for a value the extension returned is called: its name without a leading get or
// create, its leading capitals lower-cased (Sphere: sphere, getDefaultFaceColor: defaultFaceColor,
// createRGB: rgb), and only the letters, digits and underscores of it.
std::wstring VariableBase(const BoundExtension& extension)
{
    std::wstring name = extension.namePath.empty() ? std::wstring() : extension.namePath.back();
    // The capital after the verb is required, so getter keeps its name. The length test keeps that
    // index in range and the name from becoming empty.
    for (const std::wstring verb : {L"get", L"create"})
    {
        if (name.size() > verb.size() && name.compare(0, verb.size(), verb) == 0 &&
            IsUpper(name[verb.size()]))
        {
            name.erase(0, verb.size());
        }
    }
    std::wstring base;
    // True as long as only capitals were read. RGBColor becomes rgbcolor, because the C still
    // belongs to the leading run; an underscore or digit ends the run as well.
    bool leading = true;
    for (const wchar_t character : name)
    {
        const bool letter = (character >= L'a' && character <= L'z') || IsUpper(character);
        leading = leading && IsUpper(character);
        // A digit counts only once something was kept, since a variable cannot start with one.
        if (letter || character == L'_' || (!base.empty() && character >= L'0' && character <= L'9'))
        {
            base += leading ? static_cast<wchar_t>(character - L'A' + L'a') : character;
        }
    }
    return base.empty() ? L"value" : base;
}

// A dump that fails becomes a JournalGap. Record turns that into a line that stops the replay,
// while the script keeps the result of its call.
std::wstring DumpLiteral(const std::shared_ptr<WeakValue>& value)
{
    try
    {
        return JournalLiterals::Text(HostFunctions::Dump(value));
    }
    catch (const std::exception&)
    {
        throw JournalGap{L"one of its results has a type without a dump"};
    }
}

// A member of the value at path, in dotted form where the key allows it.
std::wstring Path(const std::wstring& path, const std::wstring& key)
{
    // Key returns an identifier unchanged and puts anything else in quotes, so the comparison
    // picks the form: box1 with size gives box1.size, with a-b it gives box1["a-b"].
    return JournalLiterals::Key(key) == key ? path + L"." + key
                                            : path + L"[" + JournalLiterals::Text(key) + L"]";
}

std::wstring FailureMessage(const std::exception& error)
{
    const auto* explained = dynamic_cast<const ExplainedError*>(&error);
    return explained != nullptr ? explained->LibraryMessage() : WidenBytes(error.what());
}

// A call that failed. One that succeeded although App.expectFailure announced a failure fails again
// when replayed after the same announcement, which App.expectFailure cannot cover: the script caught it.
std::wstring FailureLine(const std::wstring& message, const std::wstring& call)
{
    const std::wstring literal = JournalLiterals::Text(message);
    if (IsUnexpectedSuccess(message))
    {
        return L"try { " + call + L"; } catch (error) { App.expectResult(error.message, " + literal + L"); }";
    }
    // The announcement must come before the call, as in App.expectFailure("bad radius");
    // Sphere(-1);
    return L"App.expectFailure(" + literal + L"); " + call + L";";
}

// A statement that stops the replay where the journal could not write what happened.
std::wstring GapLine(const std::wstring& subject, const std::wstring& reason)
{
    return L"throw new Error(" +
           JournalLiterals::Text(L"Journal gap: " + subject + L" cannot be written: " + reason + L".") +
           L");";
}

} // namespace

// Owns the journal from Start to Stop. _active is the pointer that calls test: it is null while a
// recorded call runs, although the journal still exists.
std::unique_ptr<Journal> Journal::_current;
Journal* Journal::_active = nullptr;
// Belongs to no single journal: exclusions stay in force when a journal is stopped or replaced.
std::set<std::wstring> Journal::_excluded;

Journal::Journal(std::unique_ptr<std::ostream> out) : _out(std::move(out))
{
    WriteLine(L"// A journal of native calls. Run it with the host that wrote it: each call is made again "
              L"and its result checked.");
}

Journal::~Journal() = default;

void Journal::Start(const std::string& utf8Path, ScriptEngineAdapter& engine, const NamespaceModel& names)
{
    // Read as UTF-8 whatever the platform's narrow encoding is, and opened as binary so that line
    // ends are not translated.
    auto file = std::make_unique<std::ofstream>(std::filesystem::u8path(utf8Path), std::ios::binary);
    if (!*file)
    {
        // Thrown before the other Start stops anything, so a path that cannot be opened leaves the
        // running journal as it is.
        throw std::runtime_error("cannot write " + utf8Path);
    }
    Start(std::move(file), engine, names);
}

void Journal::Start(std::unique_ptr<std::ostream> out, ScriptEngineAdapter& engine,
                    const NamespaceModel& names)
{
    // The old journal ends first and the new one becomes active only in the last statement, so
    // nothing that runs while the globals are visited is recorded, and an exception on the way
    // leaves no journal active.
    Stop();
    auto journal = std::make_unique<Journal>(std::move(out));
    // A set, because many extensions share a root and each root needs to be visited only once.
    std::set<std::wstring> roots;
    for (const auto& extension : names.Extensions())
    {
        roots.insert(extension->namePath.front());
        if (extension->takesOptions && !extension->isOptionsConstructor)
        {
            // When several extensions share a command, emplace keeps the first; FreshOptions calls
            // createOptions() on that one.
            journal->_optionsOwners.emplace(extension->commandName, extension->fullName);
        }
    }
    for (const std::wstring& root : roots)
    {
        engine.VisitGlobal(QDXHostKit::Utf8FromWide(root),
                           [&](const ScriptValueReader& value) { journal->BindReachable(value, root, 0); });
    }
    _current = std::move(journal);
    // Taken from _current, as the local pointer is empty after the move.
    _active = _current.get();
}

void Journal::Stop()
{
    // Cleared before the journal is destroyed, so that Active() does not return a dead object.
    _active = nullptr;
    _current.reset();
}

void Journal::Exclude(const std::wstring& fullName)
{
    _excluded.insert(fullName);
}

// Works in three steps. The arguments are turned into journal values before the call, because the
// call may change them. The call then runs with wrappers that keep its result and what it writes
// back. Last, the line is put together, with Refer naming values of strong types and Bind naming
// those that came back. An exception of the call reaches the script unchanged; a JournalGap does
// not reach it and becomes a line that stops the replay.
void Journal::Record(const BoundExtension& extension, ScriptArguments& script, ScriptValueWriter& result)
{
    // Calls made while this one runs are the host's own; the journal is back when it ends, failed or not.
    struct Suspension
    {
        Journal* journal = std::exchange(_active, nullptr);
        ~Suspension() { _active = journal; }
    };
    // Tested before the announcement flag is taken, so an excluded call between App.expectFailure
    // and the announced call does not use the flag up.
    if (_excluded.count(extension.fullName) != 0)
    {
        const Suspension suspension;
        ExtensionCall::Call(extension, script, result);
        return;
    }

    // Under an announcement, what a call leaves in its options object depends on where it failed.
    const bool announced = std::exchange(_announced, false);
    std::vector<JournalValue> values;
    std::shared_ptr<CommandBase> options; // the command of an options object passed last
    bool heldOptions = false;
    const std::size_t count = script.Count();
    for (std::size_t index = 0; index < count; ++index)
    {
        const ScriptValueReader& argument = script.Argument(index);
        JournalValue value = JournalValue::Of(argument);
        // Only the last argument can be the options, which is why the code below may replace the
        // last value by a variable.
        if (index + 1 == count && extension.takesOptions)
        {
            // The assignment is part of the test: options stays null when the held value is no
            // options object, and the value is then written like any other.
            if (value.kind == JournalValue::Kind::Held && (options = CommandOf(value.held)))
            {
                heldOptions = true;
                // Written out whole instead of by name, since RecordWrite skips changes to options
                // objects and a name would lose them.
                value = OptionsOf(*options, false, nullptr);
            }
            else if (value.kind == JournalValue::Kind::Object)
            {
                try
                {
                    // The plain object is converted only to learn what the command holds for the
                    // options it does not mention; what the script gave takes precedence in
                    // OptionsOf.
                    options = CommandOf(PlainOptions::From(extension, argument));
                    value = OptionsOf(*options, false, &value);
                }
                catch (const std::exception&)
                {
                    // Written as given: the replay fails as the call does.
                }
            }
        }
        values.push_back(std::move(value));
    }

    RecordedArguments recorded(script);
    JournalRecorder recorder(&result);
    // Builds the text of the call. A non-empty last replaces the final argument: with the values 2
    // and {a: 1}, last = options1 gives f(2, options1), an empty one gives f(2, {a: 1}). Refer may
    // throw JournalGap here and may add statements to _prelude.
    const auto call = [&](const std::wstring& last)
    {
        std::wstring text = extension.fullName + L"(";
        for (std::size_t index = 0; index < values.size(); ++index)
        {
            text += (index == 0 ? L"" : L", ") +
                    (index + 1 == values.size() && !last.empty()
                         ? last
                         : values[index].Source([this](const std::shared_ptr<WeakValue>& value)
                                                { return Refer(value); }));
        }
        return text + L")";
    };
    try
    {
        const Suspension suspension;
        ExtensionCall::Call(extension, recorded, recorder);
    }
    catch (const std::exception& error)
    {
        // A gap while the failure is written must not hide the failure: it is caught here, and the
        // throw below passes on the call's own exception.
        try
        {
            WriteLine(FailureLine(FailureMessage(error), call(std::wstring())));
        }
        catch (const JournalGap& gap)
        {
            WriteLine(GapLine(L"a call of " + extension.fullName, gap.reason));
        }
        throw;
    }
    catch (...)
    {
        WriteLine(GapLine(L"a call of " + extension.fullName, L"it failed without a message"));
        throw;
    }

    // The call has succeeded by now, so a gap from here on affects the journal and not the script.
    try
    {
        std::wstring line;
        std::wstring optionsName;
        // Set only after the announcing call succeeded; the next recorded call takes it and clears
        // it.
        _announced = extension.fullName == L"App.expectFailure";
        // The options go into a variable of their own, so that the replay can look at what the
        // call left in them. Without outputs there is nothing to look at, and the literal stays in
        // the call.
        if (options && !announced && HasOutputs(*options))
        {
            optionsName = NewVariable(L"options");
            line = L"var " + optionsName + L" = " +
                   values.back().Source([this](const std::shared_ptr<WeakValue>& value)
                                        { return Refer(value); }) +
                   L"; ";
        }
        const JournalValue returned = recorder.Take();
        // A value of a strong type needs a variable for later calls to refer to. Sphere(2) becomes
        // var sphere1 = Sphere(2); followed by App.expectResult(sphere1, ...) with the dump as
        // text.
        if (returned.HoldsAny())
        {
            const std::wstring name = NewVariable(VariableBase(extension));
            line += L"var " + name + L" = " + call(optionsName) + L"; App.expectResult(" + name + L", " +
                    returned.Source(DumpLiteral) + L");";
            // Bound after the text of the call is complete. If a call returns its own argument
            // box1, the line still passes box1, and later lines use the new name.
            Bind(returned, name);
        }
        else if (extension.returnsValue || returned.text != L"undefined")
        {
            line += L"App.expectResult(" + call(optionsName) + L", " + returned.Source(DumpLiteral) + L");";
        }
        else
        {
            line += call(optionsName) + L";";
        }
        if (!optionsName.empty())
        {
            // An options object is read again from its command after the call; for a plain object,
            // what the call wrote back was collected on the way.
            const JournalValue outputs = heldOptions ? OptionsOf(*options, true, nullptr) : recorded.written;
            line += L" App.expectResult(" + optionsName + L", " + outputs.Source(DumpLiteral) + L");";
            // Lets later calls name a value that came out through the options, for example
            // options1.body.
            Bind(outputs, optionsName);
        }
        WriteLine(line);
    }
    catch (const JournalGap& gap)
    {
        WriteLine(GapLine(L"a call of " + extension.fullName, gap.reason));
    }
}

void Journal::RecordWrite(const std::shared_ptr<WeakValue>& value, const std::string& key,
                          const std::shared_ptr<WeakValue>& newValue)
{
    if (CommandOf(value))
    {
        return;
    }
    const auto refer = [this](const std::shared_ptr<WeakValue>& held) { return Refer(held); };
    const std::wstring name = WidenBytes(key);
    try
    {
        // The target must have a name already; if it has none, Refer throws and the gap line takes
        // the place of the assignment.
        WriteLine(Path(refer(value), name) + L" = " + JournalValue::Of(newValue, true).Source(refer) + L";");
    }
    catch (const JournalGap& gap)
    {
        WriteLine(GapLine(L"setting the property " + name, gap.reason));
    }
}

std::wstring Journal::NewVariable(const std::wstring& base)
{
    // Each base counts for itself from 1: options1, options2, sphere1. A number is used up even
    // when its line ends as a gap.
    return base + std::to_wstring(++_counters[base]);
}

// Names each strong value inside the given one by its path: an array of two bound as faces1 gives
// faces1[0] and faces1[1]. Literals have no members and leave no entry.
void Journal::Bind(const JournalValue& value, const std::wstring& path)
{
    if (value.kind == JournalValue::Kind::Held)
    {
        if (_bindings.size() >= _pruneAt)
        {
            // Values the script no longer holds need no name; a long session keeps the map small.
            for (auto binding = _bindings.begin(); binding != _bindings.end();)
            {
                binding = binding->second.value.expired() ? _bindings.erase(binding) : std::next(binding);
            }
            // The limit follows the number of survivors, so that the sweep stays rare: 54 left
            // give 128, 100 left give 200.
            _pruneAt = 2 * std::max<std::size_t>(_bindings.size(), 64);
        }
        // Overwrites on purpose: the latest name counts, and an entry left by a released value at
        // the same address is replaced.
        _bindings[value.held.get()] = Binding{value.held, path};
        return;
    }
    for (std::size_t index = 0; index < value.members.size(); ++index)
    {
        Bind(value.members[index].second, value.kind == JournalValue::Kind::Array
                                              ? path + L"[" + std::to_wstring(index) + L"]"
                                              : Path(path, value.members[index].first));
    }
}

void Journal::BindReachable(const ScriptValueReader& value, const std::wstring& path, int depth)
{
    // Deep enough for namespaces and the constants in them; a bound keeps a cycle from looping.
    constexpr int deepest = 8;
    const ScriptKind kind = value.Kind();
    if (kind == ScriptKind::Object)
    {
        if (std::shared_ptr<WeakValue> held = value.Held())
        {
            // emplace keeps the first path when a value can be reached by several. The properties
            // of a strong value are not visited.
            _bindings.emplace(held.get(), Binding{held, path});
            return;
        }
    }
    // Functions are visited too, since they can carry members. A strong value at depth 8 is still
    // bound, but nothing below that depth is looked at.
    if ((kind == ScriptKind::Object || kind == ScriptKind::Function) && depth < deepest)
    {
        value.VisitProperties([&](const std::wstring& key, const ScriptValueReader& member)
                              { BindReachable(member, Path(path, key), depth + 1); });
    }
}

std::wstring Journal::Refer(const std::shared_ptr<WeakValue>& value)
{
    const auto found = _bindings.find(value.get());
    // The map's key is a bare address, which a new value may have taken over from a released one.
    // Only the comparison with the locked pointer shows that the entry means this value.
    if (found != _bindings.end() && found->second.value.lock() == value)
    {
        return found->second.name;
    }
    if (const std::shared_ptr<CommandBase> options = CommandOf(value))
    {
        return FreshOptions(value, *options);
    }
    throw JournalGap{L"one of its values was not returned by any journalled call"};
}

// An options object passed where its own command does not read it: a variable made by createOptions()
// before the line, so that no announcement of the line applies to it, when none of its options was
// changed.
std::wstring Journal::FreshOptions(const std::shared_ptr<WeakValue>& value, const CommandBase& options)
{
    const auto owner = _optionsOwners.find(const_cast<CommandBase&>(options).GetReflectionInfo().GetName());
    if (owner != _optionsOwners.end())
    {
        // Writes the same mark for each strong value, so that the two listings can be compared as
        // text without needing names for such values.
        const auto anyHeld = [](const std::shared_ptr<WeakValue>&) { return std::wstring(L"?"); };
        const std::shared_ptr<CommandBase> fresh =
            QDXStrongModule::CreateStrongCommandFromExtensionName(owner->second);
        if (fresh && OptionsOf(options, false, nullptr).Source(anyHeld) ==
                         OptionsOf(*fresh, false, nullptr).Source(anyHeld))
        {
            const std::wstring name = NewVariable(L"options");
            // Appended, because one line may need several such variables. The binding below makes
            // a second use of the same object refer to the same variable.
            _prelude += L"var " + name + L" = " + owner->second + L".createOptions(); ";
            _bindings[value.get()] = Binding{value, name};
            return name;
        }
    }
    throw JournalGap{L"one of its values is an options object of another command with options set"};
}

// Puts the collected statements first and empties them in the same step. This holds for a gap line
// too, so a variable that FreshOptions has already bound is declared in the journal in any case.
void Journal::WriteLine(const std::wstring& line)
{
    *_out << QDXHostKit::Utf8FromWide(std::exchange(_prelude, std::wstring()) + line) << '\n';
    // Keeps the lines written so far in the file if the host ends abruptly in a later call.
    _out->flush();
}

} // namespace QDXHost
