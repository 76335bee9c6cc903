// The host tool's command line: what it prints and how it fails.

#include <fstream>

#include <gtest/gtest.h>

#include "hostTestSupport.h"

using namespace mvtest;

namespace
{
    bool exists (const std::string& path) { return std::ifstream (path).good(); }
}

TEST (HostCli, InfoShowsIdentityParametersAndPrograms)
{
    const auto r = runHost ("info " + quotedPlugin());
    ASSERT_EQ (r.status, 0) << r.output;
    for (const char* line : { "effect name: MV-Wumbler QXV\n", "vendor: Mervane\n", "vendor version: 110\n",
                              "unique id: Mw27\n", "record version: 110\n", "inputs: 2\n", "outputs: 2\n",
                              "flags: HasEditor CanReplacing ProgramChunks NoSoundInStop\n", "initial delay: 0\n",
                              "parameters: 128\n", "parameter 20: name='Ch1 Amp VarEnab' text='0.00' value=0\n",
                              "programs: 128\n", "program 127: 'Disabled'\n", "can do bypass: 1\n",
                              "can do receiveVstMidiEvent: -1\n", "input pin 1: label='2' flags=3\n" })
        EXPECT_NE (r.output.find (line), std::string::npos) << line;
}

TEST (HostCli, FailuresAreClearAndLeaveNoOutput)
{
    struct Case { std::string args; int status; const char* message; };
    const std::string out = tempPath ("never.bin");
    std::remove (out.c_str());
    const Case cases[] = {
        { "info /nonexistent/plugin.so", 1, "no such file" },
        { "info /etc/hostname", 1, "cannot load" },
        { "info /usr/lib/x86_64-linux-gnu/libz.so.1", 1, "not a VST 2.4 plug-in" },
        { "info " + quotedPlugin() + " --host-version 0", 1, "returned no effect" },
        { "frobnicate " + quotedPlugin(), 2, "unknown command" },
        { "info", 2, "a command and a plug-in are needed" },
        { "chunk-get " + quotedPlugin(), 2, "needs a FILE" },
        { "render " + quotedPlugin() + " --signal sine", 2, "needs --out" },
        { "render " + quotedPlugin() + " --signal sine --in x.wav --out y.wav", 2, "exactly one of" },
        { "render " + quotedPlugin() + " --signal sine --out y.wav --block 0", 2, "--block" },
        { "info " + quotedPlugin() + " --set NoSuchParameter=1", 2, "no parameter" },
        { "info " + quotedPlugin() + " --set 7=abc", 2, "bad parameter value" },
        { "info " + quotedPlugin() + " --program 128", 2, "out of range" },
        { "chunk-get " + quotedPlugin() + " /nonexistent-dir/out.bin", 1, "cannot open for writing" },
        { "chunk-set " + quotedPlugin() + " /nonexistent/in.bin", 1, "cannot open for reading" },
    };
    for (auto& c : cases)
    {
        const auto r = runHost (c.args);
        EXPECT_EQ (r.status, c.status) << c.args << "\n" << r.output;
        EXPECT_NE (r.output.find (c.message), std::string::npos) << c.args << "\n" << r.output;
    }
    EXPECT_FALSE (exists (out));
}

TEST (HostCli, RenderRejectsBadInputWithoutPartialOutput)
{
    const std::string bad = tempPath ("not-audio.wav");
    std::ofstream (bad) << "this is not audio";
    // A float WAV header that declares no channels, with some data.
    const std::string noChannels = tempPath ("no-channels.wav");
    {
        const unsigned char header[44] = { 'R', 'I', 'F', 'F', 44, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                                           3, 0, 0, 0, 0x44, 0xAC, 0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 'd', 'a', 't', 'a', 8, 0, 0, 0 };
        std::ofstream out (noChannels, std::ios::binary);
        out.write (reinterpret_cast<const char*> (header), sizeof (header));
        out.write ("\0\0\0\0\0\0\0\0", 8);
    }
    const std::string threeChannels = tempPath ("three-channels.wav");
    {
        mvhost::AudioData a;
        a.channels.assign (3, std::vector<float> (100, 0.1f));
        mvhost::writeWav (threeChannels, a);
    }
    const std::string out = tempPath ("render-out.wav");
    std::remove (out.c_str());

    struct Case { std::string args; const char* message; };
    const Case cases[] = {
        { "--in '" + bad + "' --out '" + out + "'", "cannot read audio: Format not recognised" },
        { "--in '" + tempPath ("missing.flac") + "' --out '" + out + "'", "cannot read audio: System error" },
        { "--in '" + noChannels + "' --out '" + out + "'", "cannot read audio: Channel count is zero" },
        { "--in '" + threeChannels + "' --out '" + out + "'", "has 3 channels; the plug-in takes 2 (or a mono file" },
        { "--signal sine --seconds 0.1 --out /nonexistent-dir/x.wav", "cannot open for writing" },
    };
    for (auto& c : cases)
    {
        const auto r = runHost ("render " + quotedPlugin() + " " + c.args);
        EXPECT_EQ (r.status, 1) << c.args << "\n" << r.output;
        EXPECT_NE (r.output.find (c.message), std::string::npos) << c.args << "\n" << r.output;
    }
    EXPECT_FALSE (exists (out));
    EXPECT_FALSE (exists (out + ".partial"));
}

TEST (HostCli, ChunkCommandsRoundTrip)
{
    // A read renames every program, so the second save is the fixed point.
    const std::string first = tempPath ("bank-first.bin");
    const std::string second = tempPath ("bank-second.bin");
    const std::string third = tempPath ("bank-third.bin");
    auto r = runHost ("chunk-get " + quotedPlugin() + " '" + first + "' --set 7=0.25");
    ASSERT_EQ (r.status, 0) << r.output;
    r = runHost ("chunk-get " + quotedPlugin() + " '" + second + "' --chunk '" + first + "'");
    ASSERT_EQ (r.status, 0) << r.output;
    r = runHost ("chunk-get " + quotedPlugin() + " '" + third + "' --chunk '" + second + "'");
    ASSERT_EQ (r.status, 0) << r.output;
    auto slurp = [] (const std::string& path)
    {
        std::ifstream in (path, std::ios::binary);
        return std::string ((std::istreambuf_iterator<char> (in)), std::istreambuf_iterator<char>());
    };
    const std::string a = slurp (first), b = slurp (second), c = slurp (third);
    ASSERT_GT (a.size(), 9u);
    EXPECT_EQ (b, c);
    EXPECT_NE (a.find ("Ch1Gain0=\"0.25\""), std::string::npos);
    EXPECT_NE (b.find ("Ch1Gain0=\"0.25\""), std::string::npos);

    r = runHost ("chunk-set " + quotedPlugin() + " '" + first + "'");
    EXPECT_EQ (r.status, 0) << r.output;
    EXPECT_NE (r.output.find ("program 0: 'disabled'"), std::string::npos) << r.output;
}
