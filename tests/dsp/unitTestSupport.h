#pragma once

// Shared by the tests of the time-domain signal units.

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

// Magnitude of the signal's Fourier component at hz (Hann-windowed), per sample.
inline double toneMagnitude (const std::vector<float>& x, double hz, double rate = 44100.0)
{
    double re = 0.0, im = 0.0, windowSum = 0.0;
    const std::size_t n = x.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        const double w = 0.5 - 0.5 * std::cos (2.0 * M_PI * (double) i / (double) (n - 1));
        const double ph = 2.0 * M_PI * hz * (double) i / rate;
        re += w * x[i] * std::cos (ph);
        im -= w * x[i] * std::sin (ph);
        windowSum += w;
    }
    return 2.0 * std::sqrt (re * re + im * im) / windowSum;
}

// Frequency (on a grid of step Hz from lo to hi) with the largest magnitude.
inline double peakFrequency (const std::vector<float>& x, double lo, double hi, double step, double rate = 44100.0)
{
    double best = lo, bestMagnitude = -1.0;
    for (double f = lo; f <= hi; f += step)
    {
        const double m = toneMagnitude (x, f, rate);
        if (m > bestMagnitude)
        {
            bestMagnitude = m;
            best = f;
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

// True when b is a or one of its two float neighbours.
inline bool withinOneUlp (float a, float b)
{
    return b == a || b == std::nextafter (a, INFINITY) || b == std::nextafter (a, -INFINITY);
}
