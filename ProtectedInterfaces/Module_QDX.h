// Module_QDX.h - A module whose initialisation function receives the Module itself.
#pragma once

#include "QDXExport_QDX.h"
#include "QDXStrongModule_QDX.h"

#include <string>

namespace QDXCommandsNamespace
{

/// A QDXStrongModule whose initialisation function takes a Module&:
///
///     void InitializeShapes(QDXCommandsNamespace::Module& module) { module.Register(Box(), &CreateBox); }
///     QDXCommandsNamespace::Module shapes("Shapes", L"Shape commands.", "Shapes", &InitializeShapes);
class QDX_API Module : public QDXStrongModule
{
public:
    using ModuleInitializationFunction = void (*)(Module&);

    /// Throws std::logic_error for a null initialisation function.
    Module(std::string name, std::wstring description, std::string namespaceName,
           ModuleInitializationFunction initializationFunction);

    /// As QDXStrongModule::Initialize, with this module's own function; the duplicate message does not
    /// name the module.
    void Initialize();

private:
    ModuleInitializationFunction _moduleInitializationFunction;
};

} // namespace QDXCommandsNamespace
