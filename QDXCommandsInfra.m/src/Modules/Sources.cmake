# Sources of the Modules subsystem.
target_sources(QDXCommandsInfra PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ConversionStrategyRegistration_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExtensionNames_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Module_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QDXAppColorDocStartupJSCode_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QDXStrongModule_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QDXStrongModuleDispatch_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QDXStrongModuleFailedRegistration_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QDXStrongModuleRegistration_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QDXStrongModuleScriptCode_QDX.cpp
)
