# Sources of the Commands subsystem.
target_sources(QDXCommandsInfra PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/EnumInfo_QDX.cpp
)
