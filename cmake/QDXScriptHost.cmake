# QDXScriptHost.cmake - qdx_add_script_host(NAME <target> MODULES <library>...) adds an executable with
# qdxhost's command line that starts the module trees of the given libraries and no others. Each library
# registers its trees with QDXHOST_MODULE_TREE (ModuleTrees.h) and is linked whole, so the registration
# is kept although nothing else refers to it. Installed with the package; the project builds qdxhost with it.
function(qdx_add_script_host)
    cmake_parse_arguments(PARSE_ARGV 0 host "" "NAME" "MODULES")
    if(NOT host_NAME)
        message(FATAL_ERROR "qdx_add_script_host needs NAME <target>.")
    endif()
    if(host_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "qdx_add_script_host does not know ${host_UNPARSED_ARGUMENTS}.")
    endif()
    if(NOT TARGET QDX::qdxhost-main AND NOT TARGET qdxhost-main)
        message(FATAL_ERROR "qdx_add_script_host needs the script host: find_package(QDXCommandsInfra CONFIG "
            "REQUIRED COMPONENTS ScriptHost), or the project built with QDX_BUILD_HOST.")
    endif()
    add_executable(${host_NAME})
    # Every source comes from the host's main object library, which names no language of its own.
    set_target_properties(${host_NAME} PROPERTIES LINKER_LANGUAGE CXX)
    target_link_libraries(${host_NAME} PRIVATE QDX::qdxhost-main)
    foreach(module IN LISTS host_MODULES)
        target_link_libraries(${host_NAME} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${module}>")
    endforeach()
endfunction()
