# CompareOutput.cmake - Runs PROGRAM (with ARGUMENTS) and fails unless its whole standard output equals
# the file EXPECTED. Run as: cmake -DPROGRAM=... -DEXPECTED=... [-DARGUMENTS=...] -P CompareOutput.cmake
execute_process(COMMAND ${PROGRAM} ${ARGUMENTS}
    OUTPUT_VARIABLE actual
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} exited with ${status}:\n${errors}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
    get_filename_component(name ${EXPECTED} NAME)
    set(actualFile ${CMAKE_CURRENT_BINARY_DIR}/actual-${name})
    file(WRITE ${actualFile} "${actual}")
    execute_process(COMMAND diff -u ${EXPECTED} ${actualFile})
    message(FATAL_ERROR "The output of ${PROGRAM} differs from ${EXPECTED}; it was written to ${actualFile}.")
endif()
