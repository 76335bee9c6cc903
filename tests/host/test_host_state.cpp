// State through the host's chunk calls: round trips, malformed chunks, and
// state calls racing the audio and message threads.

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "conformanceSupport.h"

using namespace mvtest;

namespace
{
    using Bytes = std::vector<uint8_t>;

    Bytes wrap (const std::string& xml)
    {
        Bytes b (8);
        const uint32_t magic = 0x21324356u, length = (uint32_t) xml.size();
        for (int i = 0; i < 4; ++i)
        {
            b[(size_t) i] = (uint8_t) (magic >> (8 * i));
            b[(size_t) (4 + i)] = (uint8_t) (length >> (8 * i));
        }
        b.reserve (xml.size() + 9);
        for (const char c : xml)
            b.push_back ((uint8_t) c);
        b.push_back (0);
        return b;
    }

    std::string text (const Bytes& chunk) { return chunk.size() > 9 ? std::string (chunk.begin() + 8, chunk.end() - 1) : std::string(); }

    // A bank with distinct values in every program, some preset texts, and
    // names already as a bank read leaves them.
    Bytes richBank()
    {
        auto fx = newEffect();
        std::mt19937 rng (21);
        std::uniform_real_distribution<float> unit (0.0f, 1.0f);
        const float odd[] = { 1.0e-7f, 1.0f / 3.0f, 0.1f, 0.999999f, 0.0f, 1.0f };
        for (int p = 0; p < 128; ++p)
        {
            fx->setProgram (p);
            for (int k = 0; k < kNumParameters; ++k)
                fx->setParameter (k, (k + p) % 17 == 0 ? odd[(size_t) (k + p) % 6] : unit (rng));
            if (p % 16 == 0)
                fx->setChunk (wrap ("<MV-WUMBLER_PRESET presetName=\"Wide &amp; warm " + std::to_string (p)
                                    + "\" category=\"Pads\" subCategory=\"Soft\" description=\"&lt;x&gt; &quot;q&quot;\"/>"), true);
        }
        auto loaded = newEffect();
        loaded->setChunk (fx->getChunk (false), false);
        return loaded->getChunk (false);
    }

    struct Snapshot
    {
        Bytes bank;
        std::vector<float> live;
        int program;
        std::vector<std::string> names;

        explicit Snapshot (mvhost::Effect& fx) : bank (fx.getChunk (false)), live (liveValues (fx)), program (fx.getProgram())
        {
            for (int p = 0; p < 128; ++p)
                names.push_back (fx.programNameIndexed (p));
        }
        bool operator== (const Snapshot& o) const { return bank == o.bank && sameBits (live, o.live) && program == o.program && names == o.names; }
    };
}

TEST (ConformanceState, BankSavedLoadedAndSavedAgainIsByteIdentical)
{
    auto a = newEffect();
    const Bytes saved = a->getChunk (false);
    ASSERT_GT (saved.size(), 9u) << "the bank chunk is empty";
    EXPECT_EQ (saved.back(), 0);
    EXPECT_EQ (saved[4] | saved[5] << 8 | saved[6] << 16 | (uint32_t) saved[7] << 24, (uint32_t) saved.size() - 9);

    auto b = newEffect();
    b->setChunk (saved, false);
    const Bytes again = b->getChunk (false);
    auto c = newEffect();
    c->setChunk (again, false);
    EXPECT_EQ (c->getChunk (false), again);

    // The one change a read makes: every program name becomes "disabled".
    std::string expected = text (saved);
    for (size_t at; (at = expected.find ("=\"Disabled\"")) != std::string::npos;)
        expected.replace (at, 11, "=\"disabled\"");
    EXPECT_EQ (text (again), expected);
    EXPECT_EQ (b->programNameIndexed (77), "disabled");
    EXPECT_EQ (b->raw()->numPrograms, 128);
}

