# OptionsObjects.cmake - Tests of options objects: the companion command, their strong type and properties.
include_guard(GLOBAL)
qdx_add_test_suite(OptionsObjectsTests
    ${CMAKE_CURRENT_LIST_DIR}/CommandOptionsConstructorTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CommandOptionsTypeTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StrongTypeOptionsPropertyImplTest.cpp
)
