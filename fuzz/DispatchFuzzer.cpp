// DispatchFuzzer.cpp - Fuzzed script calls into the sample feature library through RunCommand.
//
// The input picks a module and an extension (mostly the sample's real ones) and builds an argument
// vector of everything a script binding may hand over: null and empty values, owning values of every
// standard and nullable type at their extremes, values of unregistered types, nested vectors, and
// options objects of the right command, of another one, holding nothing, or with fuzzed property
// values set through the options strong type. Invariants: only the documented exception types
// escape, each with a text; the call returns a value or throws; the module map, the extension maps
// and the help and construct-function maps are as before; the argument vector is left as it was.
#include "FuzzSupport.h"

#include "CommandBase_QDX.h"
#include "CommandOptionsConstructor_QDX.h"
#include "CommandOptionsType_QDX.h"
#include "NullableTypes_QDX.h"
#include "QDXContract_QDX.h"
#include "QDXErrorManager_QDX.h"
#include "QDXServiceSetCollectionBase_QDX.h"
#include "QDXStrongModule_QDX.h"
#include "SampleFeatureLibrary.h"
#include "SphereType.h"
#include "StandardTypes_QDX.h"
#include "VRMError.h"
#include "WeakValue_QDX.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>

namespace
{

using namespace QDXCommandsNamespace;
using Arguments = std::vector<std::shared_ptr<WeakValue>>;

// Sets up the sample modules once, then turns each input into one RunCommand call and checks
// process-wide state afterwards. LLVMFuzzerInitialize registers the application getter, fills
// Extensions() and has Before() store the reference snapshot, which the snapshot taken after each
// call must equal. PickModuleName and PickExtensionName choose the target; ValueMaker is told of
// it so that options objects can fit the called command. Making arguments, the call itself and the
// reading of members run under ValueMaker::Guarded, which accepts documented exceptions and
// reports others.
class FuzzCollection : public QDXServiceSetCollectionBase
{
public:
    explicit FuzzCollection(IQDXServiceSet& application) { RegisterService(application); }
};

QDXFuzz::RecordingApplication& Application()
{
    static QDXFuzz::RecordingApplication application;
    return application;
}

std::shared_ptr<QDXServiceSetCollectionBase> GetApplicationCollection()
{
    // Built once, so each request gets the same collection. Application() is constructed while
    // this initialiser runs, or earlier, and is therefore destroyed after the collection that
    // refers to it.
    static const std::shared_ptr<QDXServiceSetCollectionBase> collection =
        std::make_shared<FuzzCollection>(Application());
    return collection;
}

/// The module map, seen through the protected accessor every module class has.
struct ModuleMapPeek : QDXStrongModule
{
    // Returns the map by value; a reference would follow later changes and make the comparison of
    // snapshots pointless.
    static std::map<std::string, QDXStrongModule*> Copy() { return Modules(); }
};

struct Extension
{
    // Not an owner: the static root pointer in LLVMFuzzerInitialize keeps the module tree alive.
    const QDXStrongModule* module;
    std::string name;
    // The dotted name with the script path, such as Sample.Geometry.area, under which help texts
    // are looked up; name alone is the key within the module.
    std::wstring fullName;
};

// Filled during initialisation and not changed afterwards. That matters because the fuzzing code
// keeps pointers and references to elements, which a growing vector would invalidate.
std::vector<Extension>& Extensions()
{
    static std::vector<Extension> extensions;
    return extensions;
}

/// What a call must leave as it found it.
struct Registries
{
    std::map<std::string, QDXStrongModule*> modules;
    std::vector<std::pair<std::string, QDXStrongModule::ConstructionFunction>> extensions;
    std::vector<std::wstring> help;
    // Addresses of the type instances, so a type that was created anew shows up as a difference,
    // as does one that vanished.
    std::vector<const StrongTypeBase*> types;
};

// Reads the registries in a fixed order, so two snapshots are equal when nothing changed. The help
// part follows Extensions(), which must be filled before the first snapshot, or that snapshot
// would lack the help texts.
Registries Take()
{
    Registries registries;
    registries.modules = ModuleMapPeek::Copy();
    for (const auto& entry : registries.modules)
    {
        for (auto extension = entry.second->ExtensionsBegin(); extension != entry.second->ExtensionsEnd();
             ++extension)
        {
            // The module name is put in front because two modules may use the same key: area of
            // SampleGeometry is recorded as "SampleGeometry/area".
            registries.extensions.emplace_back(entry.first + "/" + extension->first, extension->second);
        }
    }
    for (const Extension& extension : Extensions())
    {
        registries.help.push_back(QDXStrongModule::FindExtensionHelpString(extension.fullName));
    }
    for (const char* name : {"bool", "int", "double", "WString", "uintptr_t", "Nullablebool", "Nullableint",
                             "Nullabledouble", "NullableWString", "CommandOptions", "SampleSphere"})
    {
        registries.types.push_back(StrongTypeBase::GetInstanceFromName(name));
    }
    return registries;
}

// Records and announces the extensions of a module, then does the same for its submodules, so a
// parent's entries come before those of its children.
void CollectExtensions(const QDXStrongModule& module)
{
    std::vector<std::string> path;
    module.GetNamespacePath(path);
    std::string prefix;
    for (const std::string& element : path)
    {
        prefix += element + ".";
    }
    for (auto extension = module.ExtensionsBegin(); extension != module.ExtensionsEnd(); ++extension)
    {
        const std::string full = prefix + extension->first;
        // Widening character by character keeps the name intact as long as it is plain ASCII.
        Extensions().push_back({&module, extension->first, std::wstring(full.begin(), full.end())});
        module.RegisterCommandInfoWithApp(extension);
    }
    for (auto child = module.SubModulePtrsBegin(); child != module.SubModulePtrsEnd(); ++child)
    {
        CollectExtensions(**child);
    }
}

// The first call fixes the reference state for the rest of the process. It has to happen after the
// modules and types are set up and before the first input runs.
const Registries& Before()
{
    static const Registries registries = Take();
    return registries;
}

// ---- Fuzzed values

class ValueMaker
{
public:
    explicit ValueMaker(FuzzedDataProvider& input) : _input(input) {}

