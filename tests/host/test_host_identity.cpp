// The built library through its exported entry point, as a host sees it.

#include <cmath>
#include <cstring>
#include <fstream>
#include <thread>

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "hostTestSupport.h"

using namespace mvtest;

TEST (HostIdentity, RecordAndStrings)
{
    auto fx = newEffect();
    AEffect* e = fx->raw();
    EXPECT_EQ (e->magic, kEffectMagic);
    EXPECT_EQ (fx->effectName(), "MV-Wumbler QXV");
    EXPECT_EQ (fx->productName(), "MV-Wumbler QXV");
    EXPECT_EQ (fx->vendorName(), "Mervane");
    EXPECT_EQ (fx->dispatch (effGetVendorVersion), 110);
    EXPECT_EQ (e->version, 110);
    EXPECT_EQ (mvhost::fourCharCode (e->uniqueID), "Mw27");
    EXPECT_EQ (e->numInputs, 2);
    EXPECT_EQ (e->numOutputs, 2);
    EXPECT_EQ (e->numParams, 128);
    EXPECT_EQ (e->numPrograms, 128);
    EXPECT_EQ (e->initialDelay, 0);
    EXPECT_EQ (fx->dispatch (effGetTailSize), 0);
    EXPECT_EQ (fx->dispatch (effGetVstVersion), 2400);
    EXPECT_EQ (fx->dispatch (effGetPlugCategory), kPlugCategEffect);
    EXPECT_EQ (e->flags, effFlagsHasEditor | effFlagsCanReplacing | effFlagsProgramChunks | effFlagsNoSoundInStop);
    EXPECT_NE (e->processReplacing, nullptr);
}

TEST (HostIdentity, CapabilityAnswers)
{
    auto fx = newEffect();
    struct Case { const char* text; VstIntPtr answer; };
    const Case cases[] = {
        { "receiveVstEvents", -1 }, { "receiveVstMidiEvent", -1 }, { "receiveVstMidiEvents", -1 },
        { "sendVstEvents", -1 },    { "sendVstMidiEvent", -1 },    { "sendVstMidiEvents", -1 },
        { "receiveVstTimeInfo", 1 }, { "conformsToWindowRules", 1 }, { "bypass", 1 },
        { "openCloseAnyThread", -1 },
        { "supportsViewDpiScaling", 0 }, { "hasCockosExtensions", 0 }, { "MPE", 0 }, { "offline", 0 }, { "", 0 },
    };
    for (auto& c : cases)
        EXPECT_EQ (fx->canDo (c.text), c.answer) << c.text;
    EXPECT_EQ (fx->dispatch (effCanDo, 0, 0, nullptr), 0);
}

TEST (HostIdentity, PinsAreLabelledStereoPairs)
{
    auto fx = newEffect();
    for (VstInt32 opcode : { (VstInt32) effGetInputProperties, (VstInt32) effGetOutputProperties })
    {
        for (int pin = 0; pin < 2; ++pin)
        {
            VstPinProperties p;
            std::memset (&p, 0x55, sizeof (p));
            ASSERT_EQ (fx->dispatch (opcode, pin, 0, &p), 1);
            EXPECT_STREQ (p.label, pin == 0 ? "1" : "2");
            EXPECT_STREQ (p.shortLabel, pin == 0 ? "1" : "2");
            EXPECT_EQ (p.flags, kVstPinIsActive | kVstPinIsStereo);
            // Nothing written past the record's own label fields.
            EXPECT_EQ ((unsigned char) p.future[0], 0x55);
        }
        VstPinProperties p {};
        EXPECT_EQ (fx->dispatch (opcode, 2, 0, &p), 0);
    }
}

TEST (HostIdentity, NamesAndTextsFitTheHostBuffers)
{
    auto fx = newEffect();
    // getString throws if anything is written past the buffer.
    EXPECT_EQ (fx->parameterName (0), "Dry On Off");
    EXPECT_EQ (fx->parameterName (19), "Ch1 Phase VarAm");
    EXPECT_EQ (fx->parameterName (24), "Ch1  EQ HFreque");
    EXPECT_EQ (fx->parameterName (117), "Ch4 PitchVarAmp");
    EXPECT_EQ (fx->parameterName (118), "On-Off");
    EXPECT_EQ (fx->parameterText (2), "0.50");
    EXPECT_EQ (fx->parameterText (118), "0.00");
    EXPECT_EQ (fx->parameterLabel (2), "");
    for (int i = 0; i < 128; ++i)
        EXPECT_LE (fx->parameterName (i).size(), 15u) << i;

    fx->setParameter (7, 0.125f);
    EXPECT_EQ (fx->parameterText (7), "0.13");
    EXPECT_EQ (fx->getParameter (7), 0.125f);
}

