// The factory programs, loaded from the committed bank into the built library,
// play at the level of the signal they are given: a user comparing a program
// against the host's bypass (which passes the input untouched) should hear the
// thickening, not a drop in level.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hostTestSupport.h"

using namespace mvtest;

namespace
{
    // RMS over both channels together, from the given frame to the end.
    double rms (const mvhost::AudioData& audio, size_t from)
    {
        double sum = 0.0;
        size_t count = 0;
        for (const auto& channel : audio.channels)
            for (size_t i = from; i < channel.size(); ++i, ++count)
                sum += (double) channel[i] * channel[i];
        return std::sqrt (sum / (double) count);
    }
}

TEST (HostFactoryLevels, EveryDesignedProgramPlaysAtTheBypassedLevel)
{
    const auto bank = factoryBank();
    ASSERT_FALSE (bank.empty());

    const char* const programs[] = { "Init", "Wide Doubler", "Slow Chorus", "Four-Voice Ensemble",
                                     "Octave Under", "Drift", "Dark Double", "Comb Shimmer" };
    const double rate = 44100.0, seconds = 4.0;
    // The first half second holds the pipeline's latency and the first acting
    // parameter update; the level is read after it.
    const auto from = (size_t) (0.5 * rate);

    for (const char* kind : { "chord", "noise" })
    {
        const auto input = mvhost::makeSignal (kind, rate, seconds, 2);
        const double bypassed = rms (input, from);
        ASSERT_GT (bypassed, 0.01) << kind;

        for (int n = 0; n < 8; ++n)
        {
            auto fx = newEffect();
            ASSERT_NE (fx->setChunk (bank, false), -1);
            fx->setProgram (n);
            ASSERT_EQ (fx->getProgram(), n);

            const auto output = mvhost::render (*fx, input, 512);
            const double db = 20.0 * std::log10 (rms (output, from) / bypassed);
            EXPECT_NEAR (db, 0.0, 1.0) << "program " << n << " (" << programs[n] << ") on the " << kind
                                       << ": " << db << " dB against the bypassed input";
        }
    }
}
