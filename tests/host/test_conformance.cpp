// Host conformance: the built library driven as hosts drive it, at every
// sample rate and block size, from several threads, with bad input.

#include <atomic>
#include <climits>
#include <thread>

#include <gtest/gtest.h>

#include "conformanceSupport.h"

using namespace mvtest;

namespace
{
    const double kSampleRates[] = { 8000, 22050, 44100, 48000, 88200, 96000, 192000, 384000 };
    const int kBlockSizes[] = { 1, 2, 32, 64, 100, 127, 512, 1000, 4096, 8192 };

    // Random values in 0..1 with exact 0 and 1 common, so switches flip too;
    // the power stays on.
    void randomise (mvhost::Effect& fx, std::mt19937& rng, int count)
    {
        std::uniform_real_distribution<float> unit (0.0f, 1.0f);
        for (int i = 0; i < count; ++i)
        {
            const int index = std::uniform_int_distribution<int> (0, kNumParameters - 1) (rng);
            if (index == kPower)
                continue;
            const float pick = unit (rng);
            fx.setParameter (index, pick < 0.3f ? 1.0f : pick < 0.4f ? 0.0f : unit (rng));
        }
    }

    std::string describe (int blockSize) { return blockSize > 0 ? std::to_string (blockSize) : std::string ("random"); }
    BlockSizes blocksFor (int blockSize) { return blockSize > 0 ? fixedBlocks (blockSize) : randomBlocks (77); }
}

//==============================================================================
TEST (ConformanceProcessing, EverySampleRateGivesCleanOutput)
{
    for (double rate : kSampleRates)
    {
        SCOPED_TRACE ("sample rate " + std::to_string ((int) rate));
        const auto input = noiseThenSilence (rate, 1.0, 0.5);

        auto fx = newEffect();
        setEverythingOn (*fx);
        auto c = inspect (runBlocks (*fx, input, fixedBlocks (512), false).output);
        EXPECT_EQ (c.notFinite, 0u);
        EXPECT_EQ (c.subnormal, 0u);
        EXPECT_GT (c.peak, 0.01);

        // Random settings inside 0..1, changed at random points between blocks.
        std::mt19937 rng ((uint32_t) rate);
        auto random = newEffect();
        random->setParameter (kPower, 1.0f);
        randomise (*random, rng, 400);
        c = inspect (runBlocks (*random, input, randomBlocks ((uint32_t) rate), false,
                                [&] (int) { if (rng() % 8 == 0) randomise (*random, rng, 20); }).output);
        EXPECT_EQ (c.notFinite, 0u);
        EXPECT_EQ (c.subnormal, 0u);
    }
}

TEST (ConformanceProcessing, SameInputGivesSameOutputInPlaceOrNot)
{
    const auto input = noiseThenSilence (44100.0, 2.0, 0.5);
    std::vector<int> sizes (std::begin (kBlockSizes), std::end (kBlockSizes));
    sizes.push_back (0);   // random sizes per call
    for (int size : sizes)
    {
        SCOPED_TRACE ("block size " + describe (size));
        auto a = newEffect();
        auto b = newEffect();
        setEverythingOn (*a);
        setEverythingOn (*b);
        const auto separate = runBlocks (*a, input, blocksFor (size), false);
        const auto inPlace = runBlocks (*b, input, blocksFor (size), true);
        EXPECT_EQ (firstDifference (separate.output, inPlace.output), -1);
        const auto c = inspect (separate.output);
        EXPECT_EQ (c.notFinite, 0u);
        EXPECT_EQ (c.subnormal, 0u);
        EXPECT_GT (c.peak, 0.01);
    }
}

TEST (ConformanceProcessing, UnmodulatedOutputDoesNotDependOnBlockSize)
{
    // Long enough that 8192-sample blocks reach their eleventh call well before the end.
    const auto input = mvhost::makeSignal ("noise", 44100.0, 3.0, 2);
    auto ref = newEffect();
    setUnmodulated (*ref);
    const auto reference = runBlocks (*ref, input, fixedBlocks (512), false);

    std::vector<int> sizes (std::begin (kBlockSizes), std::end (kBlockSizes));
    sizes.push_back (0);
    for (int size : sizes)
    {
        SCOPED_TRACE ("block size " + describe (size));
        auto fx = newEffect();
        setUnmodulated (*fx);
        const auto run = runBlocks (*fx, input, blocksFor (size), false);
        // Voices 2 to 4 start feeding their delay lines at the apply step
        // that switches them on, so compare once those lines are full.
        const size_t longestVoiceDelay = (size_t) std::ceil ((0.003 * 4 + 0.001) * 44100.0) + 4;
        const size_t from = std::max (run.eleventhCallStart, reference.eleventhCallStart) + longestVoiceDelay;
        ASSERT_LT (from + 10000, input.numFrames());
        EXPECT_EQ (firstDifference (reference.output, run.output, from), -1) << "compared from sample " << from;
    }
}