TEST (HostIdentity, ProgramsThroughTheDispatcher)
{
    auto fx = newEffect();
    EXPECT_EQ (fx->getProgram(), 0);
    EXPECT_EQ (fx->programName(), "Disabled");
    EXPECT_EQ (fx->programNameIndexed (127), "Disabled");

    fx->setProgram (3);
    EXPECT_EQ (fx->getProgram(), 3);
    fx->setParameter (7, 0.6f);
    fx->setProgram (4);
    EXPECT_EQ (fx->getParameter (7), 0.0f);
    fx->setProgram (3);
    EXPECT_EQ (fx->getParameter (7), 0.6f);

    fx->setProgramName ("Thick Lead");
    EXPECT_EQ (fx->programName(), "Thick Lead");
    EXPECT_EQ (fx->programNameIndexed (3), "Thick Lead");
    EXPECT_EQ (fx->programNameIndexed (4), "Disabled");

    // A long name reaches the host cut to 23 characters.
    fx->dispatch (effSetProgramName, 0, 0, const_cast<char*> ("abcdefghijklmnopqrstuvw"));
    EXPECT_EQ (fx->programName(), "abcdefghijklmnopqrstuvw");
    auto* slotName = "abcdefghijklmnopqrstuvwxyz0123";
    fx->dispatch (effSetProgramName, 0, 0, const_cast<char*> (slotName));
    EXPECT_EQ (fx->programName(), "abcdefghijklmnopqrstuvw");

    // The host's program change passes any number on; out-of-range ones change nothing.
    fx->setProgram (200);
    EXPECT_EQ (fx->getProgram(), 3);
    fx->setProgram (-5);
    EXPECT_EQ (fx->getProgram(), 3);
}

TEST (HostIdentity, HostAnsweringVersionZeroGetsNoPlugin)
{
    mvhost::Effect::Options options;
    options.hostVersion = 0;
    EXPECT_THROW (mvhost::Effect (plugin(), options), std::runtime_error);
}

TEST (HostIdentity, ExportsAndOldEntryPoints)
{
    using Entry = AEffect* (*) (audioMasterCallback);
    auto* main = reinterpret_cast<Entry> (plugin().symbol ("main"));
    ASSERT_NE (main, nullptr);
    AEffect* viaMain = main (&mvhost::Effect::hostCallback);
    ASSERT_NE (viaMain, nullptr);
    // The old entry gives the same filtered effect.
    char text[64] = "supportsViewDpiScaling";
    EXPECT_EQ (viaMain->dispatcher (viaMain, effCanDo, 0, 0, text, 0.0f), 0);
    viaMain->dispatcher (viaMain, effClose, 0, 0, nullptr, 0.0f);

    using Nothing = void* (*)();
    auto* newPlugIn = reinterpret_cast<Nothing> (plugin().symbol ("NewPlugIn"));
    auto* descriptor = reinterpret_cast<Nothing> (plugin().symbol ("_PI_GetRoutineDescriptor"));
    ASSERT_NE (newPlugIn, nullptr);
    ASSERT_NE (descriptor, nullptr);
    EXPECT_EQ (newPlugIn(), nullptr);
    EXPECT_EQ (descriptor(), nullptr);
}

TEST (HostIdentity, TwoInstancesAreIndependent)
{
    auto a = newEffect();
    auto b = newEffect();
    a->setParameter (5, 0.9f);
    EXPECT_EQ (b->getParameter (5), 0.5f);
    b.reset();
    EXPECT_EQ (a->getParameter (5), 0.9f);
}

// The host itself: a plug-in we did not write proves the interface declaration
// is binary-compatible with real plug-ins.
TEST (HostThirdParty, LoadsAndRunsADebianPlugin)
{
    const char* path = "/usr/lib/vst/lsp-plugins/comp-delay-stereo.so";
    if (! std::ifstream (path).good())
        GTEST_SKIP() << "lsp-plugins-vst is not installed";

    mvhost::PluginLibrary library (path);
    mvhost::Effect fx (library);
    EXPECT_EQ (fx.effectName(), "Delay Compensator Stereo");
    EXPECT_EQ (fx.vendorName(), "LSP VST");
    EXPECT_EQ (mvhost::fourCharCode (fx.raw()->uniqueID), "qpwr");
    EXPECT_EQ (fx.raw()->numInputs, 2);
    EXPECT_EQ (fx.raw()->numOutputs, 2);
    ASSERT_GE (fx.raw()->numParams, 1);
    EXPECT_EQ (fx.parameterName (0), "bypass");
    EXPECT_EQ (fx.raw()->numPrograms, 0);

    auto input = mvhost::makeSignal ("sine:1000", 44100.0, 0.5, 2);
    auto output = mvhost::render (fx, input, 256);
    double energy = 0.0;
    for (auto& c : output.channels)
        for (float v : c)
        {
            ASSERT_TRUE (std::isfinite (v));
            energy += (double) v * v;
        }
    EXPECT_GT (energy, 1.0);
}
