# The library's exports come from platform/vst2: the framework's entry is
# renamed and wrapped, and "main" is bound to the wrapped one.
function(mv_vst_entry_points target)
    set(vst2 ${PROJECT_SOURCE_DIR}/platform/vst2)
    target_sources(${target} PRIVATE ${vst2}/mvVstEntry.cpp)
    set_source_files_properties(${vst2}/mvVstEntry.cpp
        TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS "${MV_WARNINGS}")
    set_source_files_properties(${JUCE_MODULES_DIR}/juce_audio_plugin_client/juce_audio_plugin_client_VST2.cpp
        TARGET_DIRECTORY ${target} PROPERTIES COMPILE_DEFINITIONS "VSTPluginMain=mvFrameworkVSTPluginMain")
    target_include_directories(${target} PRIVATE ${vst2})
    if(NOT WIN32)
        target_link_options(${target} PRIVATE "LINKER:--defsym=main=mvLegacyMain"
            "LINKER:--version-script=${vst2}/exports.map")
    endif()
    set_target_properties(${target} PROPERTIES PREFIX "")
endfunction()
