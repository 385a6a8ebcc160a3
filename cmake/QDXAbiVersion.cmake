# QDXAbiVersion.cmake - The library's ABI version, from which its SOVERSION and the package's version rule
# both follow. Feature libraries compile in the layouts that the public headers' inline code reads
# (ARCHITECTURE.md, "What a feature library is rebuilt for"): in 0.x any minor version may change them, so
# the ABI is MAJOR.MINOR and find_package accepts the same minor version only; from 1.0 on it is MAJOR.
if(PROJECT_VERSION_MAJOR EQUAL 0)
    set(QDX_ABI_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
    set(QDX_PACKAGE_COMPATIBILITY SameMinorVersion)
else()
    set(QDX_ABI_VERSION ${PROJECT_VERSION_MAJOR})
    set(QDX_PACKAGE_COMPATIBILITY SameMajorVersion)
endif()
