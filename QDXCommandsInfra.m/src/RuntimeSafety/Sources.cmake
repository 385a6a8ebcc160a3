# Sources of the RuntimeSafety subsystem.
target_sources(QDXCommandsInfra PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Hpt_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProtectSignalHandlingContext_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QDXErrorManager_QDX.cpp
)
