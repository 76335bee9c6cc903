// Golden renders: a fixed set of settings, signals, rates and host block
// sizes rendered through the built library, each output kept as a 64-bit
// hash of its sample bits. Any change to the audio road's arithmetic shows
// here as the cases it touches.
//
// After a change that is meant to alter the output, print the table anew
// with MV_PRINT_GOLDEN=1 and paste it below.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hostTestSupport.h"
#include "mvParameters.h"
#include "../realtime/mvAllSectionsOn.h"

using namespace mvtest;

namespace
{
    struct GoldenCase
    {
        const char* name;
        const char* setting;   // "power-on", "factory:N", "all-on", "all-on-mono", "all-on-voice3-off"
        const char* signal;
        double rate;
        int block;
        uint64_t hash;
    };

    // name, setting, signal, rate, host block, hash of the output
    const GoldenCase goldenCases[] = {
        { "power-on-chord",        "power-on",          "chord",   44100.0, 512, 0x1cc0e66ac1bfb098ull },
        { "power-on-noise",        "power-on",          "noise",   44100.0, 512, 0xf928d76eb60e5726ull },
        { "factory0-chord",        "factory:0",         "chord",   44100.0, 512, 0x56849eee9f6cf6f0ull },
        { "factory1-chord",        "factory:1",         "chord",   44100.0, 512, 0x82e8d40f45512cd1ull },
        { "factory2-chord",        "factory:2",         "chord",   44100.0, 512, 0xb037771c3545841eull },
        { "factory3-chord",        "factory:3",         "chord",   44100.0, 512, 0x705c79706cc58292ull },
        { "factory4-chord",        "factory:4",         "chord",   44100.0, 512, 0x51a728efabe03349ull },
        { "factory5-chord",        "factory:5",         "chord",   44100.0, 512, 0x0039dec952650799ull },
        { "factory6-chord",        "factory:6",         "chord",   44100.0, 512, 0x1bd65c01c1148bd5ull },
        { "factory7-chord",        "factory:7",         "chord",   44100.0, 512, 0xed57ab0950fc4a70ull },
        { "factory3-noise",        "factory:3",         "noise",   44100.0, 512, 0x40b36f742facaa6bull },
        { "factory7-noise",        "factory:7",         "noise",   44100.0, 512, 0x4437d12d43461264ull },
        { "all-on-chord",          "all-on",            "chord",   44100.0, 512, 0x3b439229ea0e063full },
        { "all-on-noise",          "all-on",            "noise",   44100.0, 512, 0x93db38a4bd2a48c7ull },
        { "all-on-sweep",          "all-on",            "sweep",   44100.0, 512, 0x0971f0c569ebc761ull },
        { "all-on-impulse",        "all-on",            "impulse", 44100.0, 512, 0xa2d67aa998fdfc52ull },
        { "all-on-noise-block64",  "all-on",            "noise",   44100.0, 64,  0x280fd252ae2308a7ull },
        { "all-on-noise-block100", "all-on",            "noise",   44100.0, 100, 0xd7c6a2130f15fe3eull },
        { "all-on-noise-96k",      "all-on",            "noise",   96000.0, 512, 0x5fba265a3577923eull },
        { "all-on-chord-96k",      "all-on",            "chord",   96000.0, 100, 0x806812e455081d8bull },
        { "all-on-mono-noise",     "all-on-mono",       "noise",   44100.0, 512, 0xedbdf53cccb2c099ull },
        { "all-on-voice3-off",     "all-on-voice3-off", "noise",   44100.0, 512, 0x4ab6831b23a9e0f2ull },
    };

    uint64_t fnv1a (const std::vector<std::vector<float>>& channels)
    {
        uint64_t h = 0xcbf29ce484222325ull;
        for (const auto& channel : channels)
            for (float x : channel)
            {
                uint32_t bits;
                std::memcpy (&bits, &x, sizeof bits);
                for (int b = 0; b < 4; ++b)
                {
                    h ^= (bits >> (8 * b)) & 0xffu;
                    h *= 0x100000001b3ull;
                }
            }
        return h;
    }

    void applySetting (mvhost::Effect& fx, const std::string& setting)
    {
        if (setting.rfind ("factory:", 0) == 0)
        {
            const auto bank = factoryBank();
            ASSERT_FALSE (bank.empty());
            fx.setChunk (bank, false);
            fx.setProgram (std::atoi (setting.c_str() + 8));
            ASSERT_EQ (fx.getParameter (OnButton), 1.0f) << "the factory program is not loaded";
            return;
        }
        if (setting == "power-on")
        {
            fx.setParameter (OnButton, 1.0f);
            return;
        }
        for (auto [index, value] : mvsettings::allSectionsOn())
            fx.setParameter (index, value);
        if (setting == "all-on-mono")
            fx.setParameter (StereoButton, 0.0f);
        else if (setting == "all-on-voice3-off")
            fx.setParameter (mvVoiceIndex (3, mvVoiceParameter::OnOff), 0.0f);
    }

    uint64_t renderHash (const GoldenCase& c)
    {
        mvhost::Effect::Options options;
        options.sampleRate = c.rate;
        options.blockSize = c.block;
        mvhost::Effect fx (plugin(), options);
        applySetting (fx, c.setting);
        const mvhost::AudioData input = mvhost::makeSignal (c.signal, c.rate, 2.0, 2);
        return fnv1a (mvhost::render (fx, input, c.block).channels);
    }
}

TEST (HostGolden, RendersKeepEveryBit)
{
    const bool print = std::getenv ("MV_PRINT_GOLDEN") != nullptr;
    for (const auto& c : goldenCases)
    {
        const uint64_t hash = renderHash (c);
        if (print)
            std::printf ("        { %-24s %-20s %-10s %.1f, %-4s 0x%016llxull },\n",
                         ("\"" + std::string (c.name) + "\",").c_str(), ("\"" + std::string (c.setting) + "\",").c_str(),
                         ("\"" + std::string (c.signal) + "\",").c_str(), c.rate,
                         (std::to_string (c.block) + ",").c_str(), (unsigned long long) hash);
        else
            EXPECT_EQ (hash, c.hash) << c.name;
    }
}
