#pragma once

// Shared by the tests of the time-domain signal units.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "mvEffect.h"

// Sets the process-wide sample rate for one test and restores 44100 after it.
class ScopedSampleRate
{
public:
    explicit ScopedSampleRate (float rate) { sampleRate.store (rate, std::memory_order_relaxed); }
    ~ScopedSampleRate() { sampleRate.store (44100.0f, std::memory_order_relaxed); }
    ScopedSampleRate (const ScopedSampleRate&) = delete;
    ScopedSampleRate& operator= (const ScopedSampleRate&) = delete;
};

inline std::vector<float> sine (double hz, std::size_t count, double rate = 44100.0, double amplitude = 0.5)
{
    std::vector<float> out (count);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = (float) (amplitude * std::sin (2.0 * M_PI * hz * (double) i / rate));
    return out;
}

// Power of the Fourier component at hz of an already windowed signal (Goertzel).
inline double tonePower (const std::vector<double>& windowed, double hz, double rate = 44100.0)
{
    const double coefficient = 2.0 * std::cos (2.0 * M_PI * hz / rate);
    double s1 = 0.0, s2 = 0.0;
    for (double v : windowed)
    {
        const double s0 = v + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return std::max (s1 * s1 + s2 * s2 - coefficient * s1 * s2, 0.0);
}

inline std::vector<double> hannWindowed (const std::vector<float>& x)
{
    std::vector<double> out (x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        out[i] = (0.5 - 0.5 * std::cos (2.0 * M_PI * (double) i / (double) (x.size() - 1))) * (double) x[i];
    return out;
}

// Magnitude of the signal's component at hz (Hann window), in units of a sine's amplitude.
inline double toneMagnitude (const std::vector<float>& x, double hz, double rate = 44100.0)
{
    return 4.0 * std::sqrt (tonePower (hannWindowed (x), hz, rate)) / (double) x.size();
}

// Frequency, on a grid of step Hz from lo to hi, where the power summed over
// +-halfWidth Hz is largest: the centre of a tone whose energy is spread over
// sidebands (a crossfaded delay line splits a tone into lines around its pitch).
inline double spreadPeakFrequency (const std::vector<float>& x, double lo, double hi, double step,
                                   double halfWidth, double rate = 44100.0)
{
    const auto windowed = hannWindowed (x);
    std::vector<double> power;
    for (double f = lo; f <= hi; f += step)
        power.push_back (tonePower (windowed, f, rate));

    const int w = (int) (halfWidth / step);
    double best = lo, bestSum = -1.0;
    for (int i = w; i + w < (int) power.size(); ++i)
    {
        double sum = 0.0;
        for (int k = -w; k <= w; ++k)
            sum += power[(std::size_t) (i + k)];
        if (sum > bestSum)
        {
            bestSum = sum;
            best = lo + step * i;
        }
    }
    return best;
}

inline double rms (const std::vector<float>& x, std::size_t from = 0)
{
    double sum = 0.0;
    for (std::size_t i = from; i < x.size(); ++i)
        sum += (double) x[i] * x[i];
    return std::sqrt (sum / (double) (x.size() - from));
}
