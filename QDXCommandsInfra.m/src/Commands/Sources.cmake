# Sources of the Commands subsystem.
target_sources(QDXCommandsInfra PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ArgumentList_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BoundHandles_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CommandBase_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CommandDefinitionSupport_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CommandOptionsConstructor_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CommandOptionsType_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CommandSchema_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EnumInfo_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExtensionSchemas_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HandlePropertyModel_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MemberAccessors_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModelPropertyImpl_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PropertyBase_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PropertyManager_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PropertyModel_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReflectionInfo_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RegistrationFailure_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StrongTypeOptionsPropertyImpl_QDX.cpp
)