TEST (ConformanceState, EveryProgramSurvivesSaveAndRestore)
{
    const Bytes bank = richBank();
    auto source = newEffect();
    source->setChunk (bank, false);
    std::vector<std::vector<float>> expected;
    for (int p = 0; p < 128; ++p)
    {
        source->setProgram (p);
        expected.push_back (liveValues (*source));
    }

    auto fx = newEffect();
    setEverythingOn (*fx);
    fx->setProgram (9);
    const auto live = liveValues (*fx);
    fx->setChunk (bank, false);
    // The restored sound is heard at once: the current program is loaded again.
    EXPECT_FALSE (sameBits (live, expected[9]));
    EXPECT_TRUE (sameBits (liveValues (*fx), expected[9]));
    EXPECT_EQ (fx->getProgram(), 9);
    EXPECT_EQ (fx->getChunk (false), bank);

    for (int p : { 1, 127, 64, 0, 9, 33 })
    {
        fx->setProgram (p);
        EXPECT_TRUE (sameBits (liveValues (*fx), expected[(size_t) p])) << "program " << p;
    }
    EXPECT_EQ (fx->getChunk (false), bank);
    EXPECT_EQ (fx->raw()->numPrograms, 128);
}

TEST (ConformanceState, ProgramChunks)
{
    auto fx = newEffect();
    fx->setChunk (richBank(), false);
    fx->setProgram (4);

    // A program chunk carries the current program into another instance.
    const Bytes program = fx->getChunk (true);
    auto other = newEffect();
    other->setProgram (2);
    other->setChunk (program, true);
    EXPECT_TRUE (sameBits (liveValues (*other), liveValues (*fx)));
    EXPECT_EQ (other->getProgram(), 2);

    const Snapshot before (*fx);
    fx->setChunk (wrap ("<mv-wumbler_preset FMASTERGAIN=\"0.25\"/>"), true);
    EXPECT_EQ (fx->getParameter (kMasterGain), 0.25f);
    EXPECT_EQ (fx->getProgram(), 4);
    auto expectedLive = before.live;
    expectedLive[kMasterGain] = 0.25f;
    EXPECT_TRUE (sameBits (liveValues (*fx), expectedLive));
    // Only the current program took the value.
    fx->setProgram (5);
    fx->setProgram (4);
    EXPECT_EQ (fx->getParameter (kMasterGain), 0.25f);
    EXPECT_EQ (fx->programNameIndexed (4), "disabled");

    // A bank handed in as a program, or a preset as a bank, changes nothing.
    const Snapshot now (*fx);
    fx->setChunk (now.bank, true);
    EXPECT_TRUE (Snapshot (*fx) == now);
    fx->setChunk (wrap ("<MV-WUMBLER_PRESET fMasterGain=\"0.75\"/>"), false);
    EXPECT_TRUE (Snapshot (*fx) == now);
}

