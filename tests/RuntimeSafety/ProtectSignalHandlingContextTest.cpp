// ProtectSignalHandlingContextTest.cpp - Hooks installed inside a protected scope do not outlive it.
#include "ProtectSignalHandlingContext_QDX.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>

#if defined(_MSC_VER) || defined(_UCRT)
#include <stdlib.h> // NOLINT(modernize-deprecated-headers): the runtime's handler hooks are declared here only
#endif

namespace
{

using AbortHandler = void (*)(int);

// Distinct bodies, so that no linker folds them into one address.
volatile int lastHook = 0;
// A terminate handler must not return, hence the abort at the end of each of these three. The
// tests only compare their addresses.
void TerminateA()
{
    lastHook = 1;
    std::abort();
}
void TerminateB()
{
    lastHook = 2;
    std::abort();
}
void TerminateC()
{
    lastHook = 3;
    std::abort();
}
void AbortA(int)
{
    lastHook = 4;
}
void AbortB(int)
{
    lastHook = 5;
}
void AbortC(int)
{
    lastHook = 6;
}

// Leaves the terminate and SIGABRT handlers of the test process as it found them.
class ProtectSignalHandlingContextTest : public ::testing::Test
{
protected:
    // Runs before each test, ahead of any Install, so what it saves is the state of the process
    // and not a test's own hook.
    void SetUp() override
    {
        _terminate = std::get_terminate();
#if defined(_WIN32)
        // std::signal can only report a handler by replacing it, so the default goes in for a
        // moment and the old one straight back.
        _abort = std::signal(SIGABRT, SIG_DFL);
        std::signal(SIGABRT, _abort);
#else
        // With a null new action, sigaction only reads the current one and changes nothing.
        sigaction(SIGABRT, nullptr, &_abort);
#endif
    }

    void TearDown() override
    {
        std::set_terminate(_terminate);
#if defined(_WIN32)
        std::signal(SIGABRT, _abort);
#else
        // Puts back the whole saved action, with its flags and mask, which std::signal could not
        // do.
        sigaction(SIGABRT, &_abort, nullptr);
#endif
    }

    static void Install(std::terminate_handler terminate, AbortHandler abort)
    {
        std::set_terminate(terminate);
        std::signal(SIGABRT, abort);
    }

