# QDXScriptHost.cmake - qdx_add_script_host(NAME <target> [ENGINE duktape|spidermonkey] MODULES <library>...
# [HOST_MODULES <module>...]) adds an executable with qdxhost's command line on the given engine (Duktape by
# default: qdxhost; or SpiderMonkey: qdxsm) that starts the module trees of the given libraries and no
# others, and calls itself <target>. Each library registers its trees with QDXHOST_MODULE_TREE
# (ModuleTrees.h); the host warns about one that registers none. HOST_MODULES adds namespaces of the host
# kit: View (the headless view) and AppDefaults (App's defaults and colours, App.Color and the colour
# script); App.expectFailure, App.expectResult, App.print, App.help and App.dump are always there.
# Installed with the package; the project builds its hosts with it.
include(${CMAKE_CURRENT_LIST_DIR}/QDXModuleTreeBinary.cmake)

function(qdx_add_script_host)
    cmake_parse_arguments(PARSE_ARGV 0 script "" "NAME;ENGINE" "MODULES;HOST_MODULES")
    if(NOT script_ENGINE OR script_ENGINE STREQUAL "duktape")
        set(main qdxhost-main)
        set(mainDescription "the script host on Duktape: find_package(QDXCommandsInfra CONFIG REQUIRED COMPONENTS ScriptHost), or the project built with QDX_BUILD_HOST.")
    elseif(script_ENGINE STREQUAL "spidermonkey")
        set(main qdxsm-main)
        set(mainDescription "the script host on SpiderMonkey: find_package(QDXCommandsInfra CONFIG REQUIRED COMPONENTS SpiderMonkeyHost), or the project built where SpiderMonkey 102 is found.")
    else()
        message(FATAL_ERROR "qdx_add_script_host knows the engines duktape and spidermonkey, not ${script_ENGINE}.")
    endif()
    set(view false)
    set(defaults false)
    foreach(hostModule IN LISTS script_HOST_MODULES)
        if(hostModule STREQUAL "View")
            set(view true)
        elseif(hostModule STREQUAL "AppDefaults")
            set(defaults true)
        else()
            message(FATAL_ERROR "qdx_add_script_host: HOST_MODULES takes View and AppDefaults, not ${hostModule}.")
        endif()
    endforeach()
    qdx_add_module_tree_binary(qdx_add_script_host EXECUTABLE ${main} "${mainDescription}" host
        NAME ${script_NAME} MODULES ${script_MODULES} ${script_UNPARSED_ARGUMENTS})

    # The libraries built here learn their name, so that the host can tell one that registers no tree.
    set(libraries "")
    foreach(module IN LISTS script_MODULES)
        if(NOT TARGET ${module})
            continue()
        endif()
        get_target_property(aliased ${module} ALIASED_TARGET)
        if(aliased)
            set(module ${aliased})
        endif()
        get_target_property(imported ${module} IMPORTED)
        get_target_property(type ${module} TYPE)
        if(imported OR type STREQUAL "INTERFACE_LIBRARY")
            continue()
        endif()
        set(definition "QDXHOST_MODULE_LIBRARY=\"${module}\"")
        get_target_property(definitions ${module} COMPILE_DEFINITIONS)
        if(NOT definition IN_LIST definitions)
            target_compile_definitions(${module} PRIVATE ${definition})
        endif()
        string(APPEND libraries "\"${module}\", ")
    endforeach()

    set(source ${CMAKE_CURRENT_BINARY_DIR}/${host}-program.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT [=[
// @host@-program.cpp - Written by qdx_add_script_host: what the host @host@ is.
#include "HostProgram.h"

namespace
{
const char* const linkedLibraries[] = {@libraries@nullptr};
} // namespace

const QDXHost::HostProgram QDXHost::HostProgram::This = {"@host@", @view@, @defaults@, linkedLibraries};
]=] @ONLY)
    target_sources(${host} PRIVATE ${source})
endfunction()
