# QDXModuleTreeBinary.cmake - What qdx_add_script_host and qdx_add_node_addon share: a binary of a prebuilt
# main library and the module libraries, each linked whole, so that the trees it registers with
# QDXHOST_MODULE_TREE are kept although nothing else refers to them.
#
# qdx_add_module_tree_binary(<caller> <EXECUTABLE|MODULE> <main> <what main is> <name variable> <caller's ARGN>)
# takes the caller's NAME <target> MODULES <library>... and sets <name variable> to the target made.
function(qdx_add_module_tree_binary caller kind main mainDescription nameVariable)
    cmake_parse_arguments(PARSE_ARGV 5 binary "" "NAME" "MODULES")
    if(NOT binary_NAME)
        message(FATAL_ERROR "${caller} needs NAME <target>.")
    endif()
    if(binary_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "${caller} does not know ${binary_UNPARSED_ARGUMENTS}.")
    endif()
    if(NOT TARGET QDX::${main} AND NOT TARGET ${main})
        message(FATAL_ERROR "${caller} needs ${mainDescription}")
    endif()
    if(kind STREQUAL "EXECUTABLE")
        add_executable(${binary_NAME})
    else()
        add_library(${binary_NAME} MODULE)
    endif()
    # Every object comes from the main library, which names no language of its own.
    set_target_properties(${binary_NAME} PROPERTIES LINKER_LANGUAGE CXX)
    target_link_libraries(${binary_NAME} PRIVATE QDX::${main})
    foreach(module IN LISTS binary_MODULES)
        target_link_libraries(${binary_NAME} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${module}>")
        if(kind STREQUAL "MODULE" AND TARGET ${module})
            qdx_make_position_independent(${module})
        endif()
    endforeach()
    # Inside the project, its binaries carry the project's warnings and sanitizers.
    if(COMMAND qdx_target_options)
        qdx_target_options(${binary_NAME})
    endif()
    set(${nameVariable} ${binary_NAME} PARENT_SCOPE)
endfunction()

# A library linked into a shared object must be position independent; the user's own are made so.
function(qdx_make_position_independent library)
    get_target_property(imported ${library} IMPORTED)
    get_target_property(aliased ${library} ALIASED_TARGET)
    if(aliased)
        set(library ${aliased})
    endif()
    if(NOT imported)
        set_property(TARGET ${library} PROPERTY POSITION_INDEPENDENT_CODE ON)
    endif()
endfunction()
