# Sources of the HostServices subsystem.
target_sources(QDXCommandsInfra PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/IQDXApplicationCoreServices_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IQDXDocumentServices_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IQDXServiceSet_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IQDXViewServices_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QDXActiveHost_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QDXServiceSetCollectionBase_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SelectionObjectBase_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VRMError.cpp
)
