# RunAndCompare.cmake - Runs qdxhost and compares its exit status and its whole outputs with what is expected.
#   -DQDXHOST=program -DARGUMENTS=a|b|c -DWORKING_DIRECTORY=dir -DEXPECTED_STATUS=n
#   [-DEXPECTED_STDOUT=file] [-DEXPECTED_STDERR=file] [-DOUTPUT_FILE=file -DEXPECTED_OUTPUT_FILE=file]
string(REPLACE "|" ";" arguments "${ARGUMENTS}")
if(DEFINED OUTPUT_FILE)
    file(REMOVE_RECURSE ${OUTPUT_FILE})
endif()
execute_process(COMMAND ${QDXHOST} ${arguments} WORKING_DIRECTORY ${WORKING_DIRECTORY}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL EXPECTED_STATUS)
    message(FATAL_ERROR "qdxhost ${ARGUMENTS} exited with ${status}, expected ${EXPECTED_STATUS}.\n"
        "standard output:\n${out}\nstandard error:\n${err}")
endif()
function(compare what actual expected_file)
    file(READ ${expected_file} expected)
    if(NOT actual STREQUAL expected)
        file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/actual-${what}.txt "${actual}")
        message(FATAL_ERROR "The ${what} of qdxhost ${ARGUMENTS} differs from ${expected_file}; it is in "
            "${CMAKE_CURRENT_BINARY_DIR}/actual-${what}.txt:\n${actual}")
    endif()
endfunction()
if(DEFINED EXPECTED_STDOUT)
    compare(stdout "${out}" ${EXPECTED_STDOUT})
endif()
if(DEFINED EXPECTED_STDERR)
    compare(stderr "${err}" ${EXPECTED_STDERR})
endif()
if(DEFINED EXPECTED_OUTPUT_FILE)
    file(READ ${OUTPUT_FILE} written)
    compare(file "${written}" ${EXPECTED_OUTPUT_FILE})
endif()
