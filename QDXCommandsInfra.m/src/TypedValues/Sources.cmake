# Sources of the TypedValues subsystem.
target_sources(QDXCommandsInfra PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/BoolType_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ConversionStrategyBase_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DoubleType_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FunctionRecords_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IntType_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NameRules_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NullableBoolType_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NullableDoubleType_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NullableIntType_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NullableWStringType_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StrongNonPrimitiveMembers_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StrongTypeBase_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StrongTypeMemberSet_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StrongTypeMethod_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StrongTypeProperty_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StrongTypeSupport_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StrongType_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UIntPtrType_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WStringType_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WeakValue_QDX.cpp
)
# Small value types.
target_sources(QDXCommandsInfra PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AngularRange_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Color24_QDX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Int8_QDX.cpp
)
