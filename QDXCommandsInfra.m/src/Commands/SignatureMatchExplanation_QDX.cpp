// SignatureMatchExplanation_QDX.cpp - Why the arguments of a call fit no signature of a command, or several.
#include "SignatureMatchExplanation_QDX.h"

#include "Documentation/ByteWidening_QDX.h"
#include "ReflectionInfoFormatter_QDX.h"
#include "ReflectionInfo_QDX.h"
#include "WeakValue_QDX.h"

#include <string>

using QDXCommandsNamespace::Internal::WidenBytes;

namespace
{

// The string is built once, on the first call, and the returned reference stays valid afterwards,
// so later calls ask GetData with the same object.
const std::string& OptionsTypeName()
{
    static const std::string name = "CommandOptions";
    return name;
}

std::wstring Count(std::size_t count, const wchar_t* noun)
{
    // Only a count of exactly 1 keeps the noun bare, so 0 gives "0 arguments" and 1 gives "1
    // argument".
    return std::to_wstring(count) + L" " + noun + (count == 1 ? L"" : L"s");
}

std::wstring ArgumentTypeName(const std::shared_ptr<WeakValue>& argument)
{
    // A null pointer must be caught before the value is asked for its type. It reads as "nothing",
    // which keeps it apart from an existing value without a type, "undefined".
    if (!argument)
    {
        return L"nothing";
    }
    return argument->HasNoType() ? L"undefined" : WidenBytes(argument->GetRootName());
}

// The signature as help texts show it, without the options object, which matching sets aside.
std::wstring SignatureText(const ReflectionInfo& info, ReflectionInfo::SignatureIterator signature,
                           const std::wstring& qualifiedName)
{
    std::vector<std::wstring> arguments =
        ReflectionInfoFormatter::GetArgumentStringsForSignature(signature, info);
    // The options object is the last string when the record has optional properties. The empty
    // check guards pop_back, which is undefined on an empty vector.
    if (info.ContainsOptionalProperties() && !arguments.empty())
    {
        arguments.pop_back();
    }
    std::wstring text = qualifiedName + L"(";
    for (std::size_t index = 0; index < arguments.size(); ++index)
    {
        text += (index == 0 ? L"" : L", ") + arguments[index];
    }
    return text + L")";
}

// Empty when the arguments fit, else why not; the same steps as the matching of the record.
std::wstring Misfit(PropertyManager& properties, const ArgumentList& signature,
                    const std::vector<std::shared_ptr<WeakValue>>& arguments, std::size_t count)
{
    const auto size = static_cast<std::size_t>(signature.GetSize());
    std::size_t required = 0;
    // Only names that have a property which is not optional raise the minimum. With three names of
    // which one is optional, required becomes 2, so a call with 1 argument ends in "needs at least
    // 2 arguments, got 1". A name without a property is not counted here, but the loop further
    // down rejects an argument that lands on it.
    for (ArgumentList::ConstIterator name = signature.Begin(); name != signature.End(); ++name)
    {
        const PropertyManager::ConstIterator property = properties.Find(*name);
        if (property != properties.End() && !property->second.IsOptional())
        {
            ++required;
        }
    }
    // This must come before the argument loop, which steps through the names once per argument and
    // would run past the end of a shorter signature.
    if (count > size)
    {
        return size == 0 ? L"takes no arguments, got " + std::to_wstring(count)
                         : L"takes at most " + Count(size, L"argument") + L", got " + std::to_wstring(count);
    }
    if (count < required)
    {
        return L"needs at least " + Count(required, L"argument") + L", got " + std::to_wstring(count);
    }
    ArgumentList::ConstIterator name = signature.Begin();
    // Names beyond the given arguments are not tested; for them only the minimum above counts.
    for (std::size_t index = 0; index < count; ++index, ++name)
    {
        const std::shared_ptr<WeakValue>& argument = arguments[index];
        const PropertyManager::ConstIterator property = properties.Find(*name);
        // The order matters: the null test and the lookup result come first, so neither a null
        // argument nor a missing property is dereferenced.
        if (!argument || property == properties.End() || !properties.CanPropertyBeSetFrom(*name, *argument))
        {
            const std::wstring expected =
                property == properties.End() ? L"a property" : WidenBytes(property->second.GetTypeDocName());
            // Positions are shown counting from 1, so index 0 is reported as "argument 1".
            return L"argument " + std::to_wstring(index + 1) + L" (" + WidenBytes(*name) + L") must be " +
                   expected + L", got " + ArgumentTypeName(argument);
        }
    }
    // ExplainSignatureMatch takes the empty string as the sign of a fit, so every misfit above has
    // to return some text.
    return std::wstring();
}

} // namespace

// Describes the argument types once, then runs Misfit on each signature and sorts the signatures
// into fitting and not fitting. The result is a report when none or several fit, and an empty
// string when exactly one does.
std::wstring ExplainSignatureMatch(const ReflectionInfo& info,
                                   const std::vector<std::shared_ptr<WeakValue>>& arguments,
                                   const std::wstring& qualifiedName)
{
    std::size_t count = arguments.size();
    void* data = nullptr;
    // Only the last argument can be the options object; one further forward is treated like an
    // ordinary argument. Just the success of GetData is used, not the pointer it fills.
    const bool withOptions =
        count > 0 && arguments.back() && arguments.back()->GetData(OptionsTypeName(), data);
    if (withOptions)
    {
        // The vector keeps its full length, so everything below must stop at count and not at
        // arguments.size(). A number followed by an options object leaves count at 1.
        --count;
    }
    std::wstring argumentTypes = L"(";
    for (std::size_t index = 0; index < count; ++index)
    {
        argumentTypes += (index == 0 ? L"" : L", ") + ArgumentTypeName(arguments[index]);
    }
    argumentTypes += withOptions ? L") and an options object" : L")";

    // A copy shares the property implementations; testing a value changes none of them.
    PropertyManager properties = info.GetProperties();
    std::wstring misfits;
    std::wstring fits;
    int fitCount = 0;
    for (ReflectionInfo::SignatureIterator signature = info.BeginArgLists(); signature != info.EndArgLists();
         ++signature)
    {
        const std::wstring text = SignatureText(info, signature, qualifiedName);
        const std::wstring reason = Misfit(properties, *signature, arguments, count);
        if (reason.empty())
        {
            fits += L"  " + text + L"\n";
            ++fitCount;
        }
        else
        {
            misfits += L"  " + text + L": " + reason + L"\n";
        }
    }
    const int signatureCount = info.GetNumberOfSignatures();
    // Tested before fitCount, which is 0 in this case too and would otherwise give a list with no
    // lines.
    if (signatureCount == 0)
    {
        return qualifiedName + L" has no signatures, so no call of it can fit.\n";
    }
    if (fitCount == 0)
    {
        // The parentheses keep the conditional together; without them the argument types and the
        // misfits would be appended to the second wording only.
        return (signatureCount == 1 ? L"The signature of " + qualifiedName + L" does not fit the arguments "
                                    : L"None of the " + std::to_wstring(signatureCount) + L" signatures of " +
                                          qualifiedName + L" fits the arguments ") +
               argumentTypes + L":\n" + misfits;
    }
    if (fitCount > 1)
    {
        return std::to_wstring(fitCount) + L" signatures of " + qualifiedName + L" fit the arguments " +
               argumentTypes + L":\n" + fits;
    }
    return std::wstring();
}
