# QDXInstall.cmake - Installs the library, its public headers, the script host when it is built, and a CMake
# package for find_package.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(QDX_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/QDXCommandsInfra")

install(TARGETS QDXCommandsInfra EXPORT QDXCommandsInfraTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/QDXCommandsInfra)
install(EXPORT QDXCommandsInfraTargets NAMESPACE QDX:: FILE QDXCommandsInfraTargets.cmake
    DESTINATION ${QDX_INSTALL_CMAKEDIR})
if(TARGET qdxhost-core)
    include(cmake/QDXScriptHostInstall.cmake)
endif()
include(cmake/QDXNodeAddonInstall.cmake)

configure_package_config_file(cmake/QDXCommandsInfraConfig.cmake.in
    ${PROJECT_BINARY_DIR}/QDXCommandsInfraConfig.cmake INSTALL_DESTINATION ${QDX_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/QDXCommandsInfraConfigVersion.cmake
    COMPATIBILITY ${QDX_PACKAGE_COMPATIBILITY})
install(FILES ${PROJECT_BINARY_DIR}/QDXCommandsInfraConfig.cmake
    ${PROJECT_BINARY_DIR}/QDXCommandsInfraConfigVersion.cmake DESTINATION ${QDX_INSTALL_CMAKEDIR})
