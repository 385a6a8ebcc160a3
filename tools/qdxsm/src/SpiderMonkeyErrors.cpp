// SpiderMonkeyErrors.cpp - Native functions that never let a C++ exception reach the engine.
#include "SpiderMonkeyErrors.h"

#include "SpiderMonkeyText.h"

#include "ByteWidening_QDX.h"

namespace QDXSpiderMonkey
{

// Turns a failure into a pending script exception. The report picks the error class, with
// TypeError winning if both flags are set; the realm's constructor builds the object from the
// message, and the details are attached before the error becomes pending. A plain byte message is
// widened into a report and takes the same path. Each path returns false with an exception
// pending.
bool ThrowReport(JSContext* context, const QDXHost::ScriptErrorReport& report)
{
    const JSProtoKey kind = report.isTypeError    ? JSProto_TypeError
                            : report.isRangeError ? JSProto_RangeError
                                                  : JSProto_Error;
    JS::RootedObject constructor(context);
    JS::RootedString message(context, NewString(context, report.message));
    if (message == nullptr || !JS_GetClassObject(context, kind, &constructor))
    {
        // The engine's own failure is already pending here and takes the place of the report.
        return false;
    }
    JS::RootedValueArray<1> arguments(context);
    arguments[0].setString(message);
    JS::RootedObject error(context);
    JS::RootedValue constructorValue(context, JS::ObjectValue(*constructor));
    if (!JS::Construct(context, constructorValue, JS::HandleValueArray(arguments), &error))
    {
        return false;
    }
    if (!report.details.empty())
    {
        JS::RootedString details(context, NewString(context, report.details));
        // Attributes 0 make the property writable and configurable but not enumerable.
        if (details == nullptr || !JS_DefineProperty(context, error, "details", details, 0))
        {
            return false;
        }
    }
    JS::RootedValue thrown(context, JS::ObjectValue(*error));
    JS_SetPendingException(context, thrown);
    return false;
}

bool ThrowError(JSContext* context, const std::string& message)
{
    QDXHost::ScriptErrorReport report;
    report.message = QDXCommandsNamespace::WidenBytes(message);
    return ThrowReport(context, report);
}

} // namespace QDXSpiderMonkey