TEST (ConformanceBadInput, MalformedChunksChangeNothing)
{
    const Bytes bank = richBank();
    auto fx = newEffect();
    fx->setChunk (bank, false);
    setEverythingOn (*fx);
    fx->setProgram (6);
    fx->setChunk (bank, false);
    const Snapshot before (*fx);

    std::mt19937 rng (99);
    auto randomBytes = [&] (size_t n)
    {
        Bytes b (n);
        for (auto& v : b)
            v = (uint8_t) rng();
        return b;
    };
    auto withHeader = [] (Bytes b, uint32_t length)
    {
        for (int i = 0; i < 4; ++i)
            b[(size_t) (4 + i)] = (uint8_t) (length >> (8 * i));
        return b;
    };
    struct Case { std::string what; Bytes chunk; };
    std::vector<Case> cases = {
        { "empty", {} },
        { "one byte", { 0x56 } },
        { "header only", Bytes (bank.begin(), bank.begin() + 8) },
        { "nine bytes", Bytes (bank.begin(), bank.begin() + 9) },
        { "length 0", withHeader (bank, 0) },
        { "length with the top bit", withHeader (bank, 0x80000000u) },
        { "wrong magic", [&] { auto b = bank; b[0] ^= 1; return b; }() },
        { "not XML", wrap ("this is not xml at all <<<>>>") },
        { "another root", wrap ("<SOMETHING_ELSE DryOnOff0=\"0.5\"/>") },
        { "unclosed", wrap ("<MV-WUMBLER_BANK Version=\"1.0.0\" DryOnOff0=\"0.") },
        { "random megabytes", randomBytes (3 << 20) },
        { "random with a header", [&] { auto b = randomBytes (1 << 20); b[0] = 0x56; b[1] = 0x43; b[2] = 0x32; b[3] = 0x21; return withHeader (b, (1u << 20) - 9); }() },
    };
    for (size_t cut : { (size_t) 20, (size_t) 100, bank.size() / 2, bank.size() - 4 })
        cases.push_back ({ "truncated to " + std::to_string (cut), Bytes (bank.begin(), bank.begin() + (long) cut) });

    for (auto& c : cases)
        for (bool programOnly : { false, true })
        {
            SCOPED_TRACE (c.what + (programOnly ? " as a program" : " as a bank"));
            fx->setChunk (c.chunk, programOnly);
            EXPECT_TRUE (Snapshot (*fx) == before);
            fx->setChunk (bank, false);
        }

    // Bit flips may leave a readable bank; a bank read still never touches
    // the live values or the current program, and a program read of a bank
    // changes nothing.
    for (int i = 0; i < 40; ++i)
    {
        Bytes flipped = bank;
        for (int f = 0, n = 1 + (int) (rng() % 8); f < n; ++f)
            flipped[rng() % flipped.size()] ^= (uint8_t) (1u << (rng() % 8));
        fx->setChunk (flipped, true);
        ASSERT_TRUE (Snapshot (*fx) == before) << "flip " << i;
        fx->setChunk (flipped, false);
        ASSERT_TRUE (sameBits (liveValues (*fx), before.live)) << "flip " << i;
        ASSERT_EQ (fx->getProgram(), before.program);
        ASSERT_EQ (fx->raw()->numPrograms, 128);
        // What was read saves and reads back as a fixed point.
        const Bytes now = fx->getChunk (false);
        fx->setChunk (now, false);
        ASSERT_EQ (fx->getChunk (false), now) << "flip " << i;
        fx->setChunk (bank, false);
    }
}

TEST (ConformanceThreads, StateCallsWhileAudioRunsAndTextsAreRead)
{
    const Bytes bank = richBank();
    const auto input = mvhost::makeSignal ("noise", 44100.0, 2.0, 2);
    auto fx = newEffect();
    setEverythingOn (*fx);
    fx->prepare (44100.0, 8192);
    fx->resume();

    std::atomic<bool> done { false };
    std::thread state ([&]
    {
        std::mt19937 rng (5);
        while (! done.load())
        {
            fx->setChunk (bank, false);
            (void) fx->getChunk (false);
            fx->setChunk (wrap ("<MV-WUMBLER_PRESET presetName=\"Racing\" fMasterGain=\"0.5\" fOnButton=\"1\"/>"), true);
            fx->setProgram ((int) (rng() % 128));
            fx->setProgramName ("Renamed " + std::to_string (rng() % 100));
        }
    });
    std::thread message ([&]
    {
        size_t chars = 0;
        for (int p = 0; ! done.load(); p = (p + 1) % 128)
        {
            chars += fx->programNameIndexed (p).size() + fx->programName().size() + fx->parameterText (p).size();
            fx->dispatch (effEditIdle);
        }
        EXPECT_GT (chars, 0u);
    });
    const auto run = runBlocks (*fx, input, randomBlocks (3), false);
    done = true;
    state.join();
    message.join();

    EXPECT_EQ (inspect (run.output).notFinite, 0u);
    // The instance is whole afterwards: its bank saves and reads back unchanged.
    fx->setChunk (bank, false);
    EXPECT_EQ (fx->getChunk (false), bank);
    EXPECT_EQ (fx->raw()->numPrograms, 128);
}

// A bank text cut inside its start tag must not read as a bank with every
// later value missing.
TEST (ConformanceBadInput, BankTextCutInsideTheStartTagIsRejected)
{
    const Bytes bank = richBank();
    auto fx = newEffect();
    fx->setChunk (bank, false);
    const Snapshot before (*fx);
    Bytes cut (bank.begin(), bank.begin() + 40);
    for (int i = 0; i < 4; ++i)
        cut[(size_t) (4 + i)] = (uint8_t) (32u >> (8 * i));
    fx->setChunk (cut, false);
    EXPECT_TRUE (Snapshot (*fx) == before);
}
