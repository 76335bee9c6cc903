#include "mvBiLin1pLS.h"
#include "mvShelfMath.h"

mvBiLin1pLS::mvBiLin1pLS() = default;

void mvBiLin1pLS::calcCoeffs (float frequencyHz, float shelfGainDb) noexcept
{
    const float A = mvdsp::shelfAmplitude (shelfGainDb);
    // The corner moves down by A, so the given frequency sits at half the gain in dB.
    const float t = mvdsp::shelfPrewarp (frequencyHz / A, currentSampleRate());
    a1 = (1.0f - t) / (t + 1.0f);
    b0 = (t / (t + 1.0f)) * (A * A - 1.0f) + 1.0f;
    b1 = (b0 - 1.0f) - a1;
}

void mvBiLin1pLS::setFrequency (float frequencyHz) noexcept
{
    frequency = frequencyHz;
    calcCoeffs (frequency, gainDb);
}

void mvBiLin1pLS::setGain (float shelfGainDb) noexcept
{
    gainDb = shelfGainDb;
    calcCoeffs (frequency, gainDb);
}
