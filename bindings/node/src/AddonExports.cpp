// AddonExports.cpp - What the addon exports besides the namespace: what qdxnode.js and tests ask of it.
#include "AddonExports.h"

#include "AddonInstance.h"
#include "HeldValues.h"
#include "NativeCallbacks.h"
#include "NodeApi.h"
#include "ScriptTimeLimit.h"

#include "Declarations.h"
#include "Journal.h"
#include "Lint.h"
#include "SourceEncoding.h"
#include "TypeTexts.h"

#include "ExtensionByName.h"
#include "Utf8Text.h"

#include "QDXStrongModule_QDX.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace QDXNode
{
namespace
{

// Passes the length explicitly, so a NUL inside the text does not end it. The bytes must already
// be UTF-8: wide text goes through QDXHostKit::Utf8FromWide before it gets here.
napi_value Utf8(napi_env env, const std::string& text)
{
    napi_value result = nullptr;
    Check(napi_create_string_utf8(env, text.data(), text.size(), &result));
    return result;
}

napi_value LiveHeldValues(napi_env env, napi_callback_info /*info*/)
{
    // A C++ exception must not leave a callback that Node calls through its C interface, so the
    // body runs inside Guarded, as in every other callback below. A new callback needs the same
    // wrapping.
    return Guarded(env,
                   [&]
                   {
                       napi_value count = nullptr;
                       // The count crosses as a double, the script's own number type, which is
                       // exact up to 2^53; an int32 would cut off a larger count.
                       Check(napi_create_double(env, static_cast<double>(HeldValues::LiveCount()), &count));
                       return count;
                   });
}

napi_value List(napi_env env, napi_callback_info /*info*/)
{
    // The session is looked up by env at each call, so every Node environment gets the list of its
    // own host.
    return Guarded(env, [&] { return Utf8(env, AddonInstance::Of(env).Session().ListText()); });
}

// Looks the name up among the registered types first and asks the extensions only when no type has
// it. A name that is both therefore yields the type's text.
napi_value HelpText(napi_env env, napi_callback_info info)
{
    return Guarded(
        env,
        [&]
        {
            const CallbackInfo call(env, info);
            const std::wstring name = ReadString(env, call.Argument(0));
            // Kept in a local because the iterator found next points into this map and is
            // dereferenced in the return statement.
            const auto types = QDXHost::RegisteredTypes(AddonInstance::Of(env).Session().Modules());
            const auto type = types.find(name);
            return MakeString(env, type != types.end() ? QDXHost::TypeHelpText(*type->second)
                                                       : QDXStrongModule::FindExtensionHelpString(name));
        });
}

// True for a registered type as well as for a name in the namespace, so it covers both kinds of
// name that helpText looks up. The types are collected only when the namespace has no match, since
// || stops at the first true operand.
napi_value IsExtension(napi_env env, napi_callback_info info)
{
    return Guarded(env,
                   [&]
                   {
                       const CallbackInfo call(env, info);
                       napi_value known = nullptr;
                       const std::wstring name = ReadString(env, call.Argument(0));
                       const auto& session = AddonInstance::Of(env).Session();
                       Check(
                           napi_get_boolean(env,
                                            session.Namespace().Find(name) != nullptr ||
                                                QDXHost::RegisteredTypes(session.Modules()).count(name) != 0,
                                            &known));
                       return known;
                   });
}

// sourceProblem(buffer, fileName): takes the raw bytes of a source, not a string, because a script
// string is already decoded and no longer shows how the file was encoded.
napi_value SourceProblem(napi_env env, napi_callback_info info)
{
    return Guarded(env,
                   [&]
                   {
                       const CallbackInfo call(env, info);
                       void* data = nullptr;
                       std::size_t length = 0;
                       // Fails for an argument that is not a buffer. The pointer refers to memory
                       // the buffer owns; the bytes are copied into a std::string below, with
                       // their length, so NUL bytes stay in.
                       Check(napi_get_buffer_info(env, call.Argument(0), &data, &length));
                       const std::wstring fileName = ReadString(env, call.Argument(1));
                       return Utf8(env, QDXHost::SourceEncoding::Problem(
                                            std::string(static_cast<const char*>(data), length),
                                            QDXHostKit::Utf8FromWide(fileName)));
                   });
}

// The system's own wording of an error number, as qdxhost reports unreadable files.
napi_value SystemErrorText(napi_env env, napi_callback_info info)
{
    return Guarded(env,
                   [&]
                   {
                       const CallbackInfo call(env, info);
                       std::int32_t number = 0;
                       // Rejects anything but a number and drops a fraction: 2.7 becomes 2. The
                       // number has to be the positive errno value that strerror expects, so a
                       // caller holding a negated one must flip its sign first.
                       Check(napi_get_value_int32(env, call.Argument(0), &number));
                       // strerror may reuse its buffer at the next call; the text is copied into a
                       // std::string and then into a script string before that can happen.
                       return Utf8(env, std::strerror(number));
                   });
}

// [[fileName, text]...]: one wiki page per extension, named after its full name, and one per registered
// strong type.
napi_value WikiPages(napi_env env, napi_callback_info /*info*/)
{
    return Guarded(
        env,
        [&]
        {
            napi_value pages = nullptr;
            Check(napi_create_array(env, &pages));
            // Shared by both loops through the lambda's reference capture, so the type pages
            // continue where the extension pages end: with three extension pages and two types,
            // the types get 3 and 4.
            std::uint32_t index = 0;
            const auto add = [&](const std::wstring& name, const std::wstring& text)
            {
                napi_value page = nullptr;
                Check(napi_create_array_with_length(env, 2, &page));
                // A full name Sample.add gives the file name Sample.add.wiki.
                Check(napi_set_element(env, page, 0, Utf8(env, QDXHostKit::Utf8FromWide(name) + ".wiki")));
                Check(napi_set_element(env, page, 1, Utf8(env, QDXHostKit::Utf8FromWide(text))));
                // Writing at the index just past the end grows the array, so the number of pages
                // need not be known beforehand.
                Check(napi_set_element(env, pages, index++, page));
            };
            QDXHost::BindingSession& session = AddonInstance::Of(env).Session();
            for (const auto& extension : session.Namespace().Extensions())
            {
                // Options constructors are in the namespace's list too, but get no page of their
                // own.
                if (!extension->isOptionsConstructor)
                {
                    add(extension->fullName, QDXHostKit::WikiPage(extension->fullName));
                }
            }
            for (const auto& [name, type] : QDXHost::RegisteredTypes(session.Modules()))
            {
                add(name, QDXHost::TypeWikiPage(*type));
            }
            return pages;
        });
}

napi_value WriteDeclarations(napi_env env, napi_callback_info /*info*/)
{
    return Guarded(env,
                   [&]
                   {
                       AddonInstance& addon = AddonInstance::Of(env);
                       // The qualifier matters: the host's function has the same name as this
                       // callback.
                       return Utf8(env,
                                   QDXHost::WriteDeclarations(addon.Session().Namespace(), addon.Engine()));
                   });
}

// {report, findings}: the lint report and how many findings it has.
napi_value WriteLint(napi_env env, napi_callback_info /*info*/)
{
    return Guarded(env,
                   [&]
                   {
                       // One Lint object supplies both the report and the number, so the two
                       // describe the same run.
                       const QDXHost::Lint lint(AddonInstance::Of(env).Session().Modules());
                       napi_value result = nullptr;
                       Check(napi_create_object(env, &result));
                       SetProperty(env, result, "report", Utf8(env, lint.Report()));
                       napi_value findings = nullptr;
                       Check(napi_create_double(env, static_cast<double>(lint.Findings().size()), &findings));
                       SetProperty(env, result, "findings", findings);
                       return result;
                   });
}

// journalStart(text): hands the journal this environment's engine and namespace along with the
// text as UTF-8. journalStop ends it and needs no argument.
napi_value JournalStart(napi_env env, napi_callback_info info)
{
    return Guarded(env,
                   [&]
                   {
                       const CallbackInfo call(env, info);
                       AddonInstance& instance = AddonInstance::Of(env);
                       QDXHost::Journal::Start(QDXHostKit::Utf8FromWide(ReadString(env, call.Argument(0))),
                                               instance.Engine(), instance.Session().Namespace());
                       // Node turns a null result into undefined. The cast makes the lambda return
                       // napi_value like the others, not std::nullptr_t.
                       return static_cast<napi_value>(nullptr);
                   });
}

napi_value JournalStop(napi_env env, napi_callback_info /*info*/)
{
    return Guarded(env,
                   [&]
                   {
                       QDXHost::Journal::Stop();
                       return static_cast<napi_value>(nullptr);
                   });
}

// startTimeLimit(seconds, text): the limit of all scripts from now on, with text in its message.
napi_value StartTimeLimit(napi_env env, napi_callback_info info)
{
    return Guarded(env,
                   [&]
                   {
                       const CallbackInfo call(env, info);
                       double seconds = 0;
                       // Accepts numbers only, without converting a string such as "5". Fractions
                       // are kept, so 0.5 is passed on as half a second.
                       Check(napi_get_value_double(env, call.Argument(0), &seconds));
                       ScriptTimeLimit::Start(seconds,
                                              QDXHostKit::Utf8FromWide(ReadString(env, call.Argument(1))));
                       return static_cast<napi_value>(nullptr);
                   });
}

napi_value TimeLimitOver(napi_env env, napi_callback_info /*info*/)
{
    return Guarded(env,
                   [&]
                   {
                       napi_value over = nullptr;
                       Check(napi_get_boolean(env, ScriptTimeLimit::Over(), &over));
                       return over;
                   });
}

// Uses one name for both the function and its property, so the two cannot drift apart.
void Export(napi_env env, napi_value exports, const char* name, napi_callback callback)
{
    SetProperty(env, exports, name, MakeFunction(env, name, callback));
}

} // namespace

// The strings are what scripts call, and some differ from the C++ names: "declarations" runs
// WriteDeclarations and "lint" runs WriteLint. A callback can be renamed freely, but changing a
// string breaks its callers. Nothing here touches the AddonInstance; the callbacks look it up when
// they run.
void AddonExports::Define(napi_env env, napi_value exports)
{
    Export(env, exports, "liveHeldValues", &LiveHeldValues);
    Export(env, exports, "list", &List);
    Export(env, exports, "helpText", &HelpText);
    Export(env, exports, "isExtension", &IsExtension);
    Export(env, exports, "wikiPages", &WikiPages);
    Export(env, exports, "declarations", &WriteDeclarations);
    Export(env, exports, "lint", &WriteLint);
    Export(env, exports, "sourceProblem", &SourceProblem);
    Export(env, exports, "systemErrorText", &SystemErrorText);
    Export(env, exports, "journalStart", &JournalStart);
    Export(env, exports, "journalStop", &JournalStop);
    Export(env, exports, "startTimeLimit", &StartTimeLimit);
    Export(env, exports, "timeLimitOver", &TimeLimitOver);
}

} // namespace QDXNode
