// SpiderMonkeyEngine.cpp - One SpiderMonkey context with its global: evaluation, jobs and uncaught errors.
#include "SpiderMonkeyEngine.h"

#include "CollectionStress.h"
#include "InterruptTimeLimit.h"
#include "SpiderMonkeyText.h"
#include "Utf8Text.h"

#include <js/CompilationAndEvaluation.h>
#include <js/Conversions.h>
#include <js/Exception.h>
#include <js/Initialization.h>
#include <js/Interrupt.h>
#include <js/Promise.h>
#include <js/SavedFrameAPI.h>
#include <js/SourceText.h>
#include <js/Stack.h>
#include <jsfriendapi.h>

#include <cstdlib>
#include <mutex>
#include <stdexcept>

namespace QDXSpiderMonkey
{
namespace
{

// Runs scripts in one context and turns whatever goes wrong into a ScriptFailure. The overloads of
// Evaluate end in Finish, which runs the queued promise jobs before it reports success, so errors
// in jobs and rejections gathered by TrackRejection count as failures of the evaluation.
// DescribePending takes the pending exception, and DescribeValue finds its text and place, passing
// over frames of startup scripts, whose names must therefore be added before their code runs. The
// constructor enters the global's realm and the destructor leaves it, so code using the context in
// between need not enter one.
const JSClass GlobalClass = {"global", JSCLASS_GLOBAL_FLAGS, &JS::DefaultGlobalClassOps, nullptr, nullptr,
                             nullptr};

// Below the 8 MiB main stack, so that deep recursion ends with the engine's error, not a crash.
constexpr std::size_t StackQuota = 4 * 1024 * 1024;

void InitializeOnce()
{
    static std::once_flag once;
    // If the initialisation throws, the flag stays unset and the next engine tries again.
    std::call_once(once,
                   []
                   {
                       if (!JS_Init())
                       {
                           throw std::runtime_error("Could not initialise the script engine.");
                       }
                       // Runs at process exit, by which time every context must have been
                       // destroyed.
                       std::atexit(&JS_ShutDown);
                   });
}

std::string Utf8Of(JSContext* context, JSString* text)
{
    return text != nullptr ? QDXHostKit::Utf8FromWide(WideFromString(context, text)) : std::string();
}

std::string WithoutFinalLineFeed(const std::string& text)
{
    // Removes one line feed at most: "a\n" becomes "a", and "a\n\n" becomes "a\n". The empty test
    // guards back().
    return !text.empty() && text.back() == '\n' ? text.substr(0, text.size() - 1) : text;
}

// A string property read at the top level, where a getter may run; its errors are dropped.
std::string StringProperty(JSContext* context, JS::HandleObject object, const char* name)
{
    JS::RootedValue value(context);
    if (!JS_GetProperty(context, object, name, &value))
    {
        JS_ClearPendingException(context);
        return std::string();
    }
    // A value of another type, such as undefined for a missing property, gives an empty string and
    // is not converted.
    return value.isString() ? Utf8Of(context, value.toString()) : std::string();
}

} // namespace

std::string ScriptFailure::Formatted() const
{
    std::string out;
    if (!fileName.empty())
    {
        out += fileName + ":" + std::to_string(line) + ": ";
    }
    out += WithoutFinalLineFeed(text) + "\n";
    if (!details.empty())
    {
        out += WithoutFinalLineFeed(details) + "\n";
    }
    return out;
}

SpiderMonkeyEngine::SpiderMonkeyEngine()
{
    InitializeOnce();
    CollectionStress::Configure();
    _context = JS_NewContext(JS::DefaultHeapMaxBytes);
    if (_context == nullptr)
    {
        throw std::runtime_error("Could not create the script engine.");
    }
    JS_SetNativeStackQuota(_context, StackQuota);
    // RunJobs in Finish needs the internal job queue, and the self-hosted code must be ready
    // before a global is created. A throwing constructor gets no destructor call, so the context
    // is destroyed here by hand.
    if (!js::UseInternalJobQueues(_context) || !JS::InitSelfHostedCode(_context))
    {
        JS_DestroyContext(_context);
        throw std::runtime_error("Could not create the script engine.");
    }
    // The callback keeps this address, so the engine must stay where it was built.
    JS::SetPromiseRejectionTrackerCallback(_context, &TrackRejection, this);
    JS_AddInterruptCallback(_context, &InterruptTimeLimit::Interrupt);
    JS::RealmOptions options;
    _global = std::make_unique<JS::PersistentRootedObject>(
        _context, JS_NewGlobalObject(_context, &GlobalClass, nullptr, JS::FireOnNewGlobalHook, options));
    if (*_global == nullptr)
    {
        // The persistent root has to go before its context does.
        _global.reset();
        JS_DestroyContext(_context);
        throw std::runtime_error("Could not create the script engine.");
    }
    _outerRealm = JS::EnterRealm(_context, *_global);
}

SpiderMonkeyEngine::~SpiderMonkeyEngine()
{
    // The order matters: persistent roots and the entered realm belong to the context, so they are
    // given up while it still exists.
    _rejected.clear();
    JS::LeaveRealm(_context, _outerRealm);
    _global.reset();
    // Destroying the context finalizes every object, so the native values are released here.
    JS_DestroyContext(_context);
}

bool SpiderMonkeyEngine::Evaluate(const std::string& utf8Code, const std::string& fileName,
                                  ScriptFailure& failure)
{
    JS::CompileOptions options(_context);
    options.setFileAndLine(fileName.c_str(), 1);
    JS::SourceText<mozilla::Utf8Unit> source;
    JS::RootedValue result(_context);
    // Borrowed means the engine reads the caller's buffer without owning it, so utf8Code must stay
    // unchanged until the evaluation returns.
    const bool evaluated =
        source.init(_context, utf8Code.data(), utf8Code.size(), JS::SourceOwnership::Borrowed) &&
        JS::Evaluate(_context, options, source, &result);
    return Finish(evaluated, failure);
}

bool SpiderMonkeyEngine::Evaluate(const std::u16string& code, const std::string& fileName,
                                  ScriptFailure& failure)
{
    JS::RootedValue result(_context);
    return Evaluate(code, fileName, failure, &result);
}

bool SpiderMonkeyEngine::Evaluate(const std::u16string& code, const std::string& fileName,
                                  ScriptFailure& failure, JS::MutableHandleValue result)
{
    JS::CompileOptions options(_context);
    options.setFileAndLine(fileName.c_str(), 1);
    JS::SourceText<char16_t> source;
    const bool evaluated = source.init(_context, code.data(), code.size(), JS::SourceOwnership::Borrowed) &&
                           JS::Evaluate(_context, options, source, result);
    return Finish(evaluated, failure);
}

bool SpiderMonkeyEngine::Finish(bool evaluated, ScriptFailure& failure)
{
    // When the script itself failed, its error is reported at once and the jobs it queued are not
    // run here.
    if (!evaluated)
    {
        DescribePending(failure);
        return false;
    }
    // Jobs run before the checks below, because a job may still handle a rejected promise, throw,
    // or be interrupted.
    js::RunJobs(_context);
    // A job the interrupt ended leaves no trace but the limit's state.
    if (InterruptTimeLimit::Ended())
    {
        failure = ScriptFailure();
        failure.terminated = true;
        return false;
    }
    if (JS_IsExceptionPending(_context))
    {
        DescribePending(failure);
        return false;
    }
    if (_rejected.empty())
    {
        return true;
    }
    // Copied to a local root before clear() destroys the persistent one. Only the oldest rejection
    // is reported; the others are dropped.
    JS::RootedObject promise(_context, *_rejected.front());
    _rejected.clear();
    JS::RootedValue reason(_context, JS::GetPromiseResult(promise));
    // There is no throw site for a rejection, so Promise.reject(1) is reported as "1" without a
    // place, while an Error still brings its own stack.
    JS::RootedObject stack(_context);
    DescribeValue(reason, stack, failure);
    return false;
}

void SpiderMonkeyEngine::DescribePending(ScriptFailure& failure)
{
    failure = ScriptFailure();
    JS::ExceptionStack exception(_context);
    // A failure without a pending exception is an uncatchable end, as when the interrupt callback
    // returns false, and counts as terminated. Stealing also clears the exception, so the engine
    // can be used again.
    if (!JS_IsExceptionPending(_context) || !JS::StealPendingExceptionStack(_context, &exception))
    {
        failure.terminated = true;
        return;
    }
    DescribeValue(exception.exception(), exception.stack(), failure);
}

void SpiderMonkeyEngine::DescribeValue(JS::HandleValue value, JS::HandleObject thrownAt,
                                       ScriptFailure& failure)
{
    failure = ScriptFailure();
    // The conversion may run the value's own toString. If that throws, or the value is a symbol,
    // the new error is dropped for a fixed text.
    JS::RootedString text(_context, JS::ToString(_context, value));
    if (text == nullptr)
    {
        JS_ClearPendingException(_context);
        failure.text = "unreadable script error";
    }
    else
    {
        failure.text = Utf8Of(_context, text);
    }
    // An error object's own stack names where it was made; another value's, where it was thrown.
    JS::RootedObject frame(_context, thrownAt);
    JSErrorReport* report = nullptr;
    if (value.isObject())
    {
        JS::RootedObject object(_context, &value.toObject());
        failure.details = StringProperty(_context, object, "details");
        if (JSObject* own = JS::ExceptionStackOrNull(object))
        {
            frame = own;
        }
        // The report belongs to the error object, which value keeps alive after this block.
        report = JS_ErrorFromException(_context, object);
    }
    for (; frame != nullptr;)
    {
        JS::RootedString source(_context);
        std::uint32_t line = 0;
        JS::RootedObject parent(_context);
        if (JS::GetSavedFrameSource(_context, nullptr, frame, &source, JS::SavedFrameSelfHosted::Exclude) !=
                JS::SavedFrameResult::Ok ||
            source == nullptr)
        {
            break;
        }
        const std::string name = Utf8Of(_context, source);
        if (_startupNames.count(name) == 0)
        {
            JS::GetSavedFrameLine(_context, nullptr, frame, &line, JS::SavedFrameSelfHosted::Exclude);
            failure.fileName = name;
            failure.line = static_cast<int>(line);
            return;
        }
        JS::GetSavedFrameParent(_context, nullptr, frame, &parent, JS::SavedFrameSelfHosted::Exclude);
        frame = parent;
    }
    // A syntax error has no frame: its report names the place.
    if (report != nullptr && report->filename != nullptr && _startupNames.count(report->filename) == 0)
    {
        // Also reached when all frames came from startup scripts. If the report names one of those
        // too, fileName stays empty.
        failure.fileName = report->filename;
        failure.line = static_cast<int>(report->lineno);
    }
}

void SpiderMonkeyEngine::TrackRejection(JSContext* context, bool /*mutedErrors*/, JS::HandleObject promise,
                                        JS::PromiseRejectionHandlingState state, void* engine)
{
    auto& rejected = static_cast<SpiderMonkeyEngine*>(engine)->_rejected;
    if (state == JS::PromiseRejectionHandlingState::Unhandled)
    {
        // Rooted, because the script may have dropped the promise before Finish looks at it.
        // Appending keeps the oldest in front.
        rejected.push_back(std::make_unique<JS::PersistentRootedObject>(context, promise));
        return;
    }
    // A handler was added late: in "var p = Promise.reject(1); p.catch(f)" the first statement
    // adds the entry and the second removes it. A promise Finish has already cleared is not found,
    // and nothing happens.
    for (auto entry = rejected.begin(); entry != rejected.end(); ++entry)
    {
        if (**entry == promise)
        {
            rejected.erase(entry);
            return;
        }
    }
}

} // namespace QDXSpiderMonkey