    // Draws one of 18 cases. Int, double and vector have two numbers each and options objects have
    // three, 15 to 17, so these come up more often. Once the input is used up, the provider
    // returns the lower bound, which makes this a null value and ends the building.
    std::shared_ptr<WeakValue> Make(int depth)
    {
        switch (_input.ConsumeIntegralInRange<int>(0, 17))
        {
        case 0:
            return WeakValue::CreateNullWeakValue();
        case 1:
            return nullptr;
        case 2:
            return BoolType::CreateWeakValue(_input.ConsumeBool());
        case 3:
        case 4:
            return IntType::CreateWeakValue(Int());
        case 5:
        case 6:
            return DoubleType::CreateWeakValue(Double());
        case 7:
            return WStringType::CreateWeakValue(Text());
        case 8:
            return UIntPtrType::CreateWeakValue(_input.ConsumeIntegral<std::uint64_t>());
        case 9:
            return NullableValue();
        case 10:
            // The sphere is filled directly instead of through the Sphere command, so its radius
            // may be zero, negative, infinite or NaN.
            return Sample::SphereType::CreateWeakValue(Sample::Sphere{Double()});
        case 11:
        {
            // A type no strong type answers to; such values never own their data.
            static int outside = 3;
            void* data = _input.ConsumeBool() ? &outside : nullptr;
            std::string name = _input.ConsumeRandomLengthString(12);
            // A name that a type or a marker answers to would claim the int is of that type.
            if (name.empty() || name == WeakValue::GetVectorName() ||
                StrongTypeBase::GetInstanceFromName(name) != nullptr)
            {
                name = "Unregistered" + name;
            }
            return std::make_shared<WeakValue>(data, name, false);
        }
        case 12:
        {
            // A registered type name without data.
            static const char* const names[] = {"int",         "WString",        "SampleSphere",
                                                "Nullableint", "CommandOptions", "VectorOf"};
            void* data = nullptr;
            // The ownership flag is drawn too, so a value may claim to own data that is null.
            return std::make_shared<WeakValue>(data, names[_input.ConsumeIntegralInRange<int>(0, 5)],
                                               _input.ConsumeBool());
        }
        case 13:
        case 14:
            // Vectors may start at depths 0, 1 and 2; elements at depth 3 become an int here
            // instead, which bounds the nesting of vectors.
            if (depth < 3)
            {
                auto* elements = new Arguments();
                for (int count = _input.ConsumeIntegralInRange<int>(0, 3); count > 0; --count)
                {
                    elements->push_back(Make(depth + 1));
                }
                void* data = elements;
                // The value owns the vector, and the type name must be the vector marker for the
                // data to be read as one.
                return std::make_shared<WeakValue>(data, WeakValue::GetVectorName(), true);
            }
            return IntType::CreateWeakValue(Int());
        default:
            return Options();
        }
    }

