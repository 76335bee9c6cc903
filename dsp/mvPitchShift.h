#pragma once

#include "mvDelay4p.h"
#include "mvEffect.h"
#include "mvEnvFollower.h"
#include "mvHelpers.h"
#include "mvIntegrator.h"
#include "mvLFO_Random.h"
#include "mvOscParabolic.h"

// Delay-line pitch shifter: two fractional taps whose delays ramp at a steady
// slope, crossfaded by a parabolic oscillator so each tap restarts its ramp
// while its gain is near zero. Shifts are in semitones, at most +1.
class mvPitchShift final : public mvEffect
{
public:
    mvPitchShift();
    ~mvPitchShift() override;
    mvPitchShift (const mvPitchShift&) = delete;
    mvPitchShift& operator= (const mvPitchShift&) = delete;

    // Sets pitch and the crossfade rate that goes with it (faster for deeper downward shifts).
    void setPitch (float semitones) noexcept
    {
        pitch = semitones;
        crossfadeHz = pitch < 0.0f ? (float) (4.0 - 0.3 * (double) pitch) : 4.0f;
        crossfadeOsc->frequency = crossfadeHz;
    }

    float process (float x) override;

    // process() in two halves: advance() steps the crossfade and the ramps and
    // sets both taps' delays (it reads no audio); render() runs the taps.
    // shifting false: no shift, the taps keep their last delays.
    struct Crossfade
    {
        float gainA;
        float gainB;
        bool shifting;
    };
    Crossfade advance() noexcept;
    float render (float x, const Crossfade& c) noexcept;

    mvDelay4p* tapA = nullptr;
    mvDelay4p* tapB = nullptr;
    mvLFO_Random* randomSource = nullptr;
    mvEnvFollower* randomSmoother = nullptr;
    mvOscParabolic* crossfadeOsc = nullptr;
    mvIntegrator* rampA = nullptr;
    mvIntegrator* rampB = nullptr;
    float baseDelayMs = 20.0f;
    float crossfadeHz = 4.0f;
    float pitch = 0.0f;
    float finePitch = 0.0f;
    float randomAmount = 0.0f;
    bool randomOn = false;
    float rate = 0.0f;
    float previousGainA = 0.0f;
    float previousGainB = 0.0f;

private:
    void release() noexcept;
};

inline float mvPitchShift::process (float x)
{
    if (bypassed)
        return x;
    const Crossfade c = advance();
    return render (x, c);
}

inline mvPitchShift::Crossfade mvPitchShift::advance() noexcept
{
    // No shift: both taps keep running on their last delays, so the voice is delayed, not shifted.
    if (pitch + finePitch == 0.0f && ! randomOn)
        return { 0.0f, 0.0f, false };

    const float o = crossfadeOsc->tick();
    const float gainA = 0.99999f - o;
    const float gainB = o + 0.99999f;

    float r = 0.0f;
    if (randomOn)
    {
        const float smoothed = randomSmoother->process (randomSource->tick());
        r = (float) (((double) smoothed - 0.5) * (double) randomAmount);
    }

    float p = (r + pitch) + finePitch;
    if (p > 1.0f)
        p = 1.0f;

    // About 2^(p/12): the note-to-Hz curve read 36.3763 notes down.
    const float ratio = noteToHz (p - 36.3763f);
    rate = (float) (1.0 - (double) ratio);

    // A tap's ramp restarts when its gain comes back above zero.
    if (gainA > 0.0f && previousGainA <= 0.0f)
        rampA->state = 0.0f;
    if (gainB > 0.0f && previousGainB <= 0.0f)
        rampB->state = 0.0f;
    previousGainA = gainA;
    previousGainB = gainB;

    const float msA = rampA->process (rate) + baseDelayMs;
    tapA->delaySeconds = (float) ((double) msA / 1000.0);
    const float msB = rampB->process (rate) + baseDelayMs;
    tapB->delaySeconds = (float) ((double) msB / 1000.0);
    return { gainA, gainB, true };
}

inline float mvPitchShift::render (float x, const Crossfade& c) noexcept
{
    if (! c.shifting)
    {
        tapB->process (x);
        return tapA->process (x);
    }

    const float yB = tapB->process (x);
    const float yA = tapA->process (x);
    return (float) (0.5 * (double) (yA * c.gainA + yB * c.gainB));
}
