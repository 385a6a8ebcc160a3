// WStringListType.h - "VectorOfWString", the strong type of a list of texts.
#pragma once

#include "StrongTypeSingleton_QDX.h"

#include <memory>
#include <string>
#include <vector>

namespace QDXHostKit
{

/// "VectorOfWString": a list of texts, given by the script as an array of strings or as one string.
class WStringListType final
    : public QDXCommandsNamespace::StrongTypeSingleton<WStringListType, std::vector<std::wstring>>
{
public:
    static constexpr bool IsESPrimitiveType = false;
    static constexpr const char* ClassWord = "WStringList";

private:
    friend QDXCommandsNamespace::StrongTypeSingleton<WStringListType, std::vector<std::wstring>>;
    WStringListType();
    bool GetFromUndefinedImpl(std::vector<std::wstring>& value) const override;
    bool GetImpl(const WeakValue& value, std::vector<std::wstring>& out) const override;
    QDXCommandsNamespace::DumpData GetDumpDataImpl(const std::vector<std::wstring>& value) const override;
    static std::shared_ptr<WStringListType> _instance;
};

} // namespace QDXHostKit
