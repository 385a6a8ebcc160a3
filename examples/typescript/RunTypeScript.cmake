# RunTypeScript.cmake - Writes the namespace's declarations with a host, checks rooms.ts against them with
# tsc --strict, compiles it for that host, runs it there and compares the whole output with
# expected-output.txt. Node runs tsc's output with the addon preloaded. qdxhost runs Duktape, ES5.1: tsc
# checks the script against the ES5 library alone and Babel lowers it to ES5. qdxsm runs SpiderMonkey,
# ES2022: tsc's own output for --target ES2022 runs there unchanged.
#   -DTSC=compiler-or-empty -DSOURCE=dir -DOUTPUT=dir, and either
#   -DNODE=node -DPACKAGE=addon-package-dir, or -DQDXHOST=program -DBABEL=babel-or-empty,
#   or -DQDXHOST=program -DES2022=ON
if(NOT TSC)
    message("The TypeScript compiler tsc was not found; the example is not compiled.")
    return()
endif()
if(QDXHOST AND NOT ES2022 AND NOT BABEL)
    message("Babel was not found (npm ci in examples/typescript); the example is not compiled for qdxhost.")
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
if(QDXHOST AND ES2022)
    run("qdxsm --dts" ${QDXHOST} --dts ${OUTPUT}/qdx.d.ts)
    run("tsc --strict --target ES2022" ${TSC} --strict --noEmitOnError --target ES2022 --lib ES2022
        --outDir ${OUTPUT} ${SOURCE}/rooms.ts ${OUTPUT}/qdx.d.ts)
    run("qdxsm rooms.js" ${QDXHOST} ${OUTPUT}/rooms.js)
elseif(QDXHOST)
    run("qdxhost --dts" ${QDXHOST} --dts ${OUTPUT}/qdx.d.ts)
    run("tsc --strict --lib es5" ${TSC} --noEmit --strict --lib es5 ${SOURCE}/rooms.ts ${OUTPUT}/qdx.d.ts)
    run("babel" ${BABEL} --config-file ${SOURCE}/babel.config.json ${SOURCE}/rooms.ts --out-file ${OUTPUT}/rooms.js)
    run("qdxhost rooms.js" ${QDXHOST} ${OUTPUT}/rooms.js)
else()
    run("qdxnode.js --dts" ${NODE} ${PACKAGE}/qdxnode.js --dts ${OUTPUT}/qdx.d.ts)
    run("tsc --strict" ${TSC} --strict --noEmitOnError --target ES2020 --lib ES2020 --module commonjs
        --outDir ${OUTPUT} ${SOURCE}/rooms.ts ${OUTPUT}/qdx.d.ts)
    run("node rooms.js" ${NODE} --require ${PACKAGE} ${OUTPUT}/rooms.js)
endif()
file(READ ${SOURCE}/expected-output.txt expected)
if(NOT out STREQUAL expected)
    message(FATAL_ERROR "The output of rooms.js differs from ${SOURCE}/expected-output.txt:\n${out}")
endif()
