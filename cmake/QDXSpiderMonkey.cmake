# QDXSpiderMonkey.cmake - Finds the SpiderMonkey 102 engine (jsapi.h and libmozjs-102, Debian package
# libmozjs-102-dev) as the imported target SpiderMonkey::SpiderMonkey; QDX_SPIDERMONKEY_FOUND tells whether
# it was found. A search that failed is repeated at the next configure, so an engine installed later is used.
find_path(QDX_SPIDERMONKEY_INCLUDE_DIR jsapi.h PATH_SUFFIXES mozjs-102)
find_library(QDX_SPIDERMONKEY_LIBRARY mozjs-102)
if(QDX_SPIDERMONKEY_INCLUDE_DIR AND QDX_SPIDERMONKEY_LIBRARY)
    set(QDX_SPIDERMONKEY_FOUND ON)
    if(NOT TARGET SpiderMonkey::SpiderMonkey)
        add_library(SpiderMonkey::SpiderMonkey UNKNOWN IMPORTED)
        # A system include directory: the engine's headers are not held to the project's warnings.
        set_target_properties(SpiderMonkey::SpiderMonkey PROPERTIES
            IMPORTED_LOCATION ${QDX_SPIDERMONKEY_LIBRARY}
            INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${QDX_SPIDERMONKEY_INCLUDE_DIR}
            INTERFACE_INCLUDE_DIRECTORIES ${QDX_SPIDERMONKEY_INCLUDE_DIR})
    endif()
else()
    set(QDX_SPIDERMONKEY_FOUND OFF)
endif()
