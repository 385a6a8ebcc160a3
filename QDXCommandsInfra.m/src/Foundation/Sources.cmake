# Sources of the Foundation subsystem.
target_sources(QDXCommandsInfra PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/QDXContract_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SharedText_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StringConversion_QDX.cpp
)
