#pragma once

// What a stored parameter value P stands for, written once. The apply step and
// the audio road turn P into unit settings with the functions below; the
// editor's control table shows P through the same scales and offsets. Each
// function keeps the road's own arithmetic (which steps run in float, which in
// double, in which order), since every bit of it reaches the output.

#include <math.h>

#include "mvHelpers.h"

// shown = scale x P + offset
struct mvParameterMap
{
    double scale, offset;
};

namespace mvParameterMaps
{
    // The editor shows these exponents of 1.2202 as dB.
    constexpr mvParameterMap masterGain     { 40.0, -20.0 };
    constexpr mvParameterMap gain           { 20.0, -20.0 };   // each voice and the dry path
    constexpr mvParameterMap shapeFreqShift { 100.0, 0.0 };    // bins
    constexpr mvParameterMap modFreq        { 8.0, 0.0 };      // Hz
    constexpr mvParameterMap variationRate  { 2.5, 0.5 };      // Hz, phase and amplitude variation
    constexpr mvParameterMap shelfGain      { 24.0, -12.0 };   // dB, both shelves
    constexpr mvParameterMap pitchShift     { 12.0, -12.0 };   // semitones
    constexpr mvParameterMap finePitch      { 2.0, -1.0 };     // semitones
    constexpr mvParameterMap pitchVarRate   { 2.8, 0.2 };      // Hz

    // HF and LF are a note number from 0 to this, then noteToHz.
    constexpr double shelfNoteSpan = 127.0;

    // The float maps below take the float nearest to each of these numbers.
    static_assert ((float) pitchVarRate.scale == 2.8f && (float) pitchVarRate.offset == 0.2f, "pitch variation rate");

    //------------------------------------------------------------ gains, in float
    inline float masterGainFactor (float p) noexcept
    {
        return ::powf (1.2202f, p * (float) masterGain.scale + (float) masterGain.offset);
    }

    inline float gainFactor (float p) noexcept
    {
        return ::powf (1.2202f, p * (float) gain.scale + (float) gain.offset);
    }

    //------------------------------------------------------------ delays, in double, rounded once
    inline float dryDelaySeconds (float p) noexcept { return (float) ((double) p * 0.1); }

    // A voice's base delay: P read as seconds, plus 1 ms.
    inline float voiceDelaySeconds (float p) noexcept { return (float) ((double) p + 0.001); }

    //------------------------------------------------------------ spectral stage
    // The comb parameter of the mask, 4 to 44.
    inline float maskShape (float p) noexcept { return p * 40.0f + 4.0f; }

    // In double, truncated toward zero; a value the host wrote outside 0..1
    // (or a NaN) must not make the conversion undefined, and gives 0.
    inline int shiftBins (float p) noexcept
    {
        const double x = (double) p * shapeFreqShift.scale;
        if (! (x > -2147483648.0 && x < 2147483648.0))
            return 0;
        return (int) x;
    }

    //------------------------------------------------------------ modulation and variation
    inline float lfoDepthSeconds (float p) noexcept { return p * 0.001f * 0.9f; }

    // No offset added: it is 0, and adding it would turn a stored -0 into +0.
    inline float lfoFrequencyHz (float p) noexcept { return p * (float) modFreq.scale; }

    // In double, rounded to float.
    inline float variationRateHz (float p) noexcept
    {
        return (float) ((double) p * variationRate.scale + variationRate.offset);
    }

    // In float.
    inline float pitchVarRateHz (float p) noexcept
    {
        return p * (float) pitchVarRate.scale + (float) pitchVarRate.offset;
    }

    inline float pitchVarAmountSemitones (float p) noexcept { return (float) ((double) p * 2.0); }

    //------------------------------------------------------------ EQ and pitch, in float
    inline float shelfFrequencyHz (float p) noexcept { return noteToHz (p * (float) shelfNoteSpan); }
    inline float shelfGainDb (float p) noexcept { return p * (float) shelfGain.scale + (float) shelfGain.offset; }
    inline float pitchSemitones (float p) noexcept { return p * (float) pitchShift.scale + (float) pitchShift.offset; }
    inline float finePitchSemitones (float p) noexcept { return p * (float) finePitch.scale + (float) finePitch.offset; }
}
