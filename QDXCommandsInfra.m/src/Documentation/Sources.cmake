# Sources of the Documentation subsystem.
target_sources(QDXCommandsInfra PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/StringConversion_QDX.cpp
)
