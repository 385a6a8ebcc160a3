# CheckPackage.cmake - Packs an addon folder, installs the tarball into a new project in a temporary
# directory outside the build tree, and checks that the project uses it from CommonJS, from an ES module,
# through its script runner and with tsc --strict --module nodenext (and --lib esnext for Symbol.dispose),
# each against its whole output.
#   -DFOLDER=addon-folder -DPACK_SCRIPT=QDXNodePack.cmake -DNPM=npm -DNODE=node -DTSC=compiler-or-empty
#   -DSOURCE=this-directory -DSCRATCH=dir-for-the-tarball
if(NOT NPM)
    message("npm was not found; the package is not checked.")
    return()
endif()
# Whatever fails, the project goes.
function(fail text)
    file(REMOVE_RECURSE ${project})
    message(FATAL_ERROR "${text}")
endfunction()
function(run what expectedStatus expectedFile)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${project} RESULT_VARIABLE status
        OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL expectedStatus)
        fail("${what} exited with ${status}, expected ${expectedStatus}:\n${out}${err}")
    endif()
    if(expectedFile)
        file(READ ${SOURCE}/${expectedFile} expected)
        if(NOT "${out}${err}" STREQUAL expected)
            fail("${what} differs from ${expectedFile}:\n${out}${err}")
        endif()
    endif()
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} -DFOLDER=${FOLDER} -DSTAGE=${SCRATCH}/stage -DDESTINATION=${SCRATCH}
    -DNPM=${NPM} -DSTRIP=${STRIP} -P ${PACK_SCRIPT} RESULT_VARIABLE status ERROR_VARIABLE packed
    ERROR_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "Packing ${FOLDER} failed:\n${packed}")
endif()
string(REGEX REPLACE ".*\n" "" tarball "${packed}")

string(RANDOM LENGTH 12 suffix)
set(project /tmp/qdx-package-${suffix})
file(MAKE_DIRECTORY ${project})
configure_file(${SOURCE}/consumer.json ${project}/package.json COPYONLY)
foreach(file loaded-from.cjs consumer.cjs consumer.mjs typed.mts mistakes.mts disposable.mts)
    configure_file(${SOURCE}/${file} ${project}/${file} COPYONLY)
endforeach()

run("npm install" 0 "" ${NPM} install --offline --no-audit --no-fund --loglevel=error ${tarball})
run("node consumer.cjs" 0 consumer.cjs.out ${NODE} consumer.cjs)
run("node consumer.mjs" 0 consumer.mjs.out ${NODE} consumer.mjs)
run("the script runner" 0 runner.out ${project}/node_modules/.bin/qdx -e "App.print(Sample.add(20, 22))")
if(NOT TSC)
    file(REMOVE_RECURSE ${project})
    message("The TypeScript compiler tsc was not found; the declarations are not checked.")
    return()
endif()
run("tsc typed.mts" 0 "" ${TSC} --strict --module nodenext --noEmit typed.mts)
run("tsc mistakes.mts" 2 mistakes.tsc ${TSC} --strict --module nodenext --noEmit mistakes.mts)
run("tsc disposable.mts" 2 disposable.tsc ${TSC} --strict --module nodenext --lib esnext --noEmit disposable.mts)
file(REMOVE_RECURSE ${project})
