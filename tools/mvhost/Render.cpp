#include "Render.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace mvhost
{
    AudioData render (Effect& effect, const AudioData& input, int blockSize, const std::function<void (double)>& progress)
    {
        const int numIn = effect.raw()->numInputs;
        const int numOut = effect.raw()->numOutputs;
        if ((int) input.channels.size() != numIn)
            throw std::runtime_error ("the input has " + std::to_string (input.channels.size()) + " channels; the plug-in takes "
                                      + std::to_string (numIn));
        if (blockSize < 1)
            throw std::runtime_error ("the block size must be at least 1");

        if (effect.sampleRate() != input.sampleRate || effect.blockSize() != blockSize)
            effect.prepare (input.sampleRate, blockSize);
        effect.resume();

        const size_t frames = input.numFrames();
        AudioData output;
        output.sampleRate = input.sampleRate;
        output.channels.assign ((size_t) numOut, std::vector<float> (frames));

        std::vector<std::vector<float>> inBlock ((size_t) numIn, std::vector<float> ((size_t) blockSize));
        std::vector<std::vector<float>> outBlock ((size_t) numOut, std::vector<float> ((size_t) blockSize));
        std::vector<float*> inPtrs, outPtrs;
        for (auto& c : inBlock) inPtrs.push_back (c.data());
        for (auto& c : outBlock) outPtrs.push_back (c.data());

        for (size_t start = 0; start < frames; start += (size_t) blockSize)
        {
            const int n = (int) std::min<size_t> ((size_t) blockSize, frames - start);
            for (int c = 0; c < numIn; ++c)
                std::copy (input.channels[(size_t) c].begin() + (long) start, input.channels[(size_t) c].begin() + (long) start + n, inBlock[(size_t) c].begin());
            effect.process (inPtrs.data(), outPtrs.data(), n);
            for (int c = 0; c < numOut; ++c)
                std::copy (outBlock[(size_t) c].begin(), outBlock[(size_t) c].begin() + n, output.channels[(size_t) c].begin() + (long) start);
            if (progress)
                progress ((double) (start + (size_t) n) / (double) frames);
        }
        return output;
    }

    AudioData makeSignal (const std::string& kind, double sampleRate, double seconds, int channels)
    {
        if (! (sampleRate > 0.0) || ! (seconds >= 0.0) || channels < 1)
            throw std::invalid_argument ("bad signal settings");
        const auto frames = (size_t) std::llround (sampleRate * seconds);
        AudioData audio;
        audio.sampleRate = sampleRate;
        audio.channels.assign ((size_t) channels, std::vector<float> (frames, 0.0f));
        const double twoPi = 6.283185307179586;

        auto fill = [&] (auto&& sampleAt)
        {
            for (size_t i = 0; i < frames; ++i)
                for (int c = 0; c < channels; ++c)
                    audio.channels[(size_t) c][i] = (float) sampleAt (i, c);
        };

        if (kind == "silence")
            return audio;
        if (kind == "impulse")
        {
            for (auto& c : audio.channels)
                if (! c.empty()) c[0] = 1.0f;
            return audio;
        }
        if (kind.rfind ("sine", 0) == 0)
        {
            double hz = 440.0;
            if (kind.size() > 5 && kind[4] == ':')
                hz = std::strtod (kind.c_str() + 5, nullptr);
            else if (kind != "sine")
                throw std::invalid_argument ("unknown signal '" + kind + "'");
            if (! (hz > 0.0))
                throw std::invalid_argument ("bad sine frequency in '" + kind + "'");
            fill ([&] (size_t i, int) { return 0.5 * std::sin (twoPi * hz * (double) i / sampleRate); });
            return audio;
        }
        if (kind == "noise")
        {
            uint32_t state = 22222u;
            fill ([&] (size_t, int)
            {
                state = state * 1664525u + 1013904223u;
                return ((double) (state >> 8) / 8388608.0 - 1.0) * 0.5;
            });
            return audio;
        }
        if (kind == "sweep")
        {
            const double f0 = 20.0, f1 = std::min (20000.0, sampleRate * 0.45);
            const double length = std::max (seconds, 1.0e-9);
            fill ([&] (size_t i, int)
            {
                const double t = (double) i / sampleRate;
                const double k = std::log (f1 / f0) / length;
                return 0.5 * std::sin (twoPi * f0 * (std::exp (k * t) - 1.0) / k);
            });
            return audio;
        }
        if (kind == "chord")
        {
            // A plucked A minor chord, one note a beat, spread across the channels.
            const double notes[] = { 220.0, 261.63, 329.63, 440.0 };
            fill ([&] (size_t i, int c)
            {
                const double t = (double) i / sampleRate;
                double v = 0.0;
                for (int n = 0; n < 4; ++n)
                {
                    const double onset = 0.5 * n;
                    if (t < onset) continue;
                    const double age = t - onset;
                    const double pan = (c == 0) ? 1.0 - n / 4.0 : 0.25 + n / 4.0;
                    v += pan * 0.18 * std::exp (-2.5 * age) * (std::sin (twoPi * notes[n] * t) + 0.3 * std::sin (twoPi * 2.0 * notes[n] * t));
                }
                return v;
            });
            return audio;
        }
        throw std::invalid_argument ("unknown signal '" + kind + "' (sine[:HZ], chord, noise, impulse, silence, sweep)");
    }
}
