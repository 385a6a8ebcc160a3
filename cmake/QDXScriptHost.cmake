# QDXScriptHost.cmake - qdx_add_script_host(NAME <target> [ENGINE duktape|spidermonkey] MODULES <library>...)
# adds an executable with qdxhost's command line on the given engine (Duktape by default: qdxhost; or
# SpiderMonkey: qdxsm) that starts the module trees of the given libraries and no others. Each library
# registers its trees with QDXHOST_MODULE_TREE (ModuleTrees.h). Installed with the package; the project
# builds its hosts with it.
include(${CMAKE_CURRENT_LIST_DIR}/QDXModuleTreeBinary.cmake)

function(qdx_add_script_host)
    cmake_parse_arguments(PARSE_ARGV 0 script "" "ENGINE" "")
    if(NOT script_ENGINE OR script_ENGINE STREQUAL "duktape")
        set(main qdxhost-main)
        set(mainDescription "the script host on Duktape: find_package(QDXCommandsInfra CONFIG REQUIRED COMPONENTS ScriptHost), or the project built with QDX_BUILD_HOST.")
    elseif(script_ENGINE STREQUAL "spidermonkey")
        set(main qdxsm-main)
        set(mainDescription "the script host on SpiderMonkey: find_package(QDXCommandsInfra CONFIG REQUIRED COMPONENTS SpiderMonkeyHost), or the project built where SpiderMonkey 102 is found.")
    else()
        message(FATAL_ERROR "qdx_add_script_host knows the engines duktape and spidermonkey, not ${script_ENGINE}.")
    endif()
    qdx_add_module_tree_binary(qdx_add_script_host EXECUTABLE ${main} "${mainDescription}" host
        ${script_UNPARSED_ARGUMENTS})
endfunction()
