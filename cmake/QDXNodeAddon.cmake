# QDXNodeAddon.cmake - qdx_add_node_addon(NAME <target> [PACKAGE <npm name>] [VERSION <version>]
# [DESCRIPTION <text>] MODULES <library>...) adds a Node-API addon that starts the module trees of the given
# libraries, registered with QDXHOST_MODULE_TREE (ModuleTrees.h).
# The addon, qdx.node, is written into a folder of its own, <target>/, that is an npm package: the
# JavaScript entries (CommonJS and ES module), the declarations index.d.ts, package.json (named PACKAGE,
# or <target>; the version and description of the calling project unless given) and the library's shared
# object beside qdx.node, which finds it through $ORIGIN, so that the folder stands alone. The target
# <target>-pack writes the tarball of `npm pack` with the binaries stripped. Installed with the package;
# the project builds qdx.node with it.
include(${CMAKE_CURRENT_LIST_DIR}/QDXModuleTreeBinary.cmake)

function(qdx_add_node_addon)
    cmake_parse_arguments(PARSE_ARGV 0 package "" "PACKAGE;VERSION;DESCRIPTION" "")
    qdx_add_module_tree_binary(qdx_add_node_addon MODULE qdx-node-main
        "the Node addon: find_package(QDXCommandsInfra CONFIG REQUIRED COMPONENTS NodeAddon), or the project built with QDX_BUILD_NODE."
        addon ${package_UNPARSED_ARGUMENTS})
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${addon})
    set_target_properties(${addon} PROPERTIES PREFIX "" SUFFIX ".node" OUTPUT_NAME qdx
        LIBRARY_OUTPUT_DIRECTORY ${folder} BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN")
    # The entry files travel with the main library, from the source tree or from the installed package.
    get_target_property(files QDX::qdx-node-main QDX_NODE_FILES)
    get_target_property(filesDirectory QDX::qdx-node-main QDX_NODE_FILES_DIR)
    foreach(file IN LISTS files)
        configure_file(${filesDirectory}/${file} ${folder}/${file} COPYONLY)
    endforeach()
    list(APPEND files qdx.node index.mjs index.d.ts)

    # A shared library goes beside the addon under the name the addon asks for.
    get_target_property(libraryType QDX::CommandsInfra TYPE)
    if(libraryType STREQUAL "SHARED_LIBRARY")
        if(WIN32)
            set(libraryName $<TARGET_FILE_NAME:QDX::CommandsInfra>)
        else()
            set(libraryName $<TARGET_SONAME_FILE_NAME:QDX::CommandsInfra>)
        endif()
        list(APPEND files ${libraryName})
        add_custom_command(TARGET ${addon} POST_BUILD
            COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:QDX::CommandsInfra> ${folder}/${libraryName}
            VERBATIM)
    endif()

    # The declarations and the ES module entry name what the linked trees define, so the addon writes them.
    find_program(QDX_NODE_EXECUTABLE node)
    qdx_node_run_environment(environment)
    add_custom_command(TARGET ${addon} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E env --unset=QDX_NODE_ADDON ${environment} ${QDX_NODE_EXECUTABLE}
            ${filesDirectory}/write-entries.js ${folder}
        VERBATIM)

    # package.json, named after the target unless PACKAGE names it.
    if(NOT package_PACKAGE)
        set(package_PACKAGE ${addon})
    endif()
    if(NOT package_VERSION)
        set(package_VERSION ${PROJECT_VERSION})
    endif()
    if(NOT package_VERSION)
        set(package_VERSION 0.0.0)
    endif()
    if(NOT DEFINED package_DESCRIPTION)
        set(package_DESCRIPTION "${PROJECT_DESCRIPTION}")
    endif()
    string(REGEX REPLACE "^@[^/]*/" "" QDX_PACKAGE_BIN ${package_PACKAGE})
    set(QDX_PACKAGE_NAME ${package_PACKAGE})
    set(QDX_PACKAGE_VERSION ${package_VERSION})
    string(REPLACE "\\" "\\\\" QDX_PACKAGE_DESCRIPTION "${package_DESCRIPTION}")
    string(REPLACE "\"" "\\\"" QDX_PACKAGE_DESCRIPTION "${QDX_PACKAGE_DESCRIPTION}")
    list(TRANSFORM files PREPEND "\"")
    list(TRANSFORM files APPEND "\"")
    list(JOIN files ", " QDX_PACKAGE_FILES)
    qdx_node_platform(QDX_PACKAGE_PLATFORM)
    configure_file(${filesDirectory}/package.json.in ${CMAKE_CURRENT_BINARY_DIR}/${addon}-package.json.in @ONLY)
    file(GENERATE OUTPUT ${folder}/package.json INPUT ${CMAKE_CURRENT_BINARY_DIR}/${addon}-package.json.in)

    find_program(QDX_NPM_EXECUTABLE npm)
    add_custom_target(${addon}-pack
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DSTAGE=${CMAKE_CURRENT_BINARY_DIR}/${addon}-stage
            -DDESTINATION=${CMAKE_CURRENT_BINARY_DIR} -DNPM=${QDX_NPM_EXECUTABLE} -DSTRIP=${CMAKE_STRIP}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/QDXNodePack.cmake
        DEPENDS ${addon} VERBATIM)
endfunction()

# What Node needs in its environment to load an addon of this build: with the sanitizers, their runtime
# preloaded (Node itself is not instrumented), and no report of Node's own allocations it never frees.
function(qdx_node_run_environment variable)
    set(environment)
    if(QDX_SANITIZE)
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            set(runtimeName libasan.so)
        else()
            set(runtimeName libclang_rt.asan-x86_64.so)
        endif()
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtimeName}
            OUTPUT_VARIABLE runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
        set(environment "LD_PRELOAD=${runtime}" "ASAN_OPTIONS=detect_leaks=0:halt_on_error=1:abort_on_error=1")
    endif()
    set(${variable} "${environment}" PARENT_SCOPE)
endfunction()

# The "os" and "cpu" fields for the platform the addon is built for, so that npm refuses it elsewhere.
function(qdx_node_platform variable)
    set(systems Linux linux Windows win32 Darwin darwin)
    set(processors x86_64 x64 AMD64 x64 aarch64 arm64 ARM64 arm64)
    list(FIND systems "${CMAKE_SYSTEM_NAME}" system)
    list(FIND processors "${CMAKE_SYSTEM_PROCESSOR}" processor)
    set(fields "")
    if(system GREATER_EQUAL 0 AND processor GREATER_EQUAL 0)
        math(EXPR system "${system} + 1")
        math(EXPR processor "${processor} + 1")
        list(GET systems ${system} os)
        list(GET processors ${processor} cpu)
        set(fields ",\n  \"os\": [\n    \"${os}\"\n  ],\n  \"cpu\": [\n    \"${cpu}\"\n  ]")
    endif()
    set(${variable} "${fields}" PARENT_SCOPE)
endfunction()