    /// An options object; of the called command when there is one.
    std::shared_ptr<WeakValue> Options()
    {
        const std::vector<Extension>& extensions = Extensions();
        switch (_input.ConsumeIntegralInRange<int>(0, 4))
        {
        case 0:
            // The value has data here, but the command pointer in it is empty; the next case has
            // no data at all.
            return CommandOptionsType::CreateWeakValue(std::shared_ptr<CommandBase>());
        case 1:
        {
            void* data = nullptr;
            return std::make_shared<WeakValue>(data, CommandOptionsType::GetName(), false);
        }
        case 2:
        {
            // Made by the companion command, as the application serves createOptions.
            const Extension& extension = _called != nullptr ? *_called : Any(extensions);
            CommandOptionsConstructor companion(extension.module->ConstructCommand(extension.name));
            companion.Run(nullptr);
            return WithFuzzedProperties(companion.GetWeakReturnValue());
        }
        default:
        {
            // With a called command, a drawn bool decides between that command and one from the
            // whole list, so options of a foreign command occur as well. Without one, no bool is
            // consumed.
            const Extension& extension =
                _called != nullptr && _input.ConsumeBool() ? *_called : Any(extensions);
            return WithFuzzedProperties(
                CommandOptionsType::CreateWeakValue(extension.module->ConstructCommand(extension.name)));
        }
        }
    }

    // Null is allowed and means that no particular command is called; Options then picks from all
    // extensions.
    void SetCalled(const Extension* called) { _called = called; }

private:
    const Extension& Any(const std::vector<Extension>& extensions)
    {
        // Needs at least one collected extension, since size() - 1 would wrap around for an empty
        // list.
        return extensions[_input.ConsumeIntegralInRange<std::size_t>(0, extensions.size() - 1)];
    }

    int Int()
    {
        static const int extremes[] = {
            0, 1, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 3, 10000, 10001};
        // About half of the draws come from the table, as boundary values are unlikely to turn up
        // among arbitrary ints. The index range 0 to 7 must match its eight entries.
        return _input.ConsumeBool() ? extremes[_input.ConsumeIntegralInRange<int>(0, 7)]
                                    : _input.ConsumeIntegral<int>();
    }

    double Double()
    {
        static const double extremes[] = {0.0,
                                          -0.0,
                                          1.0,
                                          -1.0,
                                          std::numeric_limits<double>::quiet_NaN(),
                                          std::numeric_limits<double>::infinity(),
                                          -std::numeric_limits<double>::infinity(),
                                          std::numeric_limits<double>::max(),
                                          std::numeric_limits<double>::lowest(),
                                          std::numeric_limits<double>::denorm_min(),
                                          std::numeric_limits<double>::epsilon(),
                                          1e-300};
        // NaN and the infinities come from the table alone, because ConsumeFloatingPoint yields
        // finite values. The index range 0 to 11 must match the twelve entries.
        return _input.ConsumeBool() ? extremes[_input.ConsumeIntegralInRange<int>(0, 11)]
                                    : _input.ConsumeFloatingPoint<double>();
    }

