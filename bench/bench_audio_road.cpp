// The plug-in's cost as a host sees it: the built library loaded through its
// entry point, driven by processReplacing at 44.1 kHz.
//
//   real-time factor  audio seconds processed per CPU second (x_realtime)
//   worst host block  per-call times at 64 and 512 samples, with the calls
//                     that cross a 512-sample boundary on an acting apply
//                     step (every eleventh call) shown apart
//   silence           the all-on road fed zeros after a loud passage, which
//                     must cost no more than the loud run
//   instance heap     bytes one instance keeps allocated

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "Render.h"
#include "VstHost.h"
#include "mvAllSectionsOn.h"
#include "mvNoFactoryBank.h"

namespace
{
    constexpr double rate = 44100.0;

    const mvhost::PluginLibrary& plugin()
    {
        // Parameter defaults, not a factory bank that may or may not be installed.
        mvtest::useEmptyDataHome();
        static mvhost::PluginLibrary library (MV_PLUGIN_PATH);
        return library;
    }

    enum class Setting { defaults, allOn };

    // Without a factory bank the defaults have the power off; "defaults" is
    // the default program with the power on and voice 1 at full gain.
    std::vector<std::pair<int, float>> settingFor (Setting s)
    {
        if (s == Setting::allOn)
            return mvsettings::allSectionsOn();
        return { { OnButton, 1.0f }, { mvVoiceIndex (1, mvVoiceParameter::Gain), 1.0f } };
    }

    struct Rig
    {
        Rig (Setting s, int block) : fx (plugin()), blockSize (block)
        {
            fx.prepare (rate, blockSize);
            for (auto& [index, value] : settingFor (s))
                fx.setParameter (index, value);
            fx.resume();
            // Ten seconds of noise near full scale, looped.
            loud = mvhost::makeSignal ("noise", rate, 10.0, 2).channels;
            for (auto& c : loud)
                for (auto& x : c)
                    x *= 1.8f;
            silence.assign ((size_t) blockSize, 0.0f);
            for (auto& o : out)
                o.assign ((size_t) blockSize, 0.0f);
        }

        void callLoud()
        {
            if (pos + (size_t) blockSize > loud[0].size())
                pos = 0;
            float* in[2] = { loud[0].data() + pos, loud[1].data() + pos };
            float* o[2] = { out[0].data(), out[1].data() };
            fx.process (in, o, blockSize);
            pos += (size_t) blockSize;
            ++calls;
        }

        void callSilent()
        {
            float* in[2] = { silence.data(), silence.data() };
            float* o[2] = { out[0].data(), out[1].data() };
            fx.process (in, o, blockSize);
            ++calls;
        }

        // Settles the road: past the first acting apply step, blocks full.
        void warmUp (double seconds)
        {
            const long n = (long) (seconds * rate / blockSize) + 12;
            for (long i = 0; i < n; ++i)
                callLoud();
        }

        mvhost::Effect fx;
        int blockSize;
        std::vector<std::vector<float>> loud;
        std::vector<float> silence;
        std::vector<float> out[2];
        size_t pos = 0;
        long calls = 0;
    };

    void realTimeFactor (benchmark::State& state, Setting s)
    {
        Rig rig (s, 512);
        rig.warmUp (1.0);
        for (auto _ : state)
        {
            rig.callLoud();
            benchmark::DoNotOptimize (rig.out[0].data());
        }
        state.counters["x_realtime"] = benchmark::Counter ((double) state.iterations() * rig.blockSize / rate,
                                                           benchmark::Counter::kIsRate);
    }

