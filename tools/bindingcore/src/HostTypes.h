// HostTypes.h - The strong types the host brings: colours.
#pragma once

#include "Color24_QDX.h"
#include "StrongTypeSingleton_QDX.h"

#include <memory>

namespace QDXHost
{

/// "Color24": an RGB colour, a script object with the properties red, green and blue.
class Color24Type final
    : public QDXCommandsNamespace::StrongTypeSingleton<Color24Type, QDXCommandsNamespace::Color24>
{
public:
    static constexpr bool IsESPrimitiveType = false;
    static constexpr const char* ClassWord = "Color24";

private:
    friend QDXCommandsNamespace::StrongTypeSingleton<Color24Type, QDXCommandsNamespace::Color24>;
    Color24Type();
    bool GetFromUndefinedImpl(QDXCommandsNamespace::Color24& value) const override;
    QDXCommandsNamespace::DumpData GetDumpDataImpl(const QDXCommandsNamespace::Color24& value) const override;
    static std::shared_ptr<Color24Type> _instance;
};

/// "NullableColor24": a colour or null, the "not set" state of the application's defaults.
class NullableColor24Type final
    : public QDXCommandsNamespace::NullableTypeSingleton<NullableColor24Type, QDXCommandsNamespace::Color24>
{
public:
    static constexpr const char* ClassWord = "NullableColor24";

private:
    friend QDXCommandsNamespace::StrongTypeSingleton<
        NullableColor24Type, QDXCommandsNamespace::Nullable<QDXCommandsNamespace::Color24>,
        QDXCommandsNamespace::StrongNullableType<QDXCommandsNamespace::Color24>>;
    NullableColor24Type();
    static std::shared_ptr<NullableColor24Type> _instance;
};

} // namespace QDXHost
