#pragma once

#include <array>
#include <atomic>
#include <juce_core/juce_core.h>

#include "mvParameters.h"

// One of the processor's 128 program slots. Values are shared between host
// threads and the message thread (relaxed atomics); the texts are guarded by
// the processor's text lock. A copy is a snapshot: the state formats read and
// write copies, and only the copying itself touches a live slot.
class mvProgram
{
public:
    mvProgram() { for (auto& v : values) v.store (0.0f, std::memory_order_relaxed); }
    mvProgram (const mvProgram& other) { *this = other; }
    mvProgram& operator= (const mvProgram& other);

    float getValue (int index) const noexcept { return values[(size_t) index].load (std::memory_order_relaxed); }
    void setValue (int index, float v) noexcept { values[(size_t) index].store (v, std::memory_order_relaxed); }

    std::array<std::atomic<float>, mvNumParameters> values;
    juce::String ProgramName { "Disabled" };
    juce::String LibPath;
    juce::String PresetName { "Default" };
    juce::String Category;
    juce::String SubCategory;
    juce::String Description;
};

// The texts of a slot, in declared order; the bank writes them in this order.
constexpr int mvProgramNumTexts = 6;
inline constexpr std::array<juce::String mvProgram::*, mvProgramNumTexts> mvProgramTexts {
    &mvProgram::ProgramName, &mvProgram::LibPath, &mvProgram::PresetName,
    &mvProgram::Category, &mvProgram::SubCategory, &mvProgram::Description
};

// Values and texts of a slot together: what a bank keeps per program.
constexpr int mvProgramNumFields = mvNumParameters + mvProgramNumTexts;

inline mvProgram& mvProgram::operator= (const mvProgram& other)
{
    for (int k = 0; k < mvNumParameters; ++k)
        setValue (k, other.getValue (k));
    for (auto text : mvProgramTexts)
        this->*text = other.*text;
    return *this;
}
