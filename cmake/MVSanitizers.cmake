# Sanitizer builds. MV_SANITIZE instruments the whole build; MV_FUZZING is
# set by the fuzz project (fuzz/CMakeLists.txt), which brings its own flags.
set(MV_SANITIZE "" CACHE STRING "Sanitizers for the whole build, e.g. address,undefined or thread")
option(MV_FUZZING "Built as part of the fuzz project" OFF)

if(MV_SANITIZE)
    add_compile_options(-fsanitize=${MV_SANITIZE} -fno-omit-frame-pointer -g)
    add_link_options(-fsanitize=${MV_SANITIZE})
endif()

# The framework's module sources are a few huge translation units: in a
# sanitizer build they get lighter optimisation and debug info, and no
# undefined-behaviour checks (those are for the project's own code), or one
# alone takes minutes. Address, leak and thread checks stay on everywhere.
# The fuzz build keeps every check on the core module, whose XML parser the
# readers hand their input to.
function(mv_lighten_framework_sources)
    if(NOT MV_SANITIZE AND NOT MV_FUZZING)
        return()
    endif()
    set(options -O1 -g1)
    if(MV_SANITIZE MATCHES "undefined" OR MV_FUZZING)
        list(APPEND options -fno-sanitize=undefined)
    endif()
    file(GLOB sources ${JUCE_MODULES_DIR}/*/*.cpp)
    if(MV_FUZZING)
        list(FILTER sources EXCLUDE REGEX "/juce_core/")
    endif()
    set_property(SOURCE ${sources} TARGET_DIRECTORY ${ARGN} APPEND PROPERTY COMPILE_OPTIONS ${options})
endfunction()
