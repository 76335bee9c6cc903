# Cross build for Windows (platform/windows): the image libraries the
# graphics module needs come from the prefix that scripts/windows/build-deps.sh
# fills; zlib from the MinGW sysroot.
set(MV_WIN_DEPS_PREFIX "${PROJECT_SOURCE_DIR}/build/win-deps/prefix" CACHE PATH "Cross-built libpng, libjpeg and libsndfile")

function(mv_mingw_plugin shared vst)
    target_include_directories(${shared} PRIVATE ${MV_WIN_DEPS_PREFIX}/include)
    target_link_libraries(${shared} PRIVATE
        ${MV_WIN_DEPS_PREFIX}/lib/libpng16.a ${MV_WIN_DEPS_PREFIX}/lib/libjpeg.a z)
    # Exactly the three entry points: the framework marks its own (renamed)
    # entry for export too, so its mark is turned into a plain "used".
    target_sources(${vst} PRIVATE ${PROJECT_SOURCE_DIR}/platform/windows/exports.def)
    set_property(SOURCE ${JUCE_MODULES_DIR}/juce_audio_plugin_client/juce_audio_plugin_client_VST2.cpp
        TARGET_DIRECTORY ${vst} APPEND PROPERTY COMPILE_DEFINITIONS "dllexport=used")
    target_link_options(${vst} PRIVATE -s)
endfunction()
