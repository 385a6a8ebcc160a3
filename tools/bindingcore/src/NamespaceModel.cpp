// NamespaceModel.cpp - The functions of the script namespace, read from the registration records.
#include "NamespaceModel.h"

namespace QDXHost
{
namespace
{

const wchar_t* const OptionsConstructorName = L"createOptions";

} // namespace

const BoundExtension* NamespaceModel::Add(const QDXHostKit::ExtensionInfo& info,
                                          const BoundExtension& extension)
{
    // The insert both tests and records the path, so a second signature of the same path returns
    // null and leaves the first record unchanged.
    if (info.namePath.empty() || !_paths.insert(info.namePath).second)
    {
        return nullptr;
    }
    auto bound = std::make_unique<BoundExtension>(extension);
    bound->namePath = info.namePath;
    // {Mesh, scale, createOptions} without arguments qualifies; {createOptions} alone, or the
    // longer path with an argument, stays an ordinary function.
    bound->isOptionsConstructor =
        info.namePath.size() >= 2 && info.namePath.back() == OptionsConstructorName && info.arguments.empty();
    _extensions.push_back(std::move(bound));
    // The vector may reallocate as it grows, but the record itself stays where it is, so this
    // pointer remains valid.
    return _extensions.back().get();
}

const BoundExtension* NamespaceModel::Find(const std::wstring& dottedName) const
{
    for (const auto& extension : _extensions)
    {
        std::wstring joined;
        for (const std::wstring& name : extension->namePath)
        {
            joined += (joined.empty() ? L"" : L".") + name;
        }
        if (joined == dottedName)
        {
            return extension.get();
        }
    }
    return nullptr;
}

} // namespace QDXHost
