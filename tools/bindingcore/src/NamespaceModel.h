// NamespaceModel.h - The functions of the script namespace, read from the registration records.
#pragma once

#include "Announcements.h"
#include "BoundExtension.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace QDXHost
{

/// Modules are objects and extensions functions: every announced signature names the function at the
/// end of its name path; a path that ends in "createOptions" without arguments is the options
/// constructor of the extension before it. The records live as long as the model, so engine functions
/// may point to them.
class NamespaceModel
{
public:
    /// The function for one announced signature, or null when its name path has one already (later
    /// signatures of an extension change nothing) or is empty.
    const BoundExtension* Add(const QDXHostKit::ExtensionInfo& info, const BoundExtension& extension);

    const std::vector<std::unique_ptr<BoundExtension>>& Extensions() const { return _extensions; }
    /// Drops every function, before the modules they point into go.
    void Clear()
    {
        _extensions.clear();
        _paths.clear();
    }

    /// The function whose name path, joined with ".", is the name; null when there is none.
    const BoundExtension* Find(const std::wstring& dottedName) const;

private:
    std::vector<std::unique_ptr<BoundExtension>> _extensions;
    std::set<std::vector<std::wstring>> _paths;
};

} // namespace QDXHost
