// SignatureMatchExplanation_QDX.cpp - Why the arguments of a call fit no signature of a command, or several.
#include "SignatureMatchExplanation_QDX.h"

#include "ByteWidening_QDX.h"
#include "ReflectionInfoFormatter_QDX.h"
#include "ReflectionInfo_QDX.h"
#include "WeakValue_QDX.h"

#include <string>

using QDXCommandsNamespace::WidenBytes;

namespace
{

// Puts into words why a call's arguments match no signature of a command, or more than one. A
// trailing options object is set aside first, then each signature is tried through the record's
// own FitSignature and its text is filed under fits or misfits. The number of fits picks the
// message: with none, each signature is listed with its reason; with several, the competing ones
// are listed; with exactly one, the result is empty.
const std::string& OptionsTypeName()
{
    static const std::string name = "CommandOptions";
    return name;
}

// The plural only adds an "s", so nouns must form it that way: 1 gives "1 argument", while 0 and 2
// give "0 arguments" and "2 arguments".
std::wstring Count(std::size_t count, const wchar_t* noun)
{
    return std::to_wstring(count) + L" " + noun + (count == 1 ? L"" : L"s");
}

std::wstring ArgumentTypeName(const std::shared_ptr<WeakValue>& argument)
{
    // The pointer must be tested before HasNoType is called through it.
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
    // With optional properties the last string is "[options]", which is removed here. The test for
    // an empty list matters because pop_back on an empty vector is undefined.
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

// Empty when the arguments fit, else why not, as the matching walk of the record sees it.
std::wstring Misfit(const ReflectionInfo& info, int signatureIndex, const ArgumentList& signature,
                    const std::vector<std::shared_ptr<WeakValue>>& arguments, std::size_t count)
{
    // The count is passed separately because the vector may still hold the options object at its
    // end.
    const SignatureFit fit = info.FitSignature(signatureIndex, arguments, count);
    const auto size = static_cast<std::size_t>(signature.GetSize());
    switch (fit.outcome)
    {
    case SignatureFit::Outcome::Fits:
        return std::wstring();
    case SignatureFit::Outcome::TooMany:
        return size == 0 ? L"takes no arguments, got " + std::to_wstring(count)
                         : L"takes at most " + Count(size, L"argument") + L", got " + std::to_wstring(count);
    case SignatureFit::Outcome::TooFew:
        return L"needs at least " + Count(fit.required, L"argument") + L", got " + std::to_wstring(count);
    case SignatureFit::Outcome::Mismatch:
        break;
    }
    // Without a type name to show, the message falls back on "a property".
    const std::wstring expected =
        fit.expectedTypeDocName.empty() ? L"a property" : WidenBytes(fit.expectedTypeDocName);
    // The position is counted from 0 and shown from 1. It indexes both the signature and the
    // arguments, so a mismatch must lie within both.
    return L"argument " + std::to_wstring(fit.argument + 1) + L" (" +
           WidenBytes(*(signature.Begin() + static_cast<std::ptrdiff_t>(fit.argument))) + L") must be " +
           expected + L", got " + ArgumentTypeName(arguments[fit.argument]);
}

} // namespace

std::wstring ExplainSignatureMatch(const ReflectionInfo& info,
                                   const std::vector<std::shared_ptr<WeakValue>>& arguments,
                                   const std::wstring& qualifiedName)
{
    std::size_t count = arguments.size();
    void* data = nullptr;
    // The order of the tests matters: back() needs a non-empty vector, and the last pointer may be
    // null. Only the success of GetData counts; the data itself is not used.
    const bool withOptions =
        count > 0 && arguments.back() && arguments.back()->GetData(OptionsTypeName(), data);
    if (withOptions)
    {
        // The object stays in the vector, so the code below must go by this count and not by the
        // vector's size.
        --count;
    }
    std::wstring argumentTypes = L"(";
    for (std::size_t index = 0; index < count; ++index)
    {
        argumentTypes += (index == 0 ? L"" : L", ") + ArgumentTypeName(arguments[index]);
    }
    argumentTypes += withOptions ? L") and an options object" : L")";

    std::wstring misfits;
    std::wstring fits;
    int fitCount = 0;
    int signatureIndex = 0;
    // The iterator supplies the text and the index selects the signature to fit, so both must
    // advance together.
    for (ReflectionInfo::SignatureIterator signature = info.BeginArgLists(); signature != info.EndArgLists();
         ++signature, ++signatureIndex)
    {
        const std::wstring text = SignatureText(info, signature, qualifiedName);
        const std::wstring reason = Misfit(info, signatureIndex, *signature, arguments, count);
        // An empty reason stands for a fit, so Misfit must return some text for each kind of
        // failure.
        if (reason.empty())
        {
            fits.append(L"  ").append(text).append(L"\n");
            ++fitCount;
        }
        else
        {
            misfits.append(L"  ").append(text).append(L": ").append(reason).append(L"\n");
        }
    }
    const int signatureCount = info.GetNumberOfSignatures();
    // Tested before the fit count, which is 0 here as well and would lead to a message about "None
    // of the 0 signatures".
    if (signatureCount == 0)
    {
        return qualifiedName + L" has no signatures, so no call of it can fit.\n";
    }
    if (fitCount == 0)
    {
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
    // Exactly one signature fits, so there is nothing to explain.
    return std::wstring();
}
