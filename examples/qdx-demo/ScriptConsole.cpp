// ScriptConsole.cpp - What the host's script binding would do for a few script lines, with a transcript.
#include "ScriptConsole.h"

#include "ExtensionByName.h"
#include "IndentedLines.h"
#include "Utf8Text.h"

#include "QDXStrongModule_QDX.h"
#include "StandardTypes_QDX.h"
#include "StrongTypeBase_QDX.h"
#include "VRMError.h"

#include <exception>
#include <sstream>
#include <stdexcept>

using QDXCommandsNamespace::StrongTypeBase;
using QDXHostKit::Utf8FromWide;
using QDXHostKit::WriteIndentedLines;

namespace
{

// The most telling standard class of the exception, for the transcript.
const char* KindOf(const std::exception& error)
{
    // Derived classes are tested before their bases: std::invalid_argument is a std::logic_error,
    // so the reverse order would never name it.
    if (dynamic_cast<const std::invalid_argument*>(&error) != nullptr)
    {
        return "std::invalid_argument";
    }
    if (dynamic_cast<const std::logic_error*>(&error) != nullptr)
    {
        return "std::logic_error";
    }
    // Both std::overflow_error and std::range_error derive from std::runtime_error and must be
    // tested before it.
    if (dynamic_cast<const std::overflow_error*>(&error) != nullptr)
    {
        return "std::overflow_error";
    }
    if (dynamic_cast<const std::range_error*>(&error) != nullptr)
    {
        return "std::range_error";
    }
    if (dynamic_cast<const std::runtime_error*>(&error) != nullptr)
    {
        return "std::runtime_error";
    }
    // Reached by exceptions outside both families, such as std::bad_alloc.
    return "std::exception";
}

// The value as the script would see it, for the standard scalars whose dumps name only their type.
bool WriteScalar(std::ostream& out, const WeakValue& value)
{
    int integer = 0;
    double number = 0.0;
    bool flag = false;
    std::wstring text;
    if (QDXCommandsNamespace::IntType::Get(value, integer))
    {
        out << integer;
    }
    else if (QDXCommandsNamespace::DoubleType::Get(value, number))
    {
        // A fresh stream formats with default settings whatever flags out carries: 0.01 gives
        // 0.01, and a third gives 0.333333.
        std::ostringstream formatted;
        formatted << number;
        out << formatted.str();
    }
    else if (QDXCommandsNamespace::BoolType::Get(value, flag))
    {
        out << (flag ? "true" : "false");
    }
    else if (QDXCommandsNamespace::WStringType::Get(value, text))
    {
        out << '"' << Utf8FromWide(text) << '"';
    }
    else
    {
        // Nothing has been written at this point, so the caller can leave out the value line
        // altogether.
        return false;
    }
    return true;
}

} // namespace

std::shared_ptr<WeakValue> QDXDemo::ScriptConsole::Call(const std::string& script,
                                                        const std::string& moduleName,
                                                        const std::string& extensionName, Arguments arguments)
{
    // The script line is written before the attempt, so it stands in the transcript above a
    // failure too.
    _out << "> " << script << '\n';
    try
    {
        // The vector is this call's own copy, but its pointers lead to the caller's values. What a
        // command writes into an options object is therefore visible to the caller afterwards.
        std::shared_ptr<WeakValue> result = QDXStrongModule::RunCommand(moduleName, extensionName, arguments);
        // Printing sits inside the try block as well: if the dump throws, the call is shown as
        // failed and the caller gets an empty pointer.
        PrintValue(result);
        return result;
    }
    catch (...)
    {
        PrintFailure();
        return nullptr;
    }
}

std::shared_ptr<WeakValue> QDXDemo::ScriptConsole::CreateOptions(const std::string& script,
                                                                 const std::wstring& fullExtensionName)
{
    _out << "> " << script << '\n';
    try
    {
        std::shared_ptr<WeakValue> options = QDXHostKit::CreateOptionsObject(fullExtensionName);
        PrintValue(options);
        return options;
    }
    catch (...)
    {
        PrintFailure();
        return nullptr;
    }
}

void QDXDemo::ScriptConsole::SetOption(const std::string& script, const std::shared_ptr<WeakValue>& options,
                                       const std::string& name, const std::shared_ptr<WeakValue>& value)
{
    _out << "> " << script << '\n';
    try
    {
        // Success leaves no line of its own; the transcript shows a result here only when setting
        // the property fails.
        StrongTypeBase::SetPropertyValue(options->GetData(), options->GetRootName(), name, value);
    }
    catch (...)
    {
        PrintFailure();
    }
}

void QDXDemo::ScriptConsole::ReadOption(const std::string& script, const std::shared_ptr<WeakValue>& options,
                                        const std::string& name)
{
    _out << "> " << script << '\n';
    try
    {
        PrintValue(StrongTypeBase::GetPropertyValue(options->GetData(), options->GetRootName(), name));
    }
    catch (...)
    {
        PrintFailure();
    }
}

void QDXDemo::ScriptConsole::Comment(const std::string& text)
{
    _out << "// " << text << '\n';
}

void QDXDemo::ScriptConsole::PrintValue(std::shared_ptr<WeakValue> value)
{
    // A null value that does carry a type name passes this test and goes on to its type's dump.
    if (!value || (value->HasNoType() && value->IsNull()))
    {
        _out << "  no value\n";
        return;
    }
    const StrongTypeBase* type = StrongTypeBase::GetInstanceFromName(value->GetRootName());
    if (type == nullptr)
    {
        _out << "  a value of the unregistered type " << value->GetRootName() << '\n';
        return;
    }
    // The scalar goes into a buffer first, because the "value:" label may be written only once it
    // is known that there is a scalar.
    std::ostringstream scalar;
    if (WriteScalar(scalar, *value))
    {
        _out << "  value: " << scalar.str() << '\n';
    }
    // The blanks that indent the first line of the dump are written here, ahead of
    // WriteIndentedLines.
    _out << "  dump:\n    ";
    WriteIndentedLines(_out, Utf8FromWide(type->DumpUsingWeakValue(value)), 4);
}

// Must be called from inside a catch block: the bare throw raises the current exception again to
// sort it by type, and without one it would end the program. An exception that neither handler
// matches leaves this function and the calling method.
void QDXDemo::ScriptConsole::PrintFailure()
{
    try
    {
        throw;
    }
    catch (const std::exception& error)
    {
        _out << "  failed with " << KindOf(error) << ": ";
        WriteIndentedLines(_out, error.what(), 4);
    }
    catch (VRMError*)
    {
        // Host errors are thrown as pointers, which the handler for std::exception cannot match.
        _out << "  failed with a host error\n";
    }
}