    std::wstring Text()
    {
        switch (_input.ConsumeIntegralInRange<int>(0, 3))
        {
        case 0:
            return std::wstring();
        case 1:
            // A long run of one character between 0xFF80 and 0xFFFF: the remainder of the drawn
            // byte is 0 to 127, so a byte of 200 gives 72 and the character 0xFFC8.
            return std::wstring(5000,
                                static_cast<wchar_t>(0xFF80 + _input.ConsumeIntegral<std::uint8_t>() % 128));
        default:
            return QDXFuzz::ConsumeWideText(_input, 40);
        }
    }

    std::shared_ptr<WeakValue> NullableValue()
    {
        // Both flags are drawn before the type, so each nullable type can occur present or empty
        // and in either form of Wrap.
        const bool present = _input.ConsumeBool();
        const bool underNullableName = _input.ConsumeBool();
        switch (_input.ConsumeIntegralInRange<int>(0, 3))
        {
        case 0:
            return Wrap<NullableBoolType>(present ? Present(_input.ConsumeBool()) : Nullable<bool>(),
                                          underNullableName);
        case 1:
            return Wrap<NullableIntType>(present ? Present(Int()) : Nullable<int>(), underNullableName);
        case 2:
            return Wrap<NullableDoubleType>(present ? Present(Double()) : Nullable<double>(),
                                            underNullableName);
        default:
            return Wrap<NullableWStringType>(present ? Present(Text()) : Nullable<std::wstring>(),
                                             underNullableName);
        }
    }

    template <class T> static Nullable<T> Present(const T& value)
    {
        Nullable<T> nullable;
        nullable = value;
        return nullable;
    }

    // Either as the nullable type makes it (the underlying type's value, or null) or held as such
    // under the nullable type's own name.
    template <class Type, class Value>
    std::shared_ptr<WeakValue> Wrap(const Value& value, bool underNullableName)
    {
        if (!underNullableName)
        {
            return Type::CreateWeakValue(value);
        }
        // The copy is made on the heap because the value is created as its owner; a pointer to the
        // parameter would dangle after the return.
        void* data = new Value(value);
        return std::make_shared<WeakValue>(data, Type::GetName(), true);
    }

