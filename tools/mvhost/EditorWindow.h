#pragma once

#include <string>

#include "VstHost.h"

namespace mvhost
{
    // Opens the effect's editor in a real top-level window, runs the host's
    // idle loop for the given time and saves what the window shows as PNG.
    // Throws std::runtime_error (no display, no editor, capture failed).
    struct EditorResult
    {
        int width = 0;
        int height = 0;
    };

    EditorResult openEditorAndCapture (Effect& effect, double seconds, const std::string& pngPath);
}
