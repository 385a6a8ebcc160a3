# QDXNodeAddonInstall.cmake - The Node addon's libraries and entry files as the package provides them,
# exported to QDXNodeAddonTargets.cmake. They build on the binding core that the script host installs.
if(NOT TARGET qdx-node-main OR NOT TARGET qdxhost-core)
    return()
endif()

install(TARGETS QDXNodeAdapter qdx-node-main EXPORT QDXNodeAddonTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    OBJECTS DESTINATION ${CMAKE_INSTALL_LIBDIR}/qdxnode)
install(EXPORT QDXNodeAddonTargets NAMESPACE QDX:: FILE QDXNodeAddonTargets.cmake
    DESTINATION ${QDX_INSTALL_CMAKEDIR})
get_target_property(files qdx-node-main QDX_NODE_FILES)
get_target_property(tools qdx-node-main QDX_NODE_TOOLS)
list(APPEND files ${tools})
get_target_property(filesDirectory qdx-node-main QDX_NODE_FILES_DIR)
list(TRANSFORM files PREPEND ${filesDirectory}/)
install(FILES ${files} DESTINATION ${QDX_INSTALL_CMAKEDIR}/node)
install(FILES cmake/QDXNodeAddon.cmake cmake/QDXNodePack.cmake DESTINATION ${QDX_INSTALL_CMAKEDIR})
