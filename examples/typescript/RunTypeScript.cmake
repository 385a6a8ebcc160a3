# RunTypeScript.cmake - Writes the namespace's declarations with the addon, compiles rooms.ts against them
# with tsc --strict, runs the result in Node with the addon preloaded and compares its whole output.
#   -DNODE=node -DTSC=compiler-or-empty -DPACKAGE=addon-package-dir -DSOURCE=dir -DOUTPUT=dir
if(NOT TSC)
    message("The TypeScript compiler tsc was not found; the example is not compiled.")
    return()
endif()
file(REMOVE_RECURSE ${OUTPUT})
file(MAKE_DIRECTORY ${OUTPUT})
function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${what} failed with ${status}:\n${out}${err}")
    endif()
    set(out "${out}${err}" PARENT_SCOPE)
endfunction()
run("qdxnode.js --dts" ${NODE} ${PACKAGE}/qdxnode.js --dts ${OUTPUT}/qdx.d.ts)
run("tsc --strict" ${TSC} --strict --noEmitOnError --target ES2020 --lib ES2020 --module commonjs
    --outDir ${OUTPUT} ${SOURCE}/rooms.ts ${OUTPUT}/qdx.d.ts)
run("node rooms.js" ${NODE} --require ${PACKAGE} ${OUTPUT}/rooms.js)
file(READ ${SOURCE}/expected-output.txt expected)
if(NOT out STREQUAL expected)
    message(FATAL_ERROR "The output of rooms.js differs from ${SOURCE}/expected-output.txt:\n${out}")
endif()
