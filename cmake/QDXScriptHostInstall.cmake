# QDXScriptHostInstall.cmake - The script host's libraries as the package provides them: named QDX::<target>
# in the build tree as after installing, installed, and exported to QDXScriptHostTargets.cmake.

# The one list of the host's libraries; qdxhost-main holds main and names the others it links.
set(QDX_SCRIPT_HOST_LIBRARIES qdxhost-main qdxhost-core QDXScriptBindingCore QDXExampleHostKit)
# What a feature library includes to register its module trees, and what the source of each host includes.
set(QDX_SCRIPT_HOST_HEADERS ${PROJECT_SOURCE_DIR}/tools/bindingcore/src/ModuleTrees.h
    ${PROJECT_SOURCE_DIR}/tools/qdxhost/src/HostProgram.h)

set(QDX_SCRIPT_HOST_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/qdxhost)
foreach(library IN LISTS QDX_SCRIPT_HOST_LIBRARIES)
    add_library(QDX::${library} ALIAS ${library})
endforeach()
install(TARGETS ${QDX_SCRIPT_HOST_LIBRARIES} EXPORT QDXScriptHostTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    OBJECTS DESTINATION ${CMAKE_INSTALL_LIBDIR}/qdxhost
    INCLUDES DESTINATION ${QDX_SCRIPT_HOST_INCLUDEDIR})
install(FILES ${QDX_SCRIPT_HOST_HEADERS} DESTINATION ${QDX_SCRIPT_HOST_INCLUDEDIR})
install(EXPORT QDXScriptHostTargets NAMESPACE QDX:: FILE QDXScriptHostTargets.cmake
    DESTINATION ${QDX_INSTALL_CMAKEDIR})
install(FILES cmake/QDXDuktape.cmake cmake/QDXModuleTreeBinary.cmake cmake/QDXScriptHost.cmake
    DESTINATION ${QDX_INSTALL_CMAKEDIR})

# The host on SpiderMonkey, where it is built: its own export set, which links the engine found where the
# package is used.
if(TARGET qdxsm-core)
    install(TARGETS qdxsm-main qdxsm-core EXPORT QDXSpiderMonkeyHostTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        OBJECTS DESTINATION ${CMAKE_INSTALL_LIBDIR}/qdxsm)
    install(EXPORT QDXSpiderMonkeyHostTargets NAMESPACE QDX:: FILE QDXSpiderMonkeyHostTargets.cmake
        DESTINATION ${QDX_INSTALL_CMAKEDIR})
    install(FILES cmake/QDXSpiderMonkey.cmake DESTINATION ${QDX_INSTALL_CMAKEDIR})
endif()
