// The audio thread allocates nothing and takes no lock of the plug-in's own:
// the built library as a host loads it, with every section on, through
// acting apply calls, block boundaries and parameter changes.

#include <cstdlib>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include "Render.h"
#include "VstHost.h"
#include "mvAllSectionsOn.h"
#include "mvNoFactoryBank.h"
#include "rtHooks.h"

namespace
{
    const mvhost::PluginLibrary& plugin()
    {
        mvtest::useEmptyDataHome();
        static mvhost::PluginLibrary library (MV_PLUGIN_PATH);
        return library;
    }

    void* volatile keep = nullptr;

    struct Host
    {
        static constexpr int maxBlock = 4096;

        Host() : fx (plugin())
        {
            fx.prepare (44100.0, maxBlock);
            for (auto& [index, value] : mvsettings::allSectionsOn())
                fx.setParameter (index, value);
            fx.resume();

            // A loud signal, so no unit idles on zeros.
            const auto noise = mvhost::makeSignal ("noise", 44100.0, (double) maxBlock / 44100.0, 2).channels;
            for (int c = 0; c < 2; ++c)
            {
                source[c] = noise[(size_t) c];
                in[c].assign (maxBlock, 0.0f);
                out[c].assign (maxBlock, 0.0f);
            }
        }

        // One host call of n samples; counted when asked.
        mvrt::Counts call (int n, bool counted)
        {
            for (int c = 0; c < 2; ++c)
                std::copy (source[c].begin(), source[c].begin() + n, in[c].begin());
            float* inputs[2] = { in[0].data(), in[1].data() };
            float* outputs[2] = { out[0].data(), out[1].data() };
            if (counted)
                mvrt::startCounting();
            fx.process (inputs, outputs, n);
            mvrt::stopCounting();
            return counted ? mvrt::counts() : mvrt::Counts();
        }

        mvhost::Effect fx;
        std::vector<float> source[2], in[2], out[2];
    };
}

TEST (RealTimeHooks, CountWhatRunsInsideTheRegionOnly)
{
#if ! MV_RT_HOOKS
    GTEST_SKIP() << "the allocator cannot be replaced under a sanitizer";
#else
    std::mutex m;
    keep = std::malloc (16);
    std::free (keep);
    m.lock();
    m.unlock();

    mvrt::startCounting();
    keep = std::malloc (16);
    std::free (keep);
    keep = new int[4];
    delete[] static_cast<int*> (keep);
    keep = std::calloc (2, 8);
    keep = std::realloc (keep, 64);
    std::free (keep);
    m.lock();
    m.unlock();
    m.lock();
    m.unlock();
    mvrt::stopCounting();

    const auto& c = mvrt::counts();
    EXPECT_EQ (c.allocations, 4);
    EXPECT_EQ (c.frees, 3);
    EXPECT_EQ (c.locks, 2);
    ASSERT_EQ (c.numMutexes, 1);
    EXPECT_EQ (c.locksPerMutex[0], 2);
#endif
}

TEST (RealTimeHooks, SeeTheLoadedPluginsOwnAllocations)
{
#if ! MV_RT_HOOKS
    GTEST_SKIP() << "the allocator cannot be replaced under a sanitizer";
#else
    // Writing the state chunk builds XML inside the library: its heap calls
    // must reach the counters, or a silent process call would prove nothing.
    mvhost::Effect fx (plugin());
    void* data = nullptr;
    mvrt::startCounting();
    const auto size = fx.dispatch (effGetChunk, 0, 0, &data);
    mvrt::stopCounting();
    ASSERT_GT (size, 0);
    EXPECT_GT (mvrt::counts().allocations, 0);
    EXPECT_GT (mvrt::counts().frees, 0);
#endif
}

TEST (RealTime, ProcessingAllocatesNothingAndTakesOnlyTheWrappersCallbackLock)
{
#if ! MV_RT_HOOKS
    GTEST_SKIP() << "the allocator cannot be replaced under a sanitizer";
#else
    Host host;

    // The wrapper's first call after resume asks the host for the process
    // level; it allocates nothing either, so it is counted like the rest.
    const int sizes[] = { 1, 64, 100, 512, 4096, 64, 1, 100, 512, 333 };
    const int numCalls = 400;
    long samples = 0, calls = 0;
    const void* callbackLock = nullptr;

    for (int i = 0; i < numCalls; ++i)
    {
        // Changes between calls, as host automation and program changes
        // arrive: switches the road reads per sample and values the next
        // acting apply step maps onto the units.
        switch (i % 37)
        {
            case 5:  host.fx.setParameter (StereoButton, 0.0f); break;
            case 9:  host.fx.setParameter (StereoButton, 1.0f); break;
            case 12: host.fx.setParameter (mvVoiceIndex (2, mvVoiceParameter::QXVOnOff), 0.0f); break;
            case 15: host.fx.setParameter (mvVoiceIndex (2, mvVoiceParameter::QXVOnOff), 1.0f); break;
            case 18: host.fx.setParameter (mvVoiceIndex (3, mvVoiceParameter::Shape), (float) (i % 10) / 10.0f); break;
            case 21: host.fx.setParameter (mvVoiceIndex (1, mvVoiceParameter::HF), (float) (i % 7) / 7.0f); break;
            case 24: host.fx.setParameter (LeftButton, 1.0f); break;
            case 27: host.fx.setParameter (LeftButton, 0.0f); break;
            case 30: host.fx.setParameter (mvVoiceIndex (4, mvVoiceParameter::PitchShift), (float) (i % 5) / 5.0f); break;
            case 33: host.fx.setParameter (DryOnOff, 0.0f); break;
            case 36: host.fx.setParameter (DryOnOff, 1.0f); break;
            default: break;
        }
        if (i == 200)
            host.fx.setParameter (OnButton, 0.0f);   // power off: the apply step's other branch
        if (i == 250)
            host.fx.setParameter (OnButton, 1.0f);

        const int n = sizes[(size_t) i % std::size (sizes)];
        const auto c = host.call (n, true);
        samples += n;
        ++calls;

        ASSERT_EQ (c.allocations, 0) << "call " << i << " of " << n << " samples";
        ASSERT_EQ (c.frees, 0) << "call " << i << " of " << n << " samples";

        // JUCE's wrapper holds the processor's callback lock around each
        // block: one uncontended lock, the same mutex every time. Anything
        // more is a lock of the plug-in's own.
        ASSERT_EQ (c.locks, 1) << "call " << i << " of " << n << " samples";
        ASSERT_EQ (c.numMutexes, 1);
        if (callbackLock == nullptr)
            callbackLock = c.mutexes[0];
        ASSERT_EQ (c.mutexes[0], callbackLock) << "call " << i;
    }

    // Many acting apply calls and many block boundaries went by.
    EXPECT_GE (calls / 11, 30);
    EXPECT_GE (samples / 512, 100);
#endif
}

TEST (RealTime, TheOnlyLockIsTheOneTheWrapperTakesForEveryInstance)
{
#if ! MV_RT_HOOKS
    GTEST_SKIP() << "the allocator cannot be replaced under a sanitizer";
#else
    // Two instances lock two different mutexes: the lock belongs to each
    // instance (its callback lock), not to anything shared on the audio path.
    Host a, b;
    const auto ca = a.call (512, true);
    const auto cb = b.call (512, true);
    ASSERT_EQ (ca.numMutexes, 1);
    ASSERT_EQ (cb.numMutexes, 1);
    EXPECT_NE (ca.mutexes[0], cb.mutexes[0]);
#endif
}
