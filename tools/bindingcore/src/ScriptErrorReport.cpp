// ScriptErrorReport.cpp - What the script error for a C++ failure says.
#include "ScriptErrorReport.h"

#include "ExplainedError.h"
#include "ScriptRangeError.h"
#include "ScriptTypeError.h"

#include "ByteWidening_QDX.h"
#include "VRMError.h"

#include <exception>
#include <memory>

using QDXCommandsNamespace::WidenBytes;

namespace QDXHost
{

ScriptErrorReport ScriptErrorReport::OfCurrentException()
{
    try
    {
        throw;
    }
    catch (const ExplainedError& error)
    {
        return {error.Message(), error.Details(), error.IsTypeError()};
    }
    catch (const ScriptTypeError& error)
    {
        return {WidenBytes(error.what()), std::wstring(), true};
    }
    catch (const ScriptRangeError& error)
    {
        return {WidenBytes(error.what()), std::wstring(), false, true};
    }
    catch (const std::exception& error)
    {
        return {WidenBytes(error.what()), std::wstring(), false};
    }
    catch (VRMError* error)
    {
        // The host framework's errors are thrown by pointer and belong to whoever catches them.
        const std::unique_ptr<VRMError> owned(error);
        return {owned ? owned->GetMessage() : std::wstring(), std::wstring(), false};
    }
    catch (...)
    {
        return {L"Unknown exception", std::wstring(), false};
    }
}

} // namespace QDXHost
