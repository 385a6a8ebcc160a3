# CheckDeclarations.cmake - Writes the script namespace's TypeScript declarations and has tsc check them.
#   -DQDXHOST=program -DTSC=compiler-or-empty -DOUTPUT=file.d.ts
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
