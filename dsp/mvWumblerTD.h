#pragma once

#include "mvEffect.h"
#include "mvWumblerChannel.h"

// The eight time-domain channels of the four stereo voices, with each voice's
// on flag and balance. processFrame runs voice 1; processVoice runs any voice
// the same way.
class mvWumblerTD final : public mvEffect
{
public:
    static constexpr int numVoices = 4;
    static constexpr int numChannels = 2 * numVoices;

    mvWumblerTD();
    ~mvWumblerTD() override;
    mvWumblerTD (const mvWumblerTD&) = delete;
    mvWumblerTD& operator= (const mvWumblerTD&) = delete;

    float* processFrame (float* frame, int channelCount) override;

    // Voice index 0..3 on a stereo pair in place: untouched while bypassed,
    // zeroed unless voiceOn is exactly 1, otherwise both channels then the balance.
    float* processVoice (int voiceIndex, float* frame) noexcept;

    // One sample of voice v as the processor runs it: updateDelay (base) on
    // both channels, then processVoice. Between beginRun and endRun, a voice
    // whose channels carry the same modulation state (the usual case: they
    // are built and set alike) steps it once, on the left channel, and the
    // right channel is brought level in endRun. Nothing may touch the
    // channels' modulation in between.
    void beginRun() noexcept;
    void runVoice (int voiceIndex, float* frame, float baseSeconds) noexcept;
    void endRun() noexcept;

    // Left and right channel of a voice (index 0..3).
    mvWumblerChannel* leftChannel (int voiceIndex) const noexcept  { return channels[2 * voiceIndex]; }
    mvWumblerChannel* rightChannel (int voiceIndex) const noexcept { return channels[2 * voiceIndex + 1]; }

    void setVoicePitch1 (float semitones) noexcept { setVoicePitch (0, semitones); }
    void setVoicePitch2 (float semitones) noexcept { setVoicePitch (1, semitones); }
    void setVoicePitch3 (float semitones) noexcept { setVoicePitch (2, semitones); }
    void setVoicePitch4 (float semitones) noexcept { setVoicePitch (3, semitones); }

    // Voice 1 left, voice 1 right, voice 2 left, ... voice 4 right.
    mvWumblerChannel* channels[numChannels] = {};
    // Per voice (index 0..3): balance 0..1 (0.5 centre) and on flag (on only at exactly 1).
    float voiceBalance[numVoices] = { 0.0f, 0.0f, 0.0f, 0.0f };
    float voiceOn[numVoices] = { 1.0f, 0.0f, 0.0f, 0.0f };

private:
    bool sharedModulation[numVoices] = { false, false, false, false };

    // The voice's switch, zeroing and balance around runChannels, which
    // turns frame's two samples into the channels' output.
    template <typename RunChannels>
    void mixVoice (int voiceIndex, float* frame, RunChannels&& runChannels) noexcept;

    void setVoicePitch (int voiceIndex, float semitones) noexcept;
    void release() noexcept;
};
