# ReflectionDocumentation.cmake - Tests of the wiki pages and help texts of commands.
include_guard(GLOBAL)
qdx_add_test_suite(ReflectionDocumentationTests
    ${CMAKE_CURRENT_LIST_DIR}/ReflectionInfoFormatterTest.cpp
)
