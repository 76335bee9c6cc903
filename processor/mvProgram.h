#pragma once

#include <array>
#include <atomic>
#include <juce_core/juce_core.h>

#include "mvParameters.h"

// One of the processor's 128 program slots. Values are shared between host
// threads and the message thread (relaxed atomics); the texts are guarded by
// the processor's text lock.
class mvProgram
{
public:
    mvProgram() { for (auto& v : values) v.store (0.0f, std::memory_order_relaxed); }

    float getValue (int index) const noexcept { return values[(size_t) index].load (std::memory_order_relaxed); }
    void setValue (int index, float v) noexcept { values[(size_t) index].store (v, std::memory_order_relaxed); }

    std::array<std::atomic<float>, mvNumParameters> values;
    juce::String ProgramName { "Disabled" };
    juce::String LibPath;
    juce::String PresetName { "Default" };
    juce::String Category;
    juce::String SubCategory;
    juce::String Description;

    JUCE_DECLARE_NON_COPYABLE (mvProgram)
};
