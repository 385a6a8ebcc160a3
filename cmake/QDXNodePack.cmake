# QDXNodePack.cmake - Packs an addon folder as `npm pack` does, with its binaries stripped of debugging
# information, and prints the tarball's path on the last line.
#   -DFOLDER=addon-folder -DSTAGE=scratch-dir -DDESTINATION=dir -DNPM=npm [-DSTRIP=strip]
if(NOT NPM)
    message(FATAL_ERROR "npm was not found; the addon cannot be packed.")
endif()
file(REMOVE_RECURSE ${STAGE})
file(COPY ${FOLDER}/ DESTINATION ${STAGE})
if(STRIP)
    file(GLOB binaries ${STAGE}/*.node ${STAGE}/*.so ${STAGE}/*.so.* ${STAGE}/*.dll)
    foreach(binary IN LISTS binaries)
        execute_process(COMMAND ${STRIP} --strip-debug ${binary} RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "${STRIP} --strip-debug ${binary} failed with ${status}")
        endif()
    endforeach()
endif()
execute_process(COMMAND ${NPM} pack --pack-destination ${DESTINATION} --no-fund --no-audit --loglevel=error
    WORKING_DIRECTORY ${STAGE} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
    OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "npm pack failed with ${status}:\n${out}${err}")
endif()
string(REGEX REPLACE ".*\n" "" tarball "${out}")
message("${DESTINATION}/${tarball}")
