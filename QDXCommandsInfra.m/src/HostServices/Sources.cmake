# Sources of the HostServices subsystem.
target_sources(QDXCommandsInfra PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/VRMError.cpp
)
