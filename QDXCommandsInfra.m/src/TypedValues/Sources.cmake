# Sources of the TypedValues subsystem.
target_sources(QDXCommandsInfra PRIVATE
)
# Small value types.
target_sources(QDXCommandsInfra PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AngularRange_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Color24_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Int8_QDX.cpp
)
