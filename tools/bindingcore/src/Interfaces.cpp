// Interfaces.cpp - The out-of-line destructors of the interfaces an engine adapter implements.
#include "ScriptArguments.h"
#include "ScriptEngineAdapter.h"
#include "ScriptValueReader.h"
#include "ScriptValueWriter.h"

namespace QDXHost
{

ScriptValueReader::~ScriptValueReader() = default;
ScriptValueWriter::~ScriptValueWriter() = default;
ScriptArguments::~ScriptArguments() = default;
ScriptEngineAdapter::~ScriptEngineAdapter() = default;

} // namespace QDXHost
