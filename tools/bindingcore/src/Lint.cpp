// Lint.cpp - Ambiguous signatures, properties no script can reach, and types no module registers.
#include "Lint.h"

#include "Utf8Text.h"

#include "ModuleTree.h"

#include "ByteWidening_QDX.h"
#include "CommandBase_QDX.h"
#include "CommandOptionsType_QDX.h"
#include "NullableTypes_QDX.h"
#include "QDXStrongModule_QDX.h"
#include "ReflectionInfoFormatter_QDX.h"
#include "StandardTypes_QDX.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <set>

using QDXCommandsNamespace::BoolType;
using QDXCommandsNamespace::DoubleType;
using QDXCommandsNamespace::IntType;
using QDXCommandsNamespace::WidenBytes;
using QDXCommandsNamespace::WStringType;
using QDXHostKit::FullExtensionName;

namespace QDXHost
{
namespace
{

// One script value of each plain kind, with the way a script writes it; undefined is left out, since
// it fits nearly every type and would make every pair of signatures overlap.
struct Sample
{
    std::shared_ptr<WeakValue> value;
    const wchar_t* text;
};

// Built on first use and kept from then on. The order matters: CommonValue reports the first
// sample that fits, so true is tried before 1, and 1 before 1.5.
const std::vector<Sample>& Samples()
{
    static const std::vector<Sample> samples = []
    {
        void* noElements = new std::vector<std::shared_ptr<WeakValue>>();
        return std::vector<Sample>{
            {BoolType::CreateWeakValue(true), L"true"},
            {IntType::CreateWeakValue(1), L"1"},
            {DoubleType::CreateWeakValue(1.5), L"1.5"},
            {WStringType::CreateWeakValue(L"text"), L"'text'"},
            {std::make_shared<WeakValue>(noElements, WeakValue::GetVectorName(), true), L"[]"}};
    }();
    return samples;
}

// One signature reduced to what the overlap test needs. The properties are copies, which lets
// CommonValue take them by non-const reference although the reflection record is const.
struct Shape
{
    std::vector<PropertyBase> properties; // in argument order
    std::size_t required = 0;
};

Shape ShapeOf(const ReflectionInfo& info, const ArgumentList& signature)
{
    Shape shape;
    for (auto name = signature.Begin(); name != signature.End(); ++name)
    {
        // A name without a property record is passed over and counts neither as an argument nor as
        // required.
        const auto property = info.GetProperties().Find(*name);
        if (property == info.GetProperties().End())
        {
            continue;
        }
        shape.properties.push_back(property->second);
        // For (a, [b]) this ends with two properties and required at 1.
        shape.required += property->second.IsOptional() ? 0U : 1U;
    }
    return shape;
}

// A value both properties accept, as a script writes it; empty when there is none.
std::wstring CommonValue(PropertyBase& first, PropertyBase& second)
{
    for (const Sample& sample : Samples())
    {
        if (first.CanBeSetFrom(*sample.value) && second.CanBeSetFrom(*sample.value))
        {
            return sample.text;
        }
    }
    // Tried only after the samples, so a value a script can write literally is preferred. Two
    // properties of the same type always overlap, even when no sample fits either of them.
    if (first.GetTypeName() == second.GetTypeName())
    {
        // A value of the type itself, which no plain script value is.
        return L"<" + std::wstring(first.GetTypeName().begin(), first.GetTypeName().end()) + L">";
    }
    return std::wstring();
}

// An argument list that both signatures fit, as "(1, 'text')"; empty when there is none.
std::wstring CommonArguments(Shape& first, Shape& second)
{
    // A call that fits both needs at least the larger required count and at most the shorter list.
    // For (a) and (a, [b]) both bounds are 1, so one argument is tried; for (a) and (a, b) low is
    // 2 and high is 1, so the loop never runs.
    const std::size_t low = std::max(first.required, second.required);
    const std::size_t high = std::min(first.properties.size(), second.properties.size());
    for (std::size_t count = low; count <= high; ++count)
    {
        std::wstring list = L"(";
        bool fits = true;
        // With a count of 0 this loop is skipped and fits stays true, so two signatures that can
        // both be called without arguments give "()", which is not empty and is therefore
        // reported.
        for (std::size_t index = 0; index < count && fits; ++index)
        {
            const std::wstring value = CommonValue(first.properties[index], second.properties[index]);
            fits = !value.empty();
            list += (index == 0 ? L"" : L", ") + value;
        }
        // Counts rise from low, so the shortest common argument list is the one reported; a list
        // with an unfit position is discarded.
        if (fits)
        {
            return list + L")";
        }
    }
    return std::wstring();
}

// The names of the library's own types and of every type that a module registers.
std::set<std::string> KnownTypeNames(const std::vector<const QDXStrongModule*>& modules)
{
    using namespace QDXCommandsNamespace;
    std::set<std::string> names = {BoolType::GetName(),
                                   IntType::GetName(),
                                   DoubleType::GetName(),
                                   WStringType::GetName(),
                                   UIntPtrType::GetName(),
                                   NullableBoolType::GetName(),
                                   NullableIntType::GetName(),
                                   NullableDoubleType::GetName(),
                                   NullableWStringType::GetName(),
                                   CommandOptionsType::GetName()};
    for (const QDXStrongModule* module : modules)
    {
        // The map key is the type's name. A name registered by several modules is kept once in the
        // set.
        for (auto type = module->TypesBegin(); type != module->TypesEnd(); ++type)
        {
            names.insert(type->first);
        }
    }
    return names;
}

bool IsKnownType(const std::set<std::string>& known, const std::string& typeName)
{
    const std::string& vector = WeakValue::GetVectorName();
    // A vector type is known when its element type is. The prefix is removed once per level, so a
    // vector of vectors of T recurses twice and ends by looking up T.
    if (typeName.compare(0, vector.size(), vector) == 0)
    {
        return IsKnownType(known, typeName.substr(vector.size()));
    }
    return known.count(typeName) != 0;
}

} // namespace

// Takes each extension through four checks: overlapping signatures, unreachable properties,
// property types and the return type. Findings are appended in that order, extension by extension
// and module by module. A command object is created for each extension just to read its reflection
// record; it is not run here.
Lint::Lint(const std::vector<const QDXStrongModule*>& modules)
{
    // Collected from all modules before any extension is checked, so that an extension may use a
    // type registered by a module later in the list.
    const std::set<std::string> knownTypes = KnownTypeNames(modules);
    for (const QDXStrongModule* module : modules)
    {
        for (auto extension = module->ExtensionsBegin(); extension != module->ExtensionsEnd(); ++extension)
        {
            const std::wstring name = FullExtensionName(*module, extension->first);
            // Must stay alive for the whole loop body, since info refers into the command and the
            // iterators below refer into info.
            const std::shared_ptr<CommandBase> command = extension->second();
            const ReflectionInfo& info = command->GetReflectionInfo();
            std::vector<Shape> shapes;
            for (auto signature = info.BeginArgLists(); signature != info.EndArgLists(); ++signature)
            {
                shapes.push_back(ShapeOf(info, *signature));
            }
            for (std::size_t i = 0; i < shapes.size(); ++i)
            {
                // Starting at i + 1 compares each pair once and no signature with itself: three
                // signatures give (0,1), (0,2) and (1,2).
                for (std::size_t j = i + 1; j < shapes.size(); ++j)
                {
                    const std::wstring arguments = CommonArguments(shapes[i], shapes[j]);
                    if (!arguments.empty())
                    {
                        // ShapeOf adds one shape for every signature, even one without properties,
                        // so a shape's index is also the offset of its argument list.
                        const auto first = info.BeginArgLists() + static_cast<std::ptrdiff_t>(i);
                        const auto second = info.BeginArgLists() + static_cast<std::ptrdiff_t>(j);
                        _findings.push_back(
                            name + L": the signatures " +
                            ReflectionInfoFormatter::GetSignatureString(first, info) + L" and " +
                            ReflectionInfoFormatter::GetSignatureString(second, info) + L" both fit " +
                            arguments + L", so such a call is rejected as ambiguous");
                    }
                }
            }
            for (auto property = info.GetProperties().Begin(); property != info.GetProperties().End();
                 ++property)
            {
                // Optional properties are exempt because a script can reach them by name through
                // an options object.
                if (!property->second.IsOptional() && !info.IsPropertyUsedInSignatures(property->first))
                {
                    _findings.push_back(
                        name + L": the property " + WidenBytes(property->first) +
                        L" is in no signature and not optional, so no script can set or read it");
                }
            }
            // A second pass keeps the type findings after the unreachable ones. One property can
            // appear in both.
            for (auto property = info.GetProperties().Begin(); property != info.GetProperties().End();
                 ++property)
            {
                const std::string& typeName = property->second.GetTypeName();
                if (!IsKnownType(knownTypes, typeName))
                {
                    _findings.push_back(name + L": the property " + WidenBytes(property->first) +
                                        L" is of the type " + WidenBytes(typeName) +
                                        L", which no module registers");
                }
            }
            // The type name is looked at only when a return value is specified, so commands that
            // return nothing are not reported.
            if (info.ReturnValueSpecified() && !IsKnownType(knownTypes, info.GetReturnValueTypeName()))
            {
                _findings.push_back(name + L": the return value is of the type " +
                                    WidenBytes(info.GetReturnValueTypeName()) +
                                    L", which no module registers");
            }
        }
    }
}

void Lint::AddLibrariesWithoutTree(const std::vector<std::string>& libraries)
{
    // Gathered apart and inserted in one go, which keeps the given order: libraries A and B before
    // a finding f give A, B, f, whereas inserting each at the front would give B, A, f.
    std::vector<std::wstring> findings;
    for (const std::string& library : libraries)
    {
        findings.push_back(WidenBytes(library) +
                           L": the module library is linked but registers no module tree, so the host starts "
                           L"none of its modules");
    }
    _findings.insert(_findings.begin(), findings.begin(), findings.end());
}

std::string Lint::Report() const
{
    std::wstring text;
    for (const std::wstring& finding : _findings)
    {
        text += finding + L"\n";
    }
    // Counts findings and is written even when there are none, so the report is never empty.
    const std::size_t count = _findings.size();
    text += count == 0 ? L"No findings.\n"
                       : std::to_wstring(count) + (count == 1 ? L" finding.\n" : L" findings.\n");
    return QDXHostKit::Utf8FromWide(text);
}

} // namespace QDXHost
