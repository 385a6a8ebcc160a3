// ProtectSignalHandlingContext_QDX.h - Puts the process's error-handling hooks back at the end of a scope.
#pragma once

#include "QDXExport_QDX.h"

#include <memory>

/// Records the terminate handler and the SIGABRT handler (on Windows also the pure-call handler and the
/// invalid-parameter handler, which mingw-w64's msvcrt library keeps per module, and with Microsoft's
/// runtime the structured-exception translator, which mingw-w64 lacks) and re-installs them when
/// destroyed, so that hooks installed inside the scope do not outlive it. Construction changes nothing.
/// Destroy it on the thread that created it: some of the hooks belong to the thread.
class QDX_API ProtectSignalHandlingContext
{
public:
    ProtectSignalHandlingContext();
    /// The copy restores the same hooks as the original.
    ProtectSignalHandlingContext(const ProtectSignalHandlingContext& other);
    ProtectSignalHandlingContext& operator=(const ProtectSignalHandlingContext& other);
    virtual ~ProtectSignalHandlingContext();

protected:
    void setSEHandling();
    void unsetSEHandling();

private:
    // The hooks' types come from platform headers that the users of this header need not see.
    struct SavedHooks;
    std::unique_ptr<SavedHooks> _saved;
};
