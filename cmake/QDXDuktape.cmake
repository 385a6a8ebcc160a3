# QDXDuktape.cmake - Finds the Duktape engine (duktape.h and libduktape, Debian package duktape-dev) as the
# imported target Duktape::Duktape; QDX_DUKTAPE_FOUND tells whether it was found. The project and the
# installed package both use it, so a host built from the package links the same engine.
find_path(QDX_DUKTAPE_INCLUDE_DIR duktape.h)
find_library(QDX_DUKTAPE_LIBRARY duktape)
if(QDX_DUKTAPE_INCLUDE_DIR AND QDX_DUKTAPE_LIBRARY)
    set(QDX_DUKTAPE_FOUND ON)
    if(NOT TARGET Duktape::Duktape)
        add_library(Duktape::Duktape UNKNOWN IMPORTED)
        set_target_properties(Duktape::Duktape PROPERTIES
            IMPORTED_LOCATION ${QDX_DUKTAPE_LIBRARY}
            INTERFACE_INCLUDE_DIRECTORIES ${QDX_DUKTAPE_INCLUDE_DIR})
    endif()
else()
    set(QDX_DUKTAPE_FOUND OFF)
endif()
