# Sources of the Documentation subsystem.
target_sources(QDXCommandsInfra PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/DumpData_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DumpDataItem_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DumpResult_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IDocumentationFormatter_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StringConversion_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WikiDocumentationFormatter_QDX.cpp
)
# Documentation of commands from their reflection records.
target_sources(QDXCommandsInfra PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ReflectionInfoFormatter_QDX.cpp
)