TEST (ConformanceProcessing, SuspendAndResumeBetweenRunsChangeNothing)
{
    // The same audio in one stretch and in three runs with effMainsChanged between.
    const auto input = mvhost::makeSignal ("noise", 48000.0, 1.5, 2);
    // Both built before either sets the rate: units that take the
    // process-wide rate when built must see the same one.
    auto whole = newEffect();
    auto fx = newEffect();
    setEverythingOn (*whole);
    setEverythingOn (*fx);
    const auto once = runBlocks (*whole, input, fixedBlocks (480), false).output;

    mvhost::AudioData joined { 48000.0, { {}, {} } };
    const size_t third = input.numFrames() / 3;
    for (size_t start = 0; start < input.numFrames(); start += third)
    {
        mvhost::AudioData part { 48000.0, {} };
        for (auto& c : input.channels)
            part.channels.emplace_back (c.begin() + (long) start, c.begin() + (long) std::min (start + third, c.size()));
        const auto out = runBlocks (*fx, part, fixedBlocks (480), false).output;
        for (int c = 0; c < 2; ++c)
            joined.channels[(size_t) c].insert (joined.channels[(size_t) c].end(), out.channels[(size_t) c].begin(), out.channels[(size_t) c].end());
        fx->suspend();
        fx->resume();
    }
    // Each run's size is a multiple of 480, so the host calls line up.
    ASSERT_EQ (third % 480, 0u);
    EXPECT_EQ (firstDifference (once, joined), -1);
}

TEST (ConformanceProcessing, HostBypassAndPowerOffPassTheInputThrough)
{
    const auto input = mvhost::makeSignal ("noise", 44100.0, 0.5, 2);
    auto fx = newEffect();
    setEverythingOn (*fx);
    runBlocks (*fx, input, fixedBlocks (512), false);

    fx->dispatch (effSetBypass, 0, 1);
    EXPECT_EQ (firstDifference (runBlocks (*fx, input, fixedBlocks (333), true).output, input), -1);
    fx->dispatch (effSetBypass, 0, 0);
    EXPECT_NE (firstDifference (runBlocks (*fx, input, fixedBlocks (333), false).output, input), -1);

    // The power switch is on only at exactly 1.
    for (float off : { 0.0f, 0.999f, 1.001f, 2.0f, -1.0f, std::nanf ("") })
    {
        fx->setParameter (kPower, off);
        EXPECT_EQ (firstDifference (runBlocks (*fx, input, fixedBlocks (100), false).output, input), -1) << off;
    }
    // Zero-length calls are harmless.
    float* none[2] = { nullptr, nullptr };
    fx->process (none, none, 0);
}

//==============================================================================
TEST (ConformanceBadInput, ValuesOutsideTheRangeAndNaNKeepTheInstanceWorking)
{
    const float bad[] = { -1.0f, 2.0f, 1.0e30f, -1.0e30f, std::nanf (""), INFINITY, -INFINITY, 1.0e-40f, -0.0f, 1.0e9f };
    const auto input = noiseThenSilence (44100.0, 0.4, 0.1);
    const auto defaults = liveValues (*newEffect());
    for (float value : bad)
    {
        SCOPED_TRACE ("value " + std::to_string (value));
        auto fx = newEffect();
        setEverythingOn (*fx);
        fx->setProgram (1);
        setEverythingOn (*fx);
        const auto program1 = liveValues (*fx);
        fx->setProgram (0);
        setEverythingOn (*fx);
        runBlocks (*fx, input, fixedBlocks (512), false);

        // Every parameter but the power gets the bad value: the units see it.
        for (int i = 0; i < kNumParameters; ++i)
            if (i != kPower)
                fx->setParameter (i, value);
        runBlocks (*fx, input, randomBlocks (5), true);
        for (int i = 0; i < kNumParameters; ++i)
        {
            const float stored = fx->getParameter (i);
            if (i != kPower)
                EXPECT_TRUE (std::memcmp (&stored, &value, sizeof (float)) == 0 || (value == 0.0f && stored == 0.0f)) << i;
            EXPECT_NO_THROW (fx->parameterText (i)) << i;   // the text fits the host's buffer
        }
        fx->setParameter (kPower, value);
        runBlocks (*fx, input, fixedBlocks (64), false);

        // Good values again: output is clean, the other program kept its values.
        for (int i = 0; i < kNumParameters; ++i)
            fx->setParameter (i, defaults[(size_t) i]);
        setEverythingOn (*fx);
        fx->setProgram (1);
        EXPECT_TRUE (sameBits (liveValues (*fx), program1));
        EXPECT_EQ (fx->raw()->numPrograms, 128);
        const auto c = inspect (runBlocks (*fx, input, fixedBlocks (512), false).output);
        EXPECT_EQ (c.notFinite, 0u);
    }
}

