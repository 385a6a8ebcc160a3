# Sources of the RuntimeSafety subsystem.
target_sources(QDXCommandsInfra PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/QDXContract_QDX.cpp
)
