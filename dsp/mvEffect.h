#pragma once

#include <atomic>

// The process-wide sample rate in Hz, shared by every instance. Written only by
// the processor's prepare call, read by the units whenever they compute.
extern std::atomic<float> sampleRate;

inline float currentSampleRate() noexcept { return sampleRate.load (std::memory_order_relaxed); }

// Base of every signal unit: one float sample or one stereo pair per call.
class mvEffect
{
public:
    mvEffect() = default;
    virtual ~mvEffect() = default;

    // Processes the pair in place; channelCount is passed by the processor (2) and read by no unit.
    virtual float* processFrame (float* frame, int channelCount) { (void) channelCount; return frame; }
    virtual float process (float sample) { return sample; }

    bool bypassed = false;
};
