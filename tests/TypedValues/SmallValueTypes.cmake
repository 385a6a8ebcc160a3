# SmallValueTypes.cmake - Tests of Int8, Color24 and AngularRange; include it once from any test folder.
include_guard(GLOBAL)
qdx_add_test_suite(SmallValueTypesTests
    ${CMAKE_CURRENT_LIST_DIR}/AngularRangeTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Color24Test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Int8Test.cpp
)
