# LayerCheck.cmake - Runs .ci/check-layers on small trees and compares its whole output and status.
# Run as: cmake -DPYTHON=... -DSCRIPT=.../check-layers -DWORK=<scratch folder> -P LayerCheck.cmake

# A tree of two layers, Text below Values, whose includes all point down or sideways.
function(write_clean_tree root)
    file(REMOVE_RECURSE ${root})
    file(WRITE ${root}/.ci/layers "# bottom first\nText: Export.h\nValues\n")
    file(WRITE ${root}/ProtectedInterfaces/Export.h "#pragma once\n")
    file(WRITE ${root}/ProtectedInterfaces/Widen.h "#include \"Export.h\"\n#include <string>\n")
    file(WRITE ${root}/ProtectedInterfaces/Value.h "#include \"Widen.h\"\n")
    file(WRITE ${root}/QDXCommandsInfra.m/src/Text/Widen.cpp "#include \"Widen.h\"\n#include \"Digits.h\"\n")
    file(WRITE ${root}/QDXCommandsInfra.m/src/Text/Digits.h "#pragma once\n")
    file(WRITE ${root}/QDXCommandsInfra.m/src/Values/Value.cpp
        "#include \"Value.h\"\n  #  include \"Text/Digits.h\"\n")
endfunction()

# check(name status expected [file text]...): after appending each text to its file in a clean tree.
function(check name status expected)
    set(root ${WORK}/${name})
    write_clean_tree(${root})
    set(edits ${ARGN})
    while(edits)
        list(POP_FRONT edits file text)
        file(APPEND ${root}/${file} "${text}")
    endwhile()
    execute_process(COMMAND ${PYTHON} ${SCRIPT} ${root} OUTPUT_VARIABLE actual RESULT_VARIABLE actualStatus)
    if(NOT actualStatus STREQUAL status OR NOT actual STREQUAL expected)
        message(SEND_ERROR "${name}: exit ${actualStatus}, expected ${status}; output:\n${actual}\nexpected:\n${expected}")
    endif()
endfunction()

set(summary "(layers bottom first: Text, Values)")
check(clean 0 "check-layers: no upward include in 6 files ${summary}\n")

string(CONCAT expected "ProtectedInterfaces/Widen.h:3: includes Value.h of layer Values, above its own layer Text\n"
    "check-layers: 1 upward includes, 0 other problems ${summary}\n")
check(public-header-upward 1 "${expected}" ProtectedInterfaces/Widen.h "#include <Value.h>\n")

string(CONCAT expected "QDXCommandsInfra.m/src/Text/Widen.cpp:3: includes Values/Value.cpp of layer Values, above its own "
    "layer Text\ncheck-layers: 1 upward includes, 0 other problems ${summary}\n")
check(source-upward-by-folder 1 "${expected}" QDXCommandsInfra.m/src/Text/Widen.cpp "#include \"Values/Value.cpp\"\n")

string(CONCAT expected "ProtectedInterfaces/Loose.h: belongs to no layer; list it in .ci/layers\n"
    "QDXCommandsInfra.m/src/Other/Thing.cpp: its folder Other is not a layer of .ci/layers\n"
    "check-layers: 0 upward includes, 2 other problems ${summary}\n")
check(unplaced-files 1 "${expected}" ProtectedInterfaces/Loose.h "#pragma once\n"
    QDXCommandsInfra.m/src/Other/Thing.cpp "#include \"Value.h\"\n")

string(CONCAT expected "ProtectedInterfaces/detail/Widen.h:1: includes Value.h of layer Values, above its own layer Text\n"
    "check-layers: 1 upward includes, 0 other problems ${summary}\n")
check(detail-header-upward 1 "${expected}" ProtectedInterfaces/detail/Widen.h "#include \"Value.h\"\n")