TEST (ConformanceBadInput, IndicesAndOpcodesOutsideTheRangeChangeNothing)
{
    auto fx = newEffect();
    setEverythingOn (*fx);
    const auto before = liveValues (*fx);
    const auto bank = fx->getChunk (false);
    for (int index : { -1, 128, 129, 500, 100000, INT_MAX, INT_MIN })
    {
        SCOPED_TRACE ("index " + std::to_string (index));
        EXPECT_EQ (fx->getParameter (index), 0.0f);
        fx->setParameter (index, 0.7f);
        // Texts for unknown indices must still fit the host's buffers.
        EXPECT_NO_THROW (fx->parameterName (index));
        EXPECT_NO_THROW (fx->parameterText (index));
        EXPECT_NO_THROW (fx->parameterLabel (index));
        EXPECT_NO_THROW (fx->programNameIndexed (index));
        EXPECT_EQ (fx->programNameIndexed (index), "");
        fx->setProgram (index);
        EXPECT_EQ (fx->getProgram(), 0);
        char properties[1024] = {};
        fx->dispatch (effGetParameterProperties, index, 0, properties);
    }
    for (VstInt32 unknown : { 9999, -1, 200 })
        EXPECT_EQ (fx->dispatch (unknown, 0, 0, nullptr), 0);
    VstEvents noEvents {};
    fx->dispatch (effProcessEvents, 0, 0, &noEvents);
    fx->dispatch (effEditIdle);

    EXPECT_TRUE (sameBits (liveValues (*fx), before));
    EXPECT_EQ (fx->getChunk (false), bank);
    EXPECT_EQ (fx->raw()->numPrograms, 128);
    EXPECT_EQ (fx->raw()->numParams, 128);
}

//==============================================================================
TEST (ConformancePrograms, EveryProgramKeepsItsEditsAndNames)
{
    auto fx = newEffect();
    std::mt19937 rng (3);
    std::uniform_real_distribution<float> unit (0.0f, 1.0f);
    std::vector<std::vector<float>> expected (128);
    for (int p = 0; p < 128; ++p)
    {
        fx->setProgram (p);
        for (int k = 0; k < kNumParameters; ++k)
            fx->setParameter (k, unit (rng));
        expected[(size_t) p] = liveValues (*fx);
        if (p % 9 == 0)
            fx->setProgramName ("Prog " + std::to_string (p));
    }
    // Walk them in a scrambled order, twice.
    std::vector<int> order (128);
    for (int i = 0; i < 128; ++i)
        order[(size_t) i] = (i * 37 + 11) % 128;
    for (int pass = 0; pass < 2; ++pass)
        for (int p : order)
        {
            fx->setProgram (p);
            ASSERT_EQ (fx->getProgram(), p);
            ASSERT_TRUE (sameBits (liveValues (*fx), expected[(size_t) p])) << "program " << p;
            EXPECT_EQ (fx->programName(), p % 9 == 0 ? "Prog " + std::to_string (p) : std::string ("Disabled"));
            EXPECT_EQ (fx->raw()->numPrograms, 128);
        }
    for (int p = 0; p < 128; ++p)
        EXPECT_EQ (fx->programNameIndexed (p), p % 9 == 0 ? "Prog " + std::to_string (p) : std::string ("Disabled"));
}

//==============================================================================
namespace
{
    mvhost::AudioData soloReference (void (*configure) (mvhost::Effect&), const mvhost::AudioData& input)
    {
        auto fx = newEffect();
        configure (*fx);
        return runBlocks (*fx, input, fixedBlocks (512), false).output;
    }

    // Processes [from, to) of the input in 512-sample blocks into output.
    void processRange (mvhost::Effect& fx, const mvhost::AudioData& input, mvhost::AudioData& output, size_t from, size_t to)
    {
        std::vector<float> in[2], out[2];
        for (size_t start = from; start < to; start += 512)
        {
            const size_t n = std::min<size_t> (512, to - start);
            float* ip[2];
            float* op[2];
            for (int c = 0; c < 2; ++c)
            {
                in[c].assign (input.channels[(size_t) c].begin() + (long) start, input.channels[(size_t) c].begin() + (long) (start + n));
                out[c].assign (n, 0.0f);
                ip[c] = in[c].data();
                op[c] = out[c].data();
            }
            fx.process (ip, op, (int) n);
            for (int c = 0; c < 2; ++c)
                std::copy (out[c].begin(), out[c].end(), output.channels[(size_t) c].begin() + (long) start);
        }
    }

