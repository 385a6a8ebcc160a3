# QDXNodeAddon.cmake - qdx_add_node_addon(NAME name [MODULES libraries...]): a Node-API addon name.node
# that starts the module trees the libraries register with QDXHOST_MODULE_TREE, beside the host's own.
# The addon is written into its own folder together with the JavaScript entry, so that the folder is a
# package that `require` loads.

function(qdx_add_node_addon)
    cmake_parse_arguments(PARSE_ARGV 0 addon "" "NAME" "MODULES")
    if(NOT addon_NAME)
        message(FATAL_ERROR "qdx_add_node_addon needs NAME <target>.")
    endif()
    if(addon_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "qdx_add_node_addon does not know ${addon_UNPARSED_ARGUMENTS}.")
    endif()
    add_library(${addon_NAME} MODULE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/src/Addon.cpp)
    set_target_properties(${addon_NAME} PROPERTIES PREFIX "" SUFFIX ".node" OUTPUT_NAME qdx
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${addon_NAME}
        CXX_VISIBILITY_PRESET hidden)
    target_link_libraries(${addon_NAME} PRIVATE QDXNodeAdapter)
    foreach(library IN LISTS addon_MODULES)
        target_link_libraries(${addon_NAME} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
    endforeach()
    qdx_target_options(${addon_NAME})
    foreach(file index.js addon.js diagnostics.js qdxnode.js package.json)
        configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${file} ${CMAKE_CURRENT_BINARY_DIR}/${addon_NAME}/${file}
            COPYONLY)
    endforeach()
endfunction()
