#include "mvBiLin1pHS.h"
#include "mvShelfMath.h"

mvBiLin1pHS::mvBiLin1pHS() = default;

void mvBiLin1pHS::calcCoeffs (float frequencyHz, float shelfGainDb) noexcept
{
    const float A = mvdsp::shelfAmplitude (shelfGainDb);
    // The corner moves up by A, so the given frequency sits at half the gain in dB.
    const float t = mvdsp::shelfPrewarp (frequencyHz * A, currentSampleRate());
    a1 = (1.0f - t) / (t + 1.0f);
    b0 = (A * A - 1.0f) / (t + 1.0f) + 1.0f;
    b1 = -((b0 + a1) - 1.0f);
}

void mvBiLin1pHS::setFrequency (float frequencyHz) noexcept
{
    frequency = frequencyHz;
    calcCoeffs (frequency, gainDb);
}

void mvBiLin1pHS::setGain (float shelfGainDb) noexcept
{
    gainDb = shelfGainDb;
    calcCoeffs (frequency, gainDb);
}
