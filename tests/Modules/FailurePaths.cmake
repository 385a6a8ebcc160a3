# Modules whose initialisation, construction functions or help texts fail.
qdx_add_test_suite(ModulesFailurePathsTests FailurePathsTest.cpp)
