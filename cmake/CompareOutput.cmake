# CompareOutput.cmake - Runs PROGRAM and fails unless its exit status and its whole outputs are the ones
# expected. Run as: cmake -DPROGRAM=... [-DARGUMENTS=a|b|c] [-DWORKING_DIRECTORY=dir] [-DEXPECTED_STATUS=n]
#   [-DEXPECTED_STDOUT=file] [-DEXPECTED_STDERR=file] [-DOUTPUT_FILE=file -DEXPECTED_OUTPUT_FILE=file]
#   -P CompareOutput.cmake
# The status is 0 unless given; an output without an expected file is not compared. OUTPUT_FILE is a file
# the program writes, removed before the run.
string(REPLACE "|" ";" arguments "${ARGUMENTS}")
if(DEFINED OUTPUT_FILE)
    file(REMOVE_RECURSE ${OUTPUT_FILE})
endif()
if(NOT DEFINED EXPECTED_STATUS)
    set(EXPECTED_STATUS 0)
endif()
if(NOT DEFINED WORKING_DIRECTORY)
    set(WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endif()
execute_process(COMMAND ${PROGRAM} ${arguments} WORKING_DIRECTORY ${WORKING_DIRECTORY}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL EXPECTED_STATUS)
    message(FATAL_ERROR "${PROGRAM} ${ARGUMENTS} exited with ${status}, expected ${EXPECTED_STATUS}.\n"
        "standard output:\n${out}\nstandard error:\n${err}")
endif()
function(compare what actual expectedFile)
    file(READ ${expectedFile} expected)
    if(NOT actual STREQUAL expected)
        get_filename_component(name ${expectedFile} NAME)
        set(actualFile ${CMAKE_CURRENT_BINARY_DIR}/actual-${name})
        file(WRITE ${actualFile} "${actual}")
        execute_process(COMMAND diff -u ${expectedFile} ${actualFile})
        message(FATAL_ERROR "The ${what} of ${PROGRAM} ${ARGUMENTS} differs from ${expectedFile}; it was "
            "written to ${actualFile}.")
    endif()
endfunction()
if(DEFINED EXPECTED_STDOUT)
    compare("standard output" "${out}" ${EXPECTED_STDOUT})
endif()
if(DEFINED EXPECTED_STDERR)
    compare("standard error" "${err}" ${EXPECTED_STDERR})
endif()
if(DEFINED EXPECTED_OUTPUT_FILE)
    file(READ ${OUTPUT_FILE} written)
    compare("file ${OUTPUT_FILE}" "${written}" ${EXPECTED_OUTPUT_FILE})
endif()