    mvhost::AudioData emptyLike (const mvhost::AudioData& input)
    {
        mvhost::AudioData out { input.sampleRate, {} };
        out.channels.assign (2, std::vector<float> (input.numFrames(), 0.0f));
        return out;
    }
}

TEST (ConformanceInstances, TwoInstancesCreatedProcessedAndDestroyedInAnyOrder)
{
    const auto input = mvhost::makeSignal ("noise", 44100.0, 1.0, 2);
    const auto refA = soloReference (setEverythingOn, input);
    const auto refB = soloReference (setUnmodulated, input);
    const size_t half = 512 * 40;

    for (int order = 0; order < 4; ++order)
    {
        SCOPED_TRACE ("order " + std::to_string (order));
        const bool createBFirst = (order & 1) != 0, destroyAFirst = (order & 2) != 0;
        std::unique_ptr<mvhost::Effect> a, b;
        if (createBFirst) { b = newEffect(); a = newEffect(); }
        else              { a = newEffect(); b = newEffect(); }
        setEverythingOn (*a);
        setUnmodulated (*b);
        for (auto* fx : { a.get(), b.get() })
        {
            fx->prepare (44100.0, 512);
            fx->resume();
        }
        auto outA = emptyLike (input), outB = emptyLike (input);
        for (size_t start = 0; start < half; start += 512)
        {
            processRange (*a, input, outA, start, start + 512);
            processRange (*b, input, outB, start, start + 512);
        }
        if (destroyAFirst)
        {
            a.reset();
            processRange (*b, input, outB, half, input.numFrames());
            EXPECT_EQ (firstDifference (outB, refB), -1);
        }
        else
        {
            b.reset();
            processRange (*a, input, outA, half, input.numFrames());
            EXPECT_EQ (firstDifference (outA, refA), -1);
        }
    }
}

TEST (ConformanceInstances, HundredOpenProcessCloseCycles)
{
    // Leaks show under the sanitizer build's leak checker.
    const auto input = mvhost::makeSignal ("noise", 44100.0, 0.15, 2);
    for (int i = 0; i < 100; ++i)
    {
        auto fx = newEffect();
        setEverythingOn (*fx);
        const auto c = inspect (runBlocks (*fx, input, fixedBlocks (512), i % 2 == 0).output);
        ASSERT_EQ (c.notFinite, 0u) << "cycle " << i;
    }
}

//==============================================================================
// Threaded stress: named so the thread-sanitizer stage selects them.
TEST (ConformanceThreads, ParameterWritesAndReadsWhileAudioRuns)
{
    const auto input = noiseThenSilence (44100.0, 2.0, 0.5);
    auto fx = newEffect();
    setEverythingOn (*fx);
    fx->prepare (44100.0, 8192);
    fx->resume();

    std::atomic<bool> done { false };
    std::thread writer ([&]
    {
        std::mt19937 rng (11);
        while (! done.load())
        {
            randomise (*fx, rng, 16);
            std::this_thread::yield();
        }
    });
    std::thread reader ([&]
    {
        size_t chars = 0;
        for (int i = 0; ! done.load(); i = (i + 1) % kNumParameters)
        {
            chars += fx->parameterText (i).size() + fx->parameterName (i).size();
            (void) fx->getParameter (i);
        }
        EXPECT_GT (chars, 0u);
    });
    const auto run = runBlocks (*fx, input, randomBlocks (19), false);
    done = true;
    writer.join();
    reader.join();

    const auto c = inspect (run.output);
    EXPECT_EQ (c.notFinite, 0u);
    EXPECT_EQ (c.subnormal, 0u);
}

TEST (ConformanceThreads, TwoInstancesOnTwoThreads)
{
    const auto input = mvhost::makeSignal ("noise", 44100.0, 1.0, 2);
    const auto refA = soloReference (setEverythingOn, input);
    const auto refB = soloReference (setUnmodulated, input);
    auto a = newEffect();
    auto b = newEffect();
    setEverythingOn (*a);
    setUnmodulated (*b);
    mvhost::AudioData outA, outB;
    std::thread ta ([&] { outA = runBlocks (*a, input, fixedBlocks (512), false).output; });
    std::thread tb ([&] { outB = runBlocks (*b, input, fixedBlocks (512), true).output; });
    ta.join();
    tb.join();
    EXPECT_EQ (firstDifference (outA, refA), -1);
    EXPECT_EQ (firstDifference (outB, refB), -1);
}
