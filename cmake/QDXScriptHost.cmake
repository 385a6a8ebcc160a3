# QDXScriptHost.cmake - qdx_add_script_host(NAME <target> MODULES <library>...) adds an executable with
# qdxhost's command line that starts the module trees of the given libraries and no others. Each library
# registers its trees with QDXHOST_MODULE_TREE (ModuleTrees.h). Installed with the package; the project
# builds qdxhost with it.
include(${CMAKE_CURRENT_LIST_DIR}/QDXModuleTreeBinary.cmake)

function(qdx_add_script_host)
    qdx_add_module_tree_binary(qdx_add_script_host EXECUTABLE qdxhost-main
        "the script host: find_package(QDXCommandsInfra CONFIG REQUIRED COMPONENTS ScriptHost), or the project built with QDX_BUILD_HOST."
        host ${ARGN})
endfunction()