    void worstBlock (benchmark::State& state)
    {
        const int block = (int) state.range (0);
        Rig rig (Setting::allOn, block);
        rig.warmUp (1.0);

        using clock = std::chrono::steady_clock;
        double worst = 0.0, worstHeavy = 0.0, sumAll = 0.0;
        std::vector<double> heavy;
        long n = 0;
        long blockPos = (rig.calls * block) % 512;   // where the road's block stands
        for (auto _ : state)
        {
            // The call that acts: the eleventh, then every eleventh.
            const bool acting = (rig.calls % 11) == 10;
            const bool crosses = blockPos + block > 512 || (blockPos == 0 && rig.calls > 0);
            const auto t0 = clock::now();
            rig.callLoud();
            const auto t1 = clock::now();
            const double us = std::chrono::duration<double, std::micro> (t1 - t0).count();
            state.SetIterationTime (us * 1e-6);
            blockPos = (blockPos + block) % 512;
            worst = std::max (worst, us);
            sumAll += us;
            ++n;
            if (acting && crosses)
            {
                heavy.push_back (us);
                worstHeavy = std::max (worstHeavy, us);
            }
        }
        const double period = 1e6 * block / rate;
        std::sort (heavy.begin(), heavy.end());
        state.counters["period_us"] = period;
        state.counters["mean_us"] = sumAll / (double) std::max (1L, n);
        state.counters["worst_us"] = worst;
        state.counters["worst_share"] = worst / period;
        state.counters["heavy_calls"] = (double) heavy.size();
        state.counters["heavy_median_us"] = heavy.empty() ? 0.0 : heavy[heavy.size() / 2];
        state.counters["heavy_median_share"] = heavy.empty() ? 0.0 : heavy[heavy.size() / 2] / period;
        state.counters["heavy_worst_us"] = worstHeavy;
    }

    // The same all-on road, loud or silent after a loud passage, long enough
    // for every decay to run down through the denormal range.
    void loudOrSilent (benchmark::State& state, bool silent)
    {
        Rig rig (Setting::allOn, 512);
        rig.warmUp (3.0);
        if (silent)
            for (long i = 0; i < (long) (20.0 * rate / 512); ++i)
                rig.callSilent();
        for (auto _ : state)
        {
            if (silent)
                rig.callSilent();
            else
                rig.callLoud();
            benchmark::DoNotOptimize (rig.out[0].data());
        }
        state.counters["x_realtime"] = benchmark::Counter ((double) state.iterations() * rig.blockSize / rate,
                                                           benchmark::Counter::kIsRate);
    }

    void instanceHeap (benchmark::State& state)
    {
        plugin();
        for (auto _ : state)
        {
            const auto before = mallinfo2();
            auto rig = std::make_unique<Rig> (Setting::allOn, 512);
            const size_t signalBytes = 2 * rig->loud[0].size() * sizeof (float) + 3 * 512 * sizeof (float);
            rig->warmUp (0.2);
            const auto after = mallinfo2();
            state.counters["instance_heap_kB"] = ((double) (after.uordblks + after.hblkhd) - (double) (before.uordblks + before.hblkhd)
                                                  - (double) signalBytes) / 1024.0;
        }
    }
}

BENCHMARK_CAPTURE (realTimeFactor, defaults, Setting::defaults)->Unit (benchmark::kMicrosecond)->MinTime (2.0);
BENCHMARK_CAPTURE (realTimeFactor, allOn, Setting::allOn)->Unit (benchmark::kMicrosecond)->MinTime (2.0);
BENCHMARK (worstBlock)->Arg (64)->Arg (512)->UseManualTime()->Unit (benchmark::kMicrosecond)->Iterations (44000);
BENCHMARK_CAPTURE (loudOrSilent, loud, false)->Unit (benchmark::kMicrosecond)->MinTime (2.0);
BENCHMARK_CAPTURE (loudOrSilent, silenceAfterLoud, true)->Unit (benchmark::kMicrosecond)->MinTime (2.0);
BENCHMARK (instanceHeap)->Iterations (1)->Unit (benchmark::kMillisecond);

// "mvbench --write-all-on-chunk FILE" saves the all-on setting as a bank
// chunk (program 0), for timed runs of the host tool.
int main (int argc, char** argv)
{
    if (argc == 3 && std::strcmp (argv[1], "--write-all-on-chunk") == 0)
    {
        mvhost::Effect fx (plugin());
        for (auto& [index, value] : mvsettings::allSectionsOn())
            fx.setParameter (index, value);
        const auto chunk = fx.getChunk (false);
        std::ofstream (argv[2], std::ios::binary).write (reinterpret_cast<const char*> (chunk.data()), (std::streamsize) chunk.size());
        return chunk.empty() ? 1 : 0;
    }
    benchmark::Initialize (&argc, argv);
    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
