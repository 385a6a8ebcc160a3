# CheckDeclarations.cmake - Writes the script namespace's TypeScript declarations and has tsc check them;
# given scripts, tsc --strict must accept the positive one against them and reject each negative one
# with the whole report in EXPECTED/<script>.tsc.
#   -DQDXHOST=program -DTSC=compiler-or-empty -DOUTPUT=file.d.ts
#   [-DSCRIPTS=dir -DPOSITIVE=file -DNEGATIVES=a.ts|b.ts -DEXPECTED=dir]
execute_process(COMMAND ${QDXHOST} --dts ${OUTPUT} RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "qdxhost --dts failed with ${status}:\n${err}")
endif()
if(NOT TSC)
    message("The TypeScript compiler tsc was not found; the declarations are not checked.")
    return()
endif()
execute_process(COMMAND ${TSC} --noEmit --strict ${OUTPUT} RESULT_VARIABLE status OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "tsc rejects ${OUTPUT}:\n${out}${err}")
endif()
if(NOT DEFINED POSITIVE)
    return()
endif()
execute_process(COMMAND ${TSC} --noEmit --strict ${OUTPUT} assert.d.ts ${POSITIVE} WORKING_DIRECTORY ${SCRIPTS}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "tsc rejects ${POSITIVE}:\n${out}${err}")
endif()
string(REPLACE "|" ";" negatives "${NEGATIVES}")
foreach(file ${negatives})
    execute_process(COMMAND ${TSC} --noEmit --strict ${OUTPUT} ${file} WORKING_DIRECTORY ${SCRIPTS}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    file(READ ${EXPECTED}/${file}.tsc expected)
    if(status EQUAL 0 OR NOT out STREQUAL expected)
        message(FATAL_ERROR "tsc should reject ${file} with\n${expected}\nbut says (status ${status}):\n${out}${err}")
    endif()
endforeach()
