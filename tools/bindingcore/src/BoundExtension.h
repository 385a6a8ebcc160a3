// BoundExtension.h - One function of the script namespace and the extension it calls.
#pragma once

#include "QDXStrongModule_QDX.h"

#include <cstddef>
#include <string>
#include <vector>

namespace QDXHost
{

/// The module and extension that dispatch runs, the dotted name under which registration announced the
/// extension, and where the function lives in the script namespace.
struct BoundExtension
{
    /// The module and its extension entry, found once, so that a call looks neither up by name; the
    /// session that binds the extension sets both. The session that owns the module drops its
    /// extensions first, and only the host's thread calls them (QDXActiveHost).
    const QDXStrongModule* module = nullptr;
    QDXStrongModule::ExtensionMap::const_iterator entry;
    std::string commandName; ///< the name the command registered, which the library's reports use
    std::wstring fullName;
    bool returnsValue = false;
    bool takesOptions = false;          ///< the command has optional properties
    bool isOptionsConstructor = false;  ///< the createOptions companion of fullName
    std::size_t fewestArguments = 0;    ///< what the signature that needs the fewest requires
    std::vector<std::wstring> namePath; ///< namespace names, then the function's name
};

} // namespace QDXHost