    // Sets up to three properties and returns the same options object, whether or not setting them
    // worked.
    std::shared_ptr<WeakValue> WithFuzzedProperties(std::shared_ptr<WeakValue> options)
    {
        std::vector<std::string> names;
        std::vector<std::wstring> descriptions;
        CommandOptionsType::GetInstance().GetPropertyNamesAndDescription(options, names, descriptions);
        for (int count = _input.ConsumeIntegralInRange<int>(0, 3); count > 0; --count)
        {
            // Takes a listed property name or a random one, so unknown names are tried too; with
            // an empty list the name is always random.
            const std::string name =
                !names.empty() && _input.ConsumeBool()
                    ? names[_input.ConsumeIntegralInRange<std::size_t>(0, names.size() - 1)]
                    : _input.ConsumeRandomLengthString(12);
            // Depth 3 keeps vectors out of property values. Options objects may still nest, but
            // each level consumes input, and used-up input gives a count of 0.
            const std::shared_ptr<WeakValue> value = Make(3);
            if (!value)
            {
                continue;
            }
            // Setting may fail like any call; the value's text must be documented as well.
            Guarded("setting an options property", [&]
                    { StrongTypeBase::SetPropertyValue(options->GetData(), "CommandOptions", name, value); });
        }
        return options;
    }

public:
    template <class Call> static void Guarded(const char* what, Call&& call);

private:
    FuzzedDataProvider& _input;
    const Extension* _called = nullptr;
};

// Compares the exact dynamic type, not the class family: a std::out_of_range is a
// std::logic_error, yet it counts as undocumented here.
bool IsDocumented(const std::exception& error)
{
    static const std::type_index documented[] = {typeid(std::logic_error), typeid(std::invalid_argument),
                                                 typeid(std::runtime_error), typeid(std::range_error),
                                                 // The sample's add reports an overflowing sum as such.
                                                 typeid(std::overflow_error)};
    for (const std::type_index& type : documented)
    {
        if (type == std::type_index(typeid(error)))
        {
            return true;
        }
    }
    return false;
}

// Runs the call and returns normally if it succeeds or throws a documented exception with a text.
// Whatever the call was to assign then keeps its earlier value, so callers initialise it
// beforehand.
template <class Call> void ValueMaker::Guarded(const char* what, Call&& call)
{
    try
    {
        call();
    }
    catch (const std::exception& error)
    {
        QDX_FUZZ_CHECK(IsDocumented(error),
                       std::string(what) + ": undocumented " + typeid(error).name() + ": " + error.what());
        QDX_FUZZ_CHECK(error.what()[0] != '\0',
                       std::string(what) + ": a " + typeid(error).name() + " without text");
    }
    catch (VRMError*)
    {
        QDXFuzz::Fail(__FILE__, __LINE__, std::string(what) + ": a host error, which nothing here throws");
    }
    catch (...)
    {
        QDXFuzz::Fail(__FILE__, __LINE__, std::string(what) + ": something that is no std::exception");
    }
}

// One case in eight gives a random module name and leaves called as it was; the others point
// called at a real extension and return its module's name.
std::string PickModuleName(FuzzedDataProvider& input, const Extension*& called)
{
    const std::vector<Extension>& extensions = Extensions();
    switch (input.ConsumeIntegralInRange<int>(0, 7))
    {
    case 0:
        return input.ConsumeRandomLengthString(24);
    default:
        called = &extensions[input.ConsumeIntegralInRange<std::size_t>(0, extensions.size() - 1)];
        return called->module->GetName();
    }
}

std::string PickExtensionName(FuzzedDataProvider& input, const Extension*& called)
{
    const std::vector<Extension>& extensions = Extensions();
    switch (input.ConsumeIntegralInRange<int>(0, 9))
    {
    case 0:
        called = nullptr;
        return input.ConsumeRandomLengthString(16);
    case 1:
    {
        // Another module's extension, or the right one spelled with its first letter's case flipped.
        const Extension& other =
            extensions[input.ConsumeIntegralInRange<std::size_t>(0, extensions.size() - 1)];
        std::string name = other.name;
        if (input.ConsumeBool() && !name.empty())
        {
            // Flipping bit 0x20 swaps the case of an ASCII letter: 'a' (0x61) becomes 'A' (0x41),
            // so "area" turns into "Area".
            name[0] = static_cast<char>(name[0] ^ 0x20);
        }
        // Cleared even if the name happens to exist in the chosen module; the pointer only steers
        // which options objects are made.
        called = nullptr;
        return name;
    }
    default:
        // With a random module name there is no called extension, so a real extension name is
        // paired with that module name.
        return called != nullptr ? called->name : extensions.front().name;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QDXServiceSetCollectionBase::RegisterServiceSetCollectionGetFunction("GetApplicationCollection",
                                                                         &GetApplicationCollection);
    // Static, so the modules outlive this function; Extensions() and the snapshots hold plain
    // pointers to them.
    static const std::shared_ptr<QDXStrongModule> sample = Sample::CreateSampleFeatureLibraryModule();
    sample->Initialize();
    CollectExtensions(*sample);
    // Drops what the set-up left in the recording, so the first input starts with an empty one.
    Application().printed.clear();
    // The standard types are created on first use; create them all before the registry is taken.
    BoolType::GetInstance();
    IntType::GetInstance();
    DoubleType::GetInstance();
    WStringType::GetInstance();
    UIntPtrType::GetInstance();
    NullableBoolType::GetInstance();
    NullableIntType::GetInstance();
    NullableDoubleType::GetInstance();
    NullableWStringType::GetInstance();
    CommandOptionsType::GetInstance();
    // The result is not needed here; the call makes the snapshot now instead of after the first
    // fuzzed call, where a change made by that call would go unnoticed.
    Before();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // The contract checks are a process-wide switch, and the input decides it so that calls run
    // both with and without them.
    QDXContractSetChecks(input.ConsumeBool());

    const Extension* called = nullptr;
    const std::string moduleName = PickModuleName(input, called);
    const std::string extensionName = PickExtensionName(input, called);
    if (called != nullptr && called->module->GetName() != moduleName)
    {
        called = nullptr;
    }

    ValueMaker maker(input);
    maker.SetCalled(called);
    Arguments arguments;
    for (int count = input.ConsumeIntegralInRange<int>(0, 5); count > 0; --count)
    {
        std::shared_ptr<WeakValue> argument;
        ValueMaker::Guarded("making an argument", [&] { argument = maker.Make(0); });
        // If making the argument threw, the pointer is still empty and is passed as such, which
        // keeps the drawn number of arguments.
        arguments.push_back(argument);
    }
    if (input.ConsumeBool())
    {
        // Added at the end, where a command such as tessellate(sphere, options) takes its options,
        // so up to six arguments are possible.
        ValueMaker::Guarded("making an options object", [&] { arguments.push_back(maker.Options()); });
    }

    // Copies the pointers, not the values. The comparison after the call thus notices replaced,
    // added or removed elements, but not a change inside a value, such as an output written to an
    // options object.
    const Arguments passed = arguments;
    ValueMaker::Guarded("RunCommand",
                        [&]
                        {
                            const std::shared_ptr<WeakValue> result =
                                QDXStrongModule::RunCommand(moduleName, extensionName, arguments);
                            QDX_FUZZ_CHECK(result != nullptr, "RunCommand returned an empty pointer");
                        });
    QDX_FUZZ_CHECK(arguments == passed, "the call changed the argument vector");
    // What the script binding does with values besides calling: list, read and dump their members.
    for (const std::shared_ptr<WeakValue>& argument : arguments)
    {
        const StrongTypeBase* type =
            argument != nullptr ? StrongTypeBase::GetInstanceFromName(argument->GetRootName()) : nullptr;
        // Skips empty pointers and values whose type name has no registered type, as there is
        // nothing to dump them with.
        if (type == nullptr)
        {
            continue;
        }
        // A separate pointer, so whatever happens to it in the calls below, the argument vector
        // keeps its element.
        std::shared_ptr<WeakValue> value = argument;
        ValueMaker::Guarded("dumping an argument", [&] { type->DumpUsingWeakValue(value); });
        std::vector<std::string> names;
        std::vector<std::wstring> descriptions;
        ValueMaker::Guarded("listing an argument's properties",
                            [&] { type->GetPropertyNamesAndDescription(value, names, descriptions); });
        for (const std::string& name : names)
        {
            ValueMaker::Guarded("reading an argument's property",
                                [&]
                                {
                                    QDX_FUZZ_CHECK(StrongTypeBase::GetPropertyValue(argument->GetData(),
                                                                                    argument->GetRootName(),
                                                                                    name) != nullptr,
                                                   "a property read gave an empty pointer");
                                });
        }
    }

    const Registries after = Take();
    // Compares names and module addresses, so a module replaced by a new one under the same name
    // is noticed.
    QDX_FUZZ_CHECK(after.modules == Before().modules, "the call changed the module map");
    QDX_FUZZ_CHECK(after.extensions == Before().extensions, "the call changed an extension map");
    QDX_FUZZ_CHECK(after.help == Before().help, "the call changed the help or construct-function maps: \"" +
                                                    QDXFuzz::Escaped(after.help.front()) + "\"");
    QDX_FUZZ_CHECK(after.types == Before().types, "the call changed the type registry");
    QDX_FUZZ_CHECK(!QDXErrorManager::IsExpectFailureCommand, "the call armed the expected-failure manager");

    // Contract checks, error manager and recorded output outlive this function, so they are reset
    // to let the next input start independently of this one.
    QDXContractSetChecks(false);
    QDXErrorManager::InitializeQDXErrorManager();
    Application().printed.clear();
    return 0;
}
