# Commands that fail while they register, convert or read their arguments.
qdx_add_test_suite(CommandsFailurePathsTests FailurePathsTest.cpp)
