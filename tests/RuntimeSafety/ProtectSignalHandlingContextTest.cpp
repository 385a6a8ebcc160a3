// ProtectSignalHandlingContextTest.cpp - Hooks installed inside a protected scope do not outlive it.
#include "ProtectSignalHandlingContext_QDX.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <memory>

namespace
{

using AbortHandler = void (*)(int);

// Distinct bodies, so that no linker folds them into one address.
volatile int lastHook = 0;
// A terminate handler must not return to its caller, so TerminateA, TerminateB and TerminateC end
// in std::abort, while the SIGABRT hooks may simply return. The tests install these functions and
// compare their addresses.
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
    void SetUp() override
    {
        _terminate = std::get_terminate();
#if defined(_WIN32)
        // std::signal cannot query without setting, so the default is installed to obtain the
        // current handler, which the next line puts back.
        _abort = std::signal(SIGABRT, SIG_DFL);
        std::signal(SIGABRT, _abort);
#else
        // A null new action makes sigaction a pure query. The full structure also keeps the flags
        // and mask, which std::signal would not report.
        sigaction(SIGABRT, nullptr, &_abort);
#endif
    }

    // Runs after a failed assertion too, so a test that stops early does not leave its hooks to
    // the next one.
    void TearDown() override
    {
        std::set_terminate(_terminate);
#if defined(_WIN32)
        std::signal(SIGABRT, _abort);
#else
        sigaction(SIGABRT, &_abort, nullptr);
#endif
    }

    static void Install(std::terminate_handler terminate, AbortHandler abort)
    {
        std::set_terminate(terminate);
        std::signal(SIGABRT, abort);
    }

    // Reads both hooks and leaves them as they were, so it can be called at several points of one
    // test; the last argument names the point in a failure message.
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

TEST_F(ProtectSignalHandlingContextTest, HooksInstalledInsideTheScopeDoNotOutliveIt)
{
    Install(TerminateA, AbortA);
    {
        ProtectSignalHandlingContext context;
        // Taking the snapshot must not itself change the hooks.
        ExpectInForce(TerminateA, AbortA, "after construction");
        Install(TerminateB, AbortB);
        ExpectInForce(TerminateB, AbortB, "inside the scope");
    }
    ExpectInForce(TerminateA, AbortA, "after the scope");
}

// The snapshots unwind like a stack: outer holds A and inner holds B, so leaving the inner scope
// turns C into B and leaving the outer one turns B into A.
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

TEST_F(ProtectSignalHandlingContextTest, CopiesRestoreTheSnapshotOfTheirOriginal)
{
    Install(TerminateA, AbortA);
    // Held by pointer so that the original can be destroyed at a chosen moment, after its copies.
    auto original = std::make_unique<ProtectSignalHandlingContext>();
    Install(TerminateB, AbortB);
    {
        // B is in force when the copy is made, so ending up with A shows that the copy carries the
        // original's snapshot and takes no new one.
        ProtectSignalHandlingContext copy(*original);
        Install(TerminateC, AbortC);
    }
    ExpectInForce(TerminateA, AbortA, "after the copy");

    Install(TerminateB, AbortB);
    {
        ProtectSignalHandlingContext assigned;
        // The default constructor has just captured B; the assignment must replace that with the
        // original's A.
        assigned = *original;
        Install(TerminateC, AbortC);
    }
    ExpectInForce(TerminateA, AbortA, "after the assigned one");

    // The previous scope left A in force. Without B installed again, the last check would pass
    // even if the original restored nothing.
    Install(TerminateB, AbortB);
    original.reset();
    ExpectInForce(TerminateA, AbortA, "after the original");
}

#if !defined(_WIN32)
void AbortWithInformation(int, siginfo_t*, void*)
{
    lastHook = 7;
}

TEST_F(ProtectSignalHandlingContextTest, AbortHandlerComesBackWithItsFlags)
{
    // SA_SIGINFO selects the three-argument sa_sigaction, so putting this handler back properly
    // takes the flag as well as the address.
    struct sigaction withInformation = {};
    withInformation.sa_sigaction = AbortWithInformation;
    withInformation.sa_flags = SA_SIGINFO;
    sigemptyset(&withInformation.sa_mask);
    sigaction(SIGABRT, &withInformation, nullptr);
    {
        ProtectSignalHandlingContext context;
        // Installs a one-argument handler without SA_SIGINFO, so the flag found afterwards must
        // come from the restore.
        std::signal(SIGABRT, AbortB);
    }
    struct sigaction current = {};
    sigaction(SIGABRT, nullptr, &current);
    EXPECT_EQ(current.sa_sigaction, AbortWithInformation);
    EXPECT_NE(current.sa_flags & SA_SIGINFO, 0);
}
#endif

} // namespace
