# JournalReplay.cmake - Runs PROGRAM with --journal JOURNAL and the ARGUMENTS, then runs the journal, which
# must replay every call with every check passing. Run as: cmake -DPROGRAM=... -DARGUMENTS=a|b|c
#   -DWORKING_DIRECTORY=dir -DJOURNAL=file -P JournalReplay.cmake
string(REPLACE "|" ";" arguments "${ARGUMENTS}")
file(REMOVE ${JOURNAL})
foreach(run record replay)
    if(run STREQUAL "record")
        set(command ${PROGRAM} --journal ${JOURNAL} ${arguments})
    else()
        set(command ${PROGRAM} ${JOURNAL})
    endif()
    execute_process(COMMAND ${command} WORKING_DIRECTORY ${WORKING_DIRECTORY}
        RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${command} exited with ${status}:\n${err}")
    endif()
endforeach()
