# CheckDeclarations.cmake - Writes the script namespace's TypeScript declarations and has tsc check them;
# given scripts, tsc --strict must accept the positive one against them and reject each negative one.
#   -DQDXHOST=program -DTSC=compiler-or-empty -DOUTPUT=file.d.ts
#   [-DSCRIPTS=dir -DPOSITIVE=file -DNEGATIVES=a|b (each a file name and a line tsc must report about
#   it, joined by "=")]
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
foreach(negative ${negatives})
    string(REPLACE "=" ";" parts "${negative}")
    list(GET parts 0 file)
    list(GET parts 1 expected)
    execute_process(COMMAND ${TSC} --noEmit --strict ${OUTPUT} ${file} WORKING_DIRECTORY ${SCRIPTS}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(FIND "\n${out}" "\n${expected}\n" at)
    if(status EQUAL 0 OR at EQUAL -1)
        message(FATAL_ERROR "tsc should reject ${file} with\n${expected}\nbut says (status ${status}):\n${out}${err}")
    endif()
endforeach()
