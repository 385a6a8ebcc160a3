# DuktapeFoundLater.cmake - Configures a build tree with Duktape out of sight, then again with it in sight:
# the first run says in one line why qdxhost is off, the second adds the host.
#   -DSOURCE=dir -DBINARY=dir -DGENERATOR=name -DCOMPILER=path -DHIDDEN=dir|dir (where Duktape was found)
file(REMOVE_RECURSE ${BINARY})
string(REPLACE "|" ";" hidden "${HIDDEN}")
set(arguments -S ${SOURCE} -B ${BINARY} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${COMPILER} -DQDX_BUILD_TESTS=OFF
    -DQDX_BUILD_EXAMPLES=OFF -DQDX_BUILD_BENCHMARKS=OFF -DQDX_BUILD_NODE=OFF)
function(configure ignored)
    execute_process(COMMAND ${CMAKE_COMMAND} ${arguments} "-DCMAKE_IGNORE_PATH=${ignored}" RESULT_VARIABLE status
        OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "Configuring failed with ${status}:\n${out}${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()
string(CONCAT line "-- The script host qdxhost is not built: Duktape was not found (duktape.h and libduktape, "
    "Debian package duktape-dev).\n")
configure("${hidden}")
string(FIND "${out}" "\n${line}" at)
if(at EQUAL -1 OR EXISTS ${BINARY}/tools/qdxhost)
    message(FATAL_ERROR
        "With Duktape out of sight, configure should leave qdxhost out and say\n${line}but says:\n${out}")
endif()
configure("")
string(FIND "${out}" "The script host qdxhost is not built" at)
if(NOT at EQUAL -1 OR NOT EXISTS ${BINARY}/tools/qdxhost)
    message(FATAL_ERROR "With Duktape in sight again, configure should add qdxhost, but says:\n${out}")
endif()
file(REMOVE_RECURSE ${BINARY})