    // Leaves both hooks as they were, so a test can call it repeatedly within a scope.
    static void ExpectInForce(std::terminate_handler terminate, AbortHandler abort, const char* when)
    {
        EXPECT_EQ(std::get_terminate(), terminate) << when;
#if defined(_WIN32)
        const AbortHandler current = std::signal(SIGABRT, SIG_DFL);
        std::signal(SIGABRT, current);
        EXPECT_EQ(current, abort) << when;
#else
        struct sigaction current = {};
        sigaction(SIGABRT, nullptr, &current);
        // Reading sa_handler is right because Install uses std::signal, which sets a one-argument
        // handler without SA_SIGINFO.
        EXPECT_EQ(current.sa_handler, abort) << when;
#endif
    }

private:
    std::terminate_handler _terminate = nullptr;
#if defined(_WIN32)
    AbortHandler _abort = SIG_DFL;
#else
    struct sigaction _abort = {};
#endif
};

// Construction must leave the hooks in force, and only the end of the scope may change them: A
// stays, B replaces it inside, and A returns.
TEST_F(ProtectSignalHandlingContextTest, HooksInstalledInsideTheScopeDoNotOutliveIt)
{
    Install(TerminateA, AbortA);
    {
        ProtectSignalHandlingContext context;
        ExpectInForce(TerminateA, AbortA, "after construction");
        Install(TerminateB, AbortB);
        ExpectInForce(TerminateB, AbortB, "inside the scope");
    }
    ExpectInForce(TerminateA, AbortA, "after the scope");
}

// The outer context saves A and the inner one B. The inner ends first and turns C back into B,
// then the outer turns B back into A.
TEST_F(ProtectSignalHandlingContextTest, NestedContextsRestoreTheirOwnSnapshots)
{
    Install(TerminateA, AbortA);
    {
        ProtectSignalHandlingContext outer;
        Install(TerminateB, AbortB);
        {
            ProtectSignalHandlingContext inner;
            Install(TerminateC, AbortC);
        }
        ExpectInForce(TerminateB, AbortB, "after the inner scope");
    }
    ExpectInForce(TerminateA, AbortA, "after the outer scope");
}

// Each part installs B before making its second context, so a context that took a fresh snapshot
// would bring back B. Only the original's snapshot gives A.
TEST_F(ProtectSignalHandlingContextTest, CopiesRestoreTheSnapshotOfTheirOriginal)
{
    Install(TerminateA, AbortA);
    // Held by pointer so that the test decides when it is destroyed, after both copies are gone.
    auto original = std::make_unique<ProtectSignalHandlingContext>();
    Install(TerminateB, AbortB);
    {
        ProtectSignalHandlingContext copy(*original);
        Install(TerminateC, AbortC);
    }
    ExpectInForce(TerminateA, AbortA, "after the copy");

    Install(TerminateB, AbortB);
    {
        // Default construction saves B here; the assignment has to replace that snapshot with the
        // original's, or B would return at the end of the scope.
        ProtectSignalHandlingContext assigned;
        assigned = *original;
        Install(TerminateC, AbortC);
    }
    ExpectInForce(TerminateA, AbortA, "after the assigned one");

    Install(TerminateB, AbortB);
    // The original must still hold A after being copied from twice, so destroying it turns B back
    // into A.
    original.reset();
    ExpectInForce(TerminateA, AbortA, "after the original");
}

// mingw-w64's msvcrt library emulates these two hooks in every module that links it, so a program's own
// hooks are out of the DLL's reach there; Microsoft's runtimes and the UCRT keep one per process.
#if defined(_MSC_VER) || defined(_UCRT)
void PureCallA()
{
    lastHook = 8;
}
void PureCallB()
{
    lastHook = 9;
}
void InvalidParameterA(const wchar_t*, const wchar_t*, const wchar_t*, unsigned int, std::uintptr_t)
{
    lastHook = 10;
}
void InvalidParameterB(const wchar_t*, const wchar_t*, const wchar_t*, unsigned int, std::uintptr_t)
{
    lastHook = 11;
}

// The runtime offers no getters for these two everywhere, so they are swapped out and straight back.
_purecall_handler PureCallInForce()
{
    // The setter returns the handler it replaces, so passing null reads the current one, and the
    // next line must follow at once to reinstate it.
    const _purecall_handler current = _set_purecall_handler(nullptr);
    _set_purecall_handler(current);
    return current;
}
_invalid_parameter_handler InvalidParameterInForce()
{
    const _invalid_parameter_handler current = _set_invalid_parameter_handler(nullptr);
    _set_invalid_parameter_handler(current);
    return current;
}

TEST_F(ProtectSignalHandlingContextTest, RuntimeHandlersOfWindowsDoNotOutliveTheScope)
{
    // The fixture saves only the terminate and SIGABRT handlers, so this test keeps the previous
    // two itself and restores them at its end.
    const _purecall_handler pureCallBefore = _set_purecall_handler(PureCallA);
    const _invalid_parameter_handler invalidParameterBefore =
        _set_invalid_parameter_handler(InvalidParameterA);
    {
        ProtectSignalHandlingContext context;
        EXPECT_EQ(PureCallInForce(), PureCallA) << "after construction";
        EXPECT_EQ(InvalidParameterInForce(), InvalidParameterA) << "after construction";
        _set_purecall_handler(PureCallB);
        _set_invalid_parameter_handler(InvalidParameterB);
    }
    EXPECT_EQ(PureCallInForce(), PureCallA) << "after the scope";
    EXPECT_EQ(InvalidParameterInForce(), InvalidParameterA) << "after the scope";
    _set_purecall_handler(pureCallBefore);
    _set_invalid_parameter_handler(invalidParameterBefore);
}
#endif

#if !defined(_WIN32)
// The three-argument form is called only for an action with SA_SIGINFO, so the handler and that
// flag have to be restored together.
void AbortWithInformation(int, siginfo_t*, void*)
{
    lastHook = 7;
}

TEST_F(ProtectSignalHandlingContextTest, AbortHandlerComesBackWithItsFlags)
{
    struct sigaction withInformation = {};
    withInformation.sa_sigaction = AbortWithInformation;
    withInformation.sa_flags = SA_SIGINFO;
    sigemptyset(&withInformation.sa_mask);
    sigaction(SIGABRT, &withInformation, nullptr);
    {
        ProtectSignalHandlingContext context;
        // Replaces the action with a one-argument handler and drops SA_SIGINFO, so a context that
        // restored only the function pointer would leave the flag missing.
        std::signal(SIGABRT, AbortB);
    }
    struct sigaction current = {};
    sigaction(SIGABRT, nullptr, &current);
    EXPECT_EQ(current.sa_sigaction, AbortWithInformation);
    // Checked separately because the pointer may match while the flag is lost, and the system
    // would then call the handler with one argument.
    EXPECT_NE(current.sa_flags & SA_SIGINFO, 0);
}
#endif

} // namespace
