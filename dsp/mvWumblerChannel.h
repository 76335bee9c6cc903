#pragma once

#include "mvDelay4p.h"
#include "mvEffect.h"
#include "mvEnvFollower.h"
#include "mvLFO.h"
#include "mvLFO_Random.h"
#include "mvPitchShift.h"
#include "mvShelf.h"

// Time-domain chain of one side of one voice: pitch shifter, modulated
// fractional delay, two-band shelf and random amplitude variation.
class mvWumblerChannel final : public mvEffect
{
public:
    mvWumblerChannel();
    ~mvWumblerChannel() override;
    mvWumblerChannel (const mvWumblerChannel&) = delete;
    mvWumblerChannel& operator= (const mvWumblerChannel&) = delete;

    float process (float x) override;

    // process() in two halves: advanceModulation() steps the pitch shifter's
    // crossfade and ramps and the amplitude variation (no audio involved);
    // render() runs the audio through taps, delay and shelf with them.
    struct Modulation
    {
        mvPitchShift::Crossfade pitch;
        float ampGain;
    };
    Modulation advanceModulation() noexcept;
    float render (float x, const Modulation& m) noexcept;

    // True when every value the modulation (updateDelay and
    // advanceModulation) reads is bit for bit the same in both channels, so
    // one channel's results serve the other.
    bool modulationMatches (const mvWumblerChannel& other) const noexcept;
    // Copies the modulation state that advances with each sample.
    void takeModulationFrom (const mvWumblerChannel& other) noexcept;

    // Sets the voice delay from the base delay in seconds plus LFO and random
    // variation; called once per sample before process, whatever the switches.
    void updateDelay (float baseSeconds) noexcept;

    mvDelay4p* delay = nullptr;
    mvLFO* lfo = nullptr;
    mvLFO_Random* delayRandom = nullptr;
    mvLFO_Random* ampRandom = nullptr;
    mvEnvFollower* delaySmoother = nullptr;
    mvEnvFollower* ampSmoother = nullptr;
    mvShelf* shelf = nullptr;
    mvPitchShift* pitchShift = nullptr;
    float lfoDepth = 0.0f;
    float randomDelayAmount = 0.0f;
    float ampVarAmount = 0.0f;
    bool lfoOn = true;
    bool randomDelayOn = false;
    bool ampVarOn = false;
    bool eqOn = false;
    bool pitchOn = false;

private:
    void release() noexcept;
};

inline float mvWumblerChannel::process (float x)
{
    if (bypassed)
        return x;
    const Modulation m = advanceModulation();
    return render (x, m);
}

inline mvWumblerChannel::Modulation mvWumblerChannel::advanceModulation() noexcept
{
    Modulation m { { 0.0f, 0.0f, false }, 0.0f };
    if (pitchOn && ! pitchShift->bypassed)
        m.pitch = pitchShift->advance();

    if (ampVarOn)
    {
        // The smoothed magnitude lies in [0, 1], so the gain stays within [1 - amount, 1].
        const float floorGain = (float) (1.0 - (double) ampVarAmount);
        const float smoothed = ampSmoother->process (ampRandom->tick());
        m.ampGain = smoothed * ampVarAmount + floorGain;
    }
    return m;
}

inline float mvWumblerChannel::render (float x, const Modulation& m) noexcept
{
    if (pitchOn && ! pitchShift->bypassed)
        x = pitchShift->render (x, m.pitch);

    // The delay runs whatever the switches.
    float y = delay->process (x);

    if (eqOn)
        y = shelf->process (y);

    if (ampVarOn)
        y = y * m.ampGain;

    return y;
}
