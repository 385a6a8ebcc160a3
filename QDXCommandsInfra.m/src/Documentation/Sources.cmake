# Sources of the Documentation subsystem.
target_sources(QDXCommandsInfra PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ExtensionTexts_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IDocumentationFormatter_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReflectionInfoFormatter_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SignatureMatchExplanation_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WikiDocumentationFormatter_QDX.cpp
)
