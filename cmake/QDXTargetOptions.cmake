# QDXTargetOptions.cmake - Warning and sanitizer flags shared by every target of the project.

function(qdx_target_options target)
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
            -Wold-style-cast -Wnon-virtual-dtor)
        if(QDX_WARNINGS_AS_ERRORS)
            target_compile_options(${target} PRIVATE -Werror)
        endif()
    elseif(MSVC)
        target_compile_options(${target} PRIVATE /W4 /permissive-)
        if(QDX_WARNINGS_AS_ERRORS)
            target_compile_options(${target} PRIVATE /WX)
        endif()
    endif()
    # Calls into shared libraries jump through the GOT instead of a PLT stub: a script call crosses into
    # the library, the engine and the C library some twenty times, and the stubs would crowd the
    # instruction cache. Their symbols are then bound at load time.
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT WIN32 AND NOT APPLE)
        target_compile_options(${target} PRIVATE -fno-plt)
    endif()
    # The fuzzers instrument the library, so whatever links it carries the sanitizer runtimes too.
    if(QDX_SANITIZE OR QDX_BUILD_FUZZERS)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all
            -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
    if(QDX_THREAD_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=thread -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=thread)
    endif()
endfunction()
