# QDXNodeAddon.cmake - qdx_add_node_addon(NAME <target> MODULES <library>...) adds a Node-API addon that
# starts the module trees of the given libraries, registered with QDXHOST_MODULE_TREE (ModuleTrees.h).
# The addon, qdx.node, is written into a folder of its own, <target>/, together with the JavaScript entry,
# so that the folder is a package that `require` loads. Installed with the package; the project builds
# qdx.node with it.
include(${CMAKE_CURRENT_LIST_DIR}/QDXModuleTreeBinary.cmake)

function(qdx_add_node_addon)
    qdx_add_module_tree_binary(qdx_add_node_addon MODULE qdx-node-main
        "the Node addon: find_package(QDXCommandsInfra CONFIG REQUIRED COMPONENTS NodeAddon), or the project built with QDX_BUILD_NODE."
        addon ${ARGN})
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${addon})
    set_target_properties(${addon} PROPERTIES PREFIX "" SUFFIX ".node" OUTPUT_NAME qdx
        LIBRARY_OUTPUT_DIRECTORY ${folder})
    # The entry files travel with the main library, from the source tree or from the installed package.
    get_target_property(files QDX::qdx-node-main QDX_NODE_FILES)
    get_target_property(filesDirectory QDX::qdx-node-main QDX_NODE_FILES_DIR)
    foreach(file IN LISTS files)
        configure_file(${filesDirectory}/${file} ${folder}/${file} COPYONLY)
    endforeach()
endfunction()
