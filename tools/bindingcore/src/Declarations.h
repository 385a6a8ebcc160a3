// Declarations.h - TypeScript declarations of the whole script namespace.
#pragma once

#include "NamespaceModel.h"
#include "ScriptEngineAdapter.h"

#include <string>

namespace QDXHost
{

/// The declarations of everything a started session offers scripts: every extension as a function with
/// one overload per signature (optional arguments marked, the options object last), its options
/// interface and createOptions, its enumerations as objects of literal values, the values and
/// functions the start-up code defined, and the properties of the strong types whose values scripts
/// hold (namespace QDX). Text in UTF-8; its first line names the program that wrote it.
std::string WriteDeclarations(const NamespaceModel& space, ScriptEngineAdapter& engine,
                              const std::string& program = "qdxhost");

} // namespace QDXHost
