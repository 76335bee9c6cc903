// mvhost: the project's command-line VST 2.4 host.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#if defined(_WIN32)
 #include <io.h>
#else
 #include <unistd.h>
 #include "mvXAtoms.h"
#endif

#include "AtomicFile.h"
#include "AudioFile.h"
#include "EditorWindow.h"
#include "Render.h"
#include "VstHost.h"

using namespace mvhost;

namespace
{
    const char* const usageText =
        "usage: mvhost COMMAND PLUGIN [options]\n"
        "\n"
        "commands:\n"
        "  info PLUGIN                      identity, flags, parameters, programs, capabilities\n"
        "  chunk-get PLUGIN FILE            save the state chunk (the bank; --program-chunk: the program)\n"
        "  chunk-set PLUGIN FILE            load a state chunk and show the programs afterwards\n"
        "  render PLUGIN --out FILE.wav     render audio through the plug-in (32-bit float WAV)\n"
        "        (--in FILE | --signal KIND [--seconds S] [--rate HZ])\n"
        "        [--block N]                host block size (default 512)\n"
        "  editor PLUGIN --screenshot FILE.png [--seconds S]\n"
        "                                   open the editor in an X11 window and capture it\n"
        "\n"
        "options applied before the command, in this order:\n"
        "  --chunk FILE                     load a bank chunk\n"
        "  --program N                      select program N\n"
        "  --set PARAM=VALUE                set a parameter by index or host-visible name (repeatable)\n"
        "  --host-version N                 the host's answer to the version query (default 2400)\n"
        "  --program-chunk                  chunk-get / chunk-set use the program chunk instead of the bank\n"
        "  --quiet                          no progress output\n"
        "\n"
        "signals: sine[:HZ], chord, noise, impulse, silence, sweep\n"
        "input files: what libsndfile reads (WAV, AIFF, FLAC, ...); a mono file feeds every input\n";

    struct UsageError : std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };

    struct Arguments
    {
        std::string command, plugin, file;
        std::string in, out, signal, screenshot, chunk;
        double seconds = -1.0, rate = 44100.0;
        int block = 512, program = -1;
        VstIntPtr hostVersion = 2400;
        bool programChunk = false, quiet = false;
        std::vector<std::pair<std::string, float>> sets;
    };

    double parseNumber (const std::string& text, const std::string& what)
    {
        char* end = nullptr;
        const double v = std::strtod (text.c_str(), &end);
        if (text.empty() || end == nullptr || *end != 0 || ! std::isfinite (v))
            throw UsageError ("bad " + what + ": '" + text + "'");
        return v;
    }

    int parseInt (const std::string& text, const std::string& what)
    {
        char* end = nullptr;
        const long v = std::strtol (text.c_str(), &end, 10);
        if (text.empty() || end == nullptr || *end != 0 || v < -2147483647L || v > 2147483647L)
            throw UsageError ("bad " + what + ": '" + text + "'");
        return (int) v;
    }

    Arguments parse (int argc, char** argv)
    {
        Arguments a;
        std::vector<std::string> positional;
        for (int i = 1; i < argc; ++i)
        {
            const std::string arg = argv[i];
            auto value = [&] () -> std::string
            {
                if (i + 1 >= argc)
                    throw UsageError (arg + " needs a value");
                return argv[++i];
            };
            if (arg == "--in") a.in = value();
            else if (arg == "--out") a.out = value();
            else if (arg == "--signal") a.signal = value();
            else if (arg == "--screenshot") a.screenshot = value();
            else if (arg == "--chunk") a.chunk = value();
            else if (arg == "--seconds") a.seconds = parseNumber (value(), "--seconds");
            else if (arg == "--rate") a.rate = parseNumber (value(), "--rate");
            else if (arg == "--block") a.block = parseInt (value(), "--block");
            else if (arg == "--program") a.program = parseInt (value(), "--program");
            else if (arg == "--host-version") a.hostVersion = parseInt (value(), "--host-version");
            else if (arg == "--program-chunk") a.programChunk = true;
            else if (arg == "--quiet") a.quiet = true;
            else if (arg == "--set")
            {
                const std::string s = value();
                const auto eq = s.rfind ('=');
                if (eq == std::string::npos || eq == 0)
                    throw UsageError ("--set takes PARAM=VALUE, got '" + s + "'");
                a.sets.emplace_back (s.substr (0, eq), (float) parseNumber (s.substr (eq + 1), "parameter value"));
            }
            else if (arg == "-h" || arg == "--help") { std::cout << usageText; std::exit (0); }
            else if (arg.rfind ("--", 0) == 0) throw UsageError ("unknown option " + arg);
            else positional.push_back (arg);
        }
        if (positional.size() < 2)
            throw UsageError ("a command and a plug-in are needed");
        a.command = positional[0];
        a.plugin = positional[1];
        if (positional.size() > 2) a.file = positional[2];
        if (positional.size() > 3) throw UsageError ("too many arguments");

        if (a.command == "chunk-get" || a.command == "chunk-set")
        {
            if (a.file.empty()) throw UsageError (a.command + " needs a FILE");
        }
        else if (a.command == "render")
        {
            if (a.out.empty()) throw UsageError ("render needs --out FILE.wav");
            if (a.in.empty() == a.signal.empty()) throw UsageError ("render needs exactly one of --in or --signal");
            if (a.block < 1 || a.block > 1 << 20) throw UsageError ("--block must be 1 to 1048576");
            if (! (a.rate >= 1000.0 && a.rate <= 1536000.0)) throw UsageError ("--rate must be 1000 to 1536000");
        }
        else if (a.command == "editor")
        {
            if (a.screenshot.empty()) throw UsageError ("editor needs --screenshot FILE.png");
        }
        else if (a.command != "info")
            throw UsageError ("unknown command '" + a.command + "'");
        if (! a.file.empty() && a.command != "chunk-get" && a.command != "chunk-set")
            throw UsageError ("unexpected argument '" + a.file + "'");
        return a;
    }

    std::vector<uint8_t> readFile (const std::string& path)
    {
        std::ifstream in (path, std::ios::binary);
        if (! in)
            throw std::runtime_error ("'" + path + "': cannot open for reading");
        return std::vector<uint8_t> ((std::istreambuf_iterator<char> (in)), std::istreambuf_iterator<char>());
    }

    void applyOptions (Effect& effect, const Arguments& a)
    {
        if (! a.chunk.empty())
        {
            const auto data = readFile (a.chunk);
            effect.setChunk (data, false);
        }
        if (a.program >= 0)
        {
            if (a.program >= effect.raw()->numPrograms)
                throw UsageError ("--program " + std::to_string (a.program) + " is out of range (0 to "
                                  + std::to_string (effect.raw()->numPrograms - 1) + ")");
            effect.setProgram (a.program);
        }
        for (auto& [name, value] : a.sets)
        {
            const int index = effect.findParameter (name);
            if (index < 0)
                throw UsageError ("no parameter '" + name + "'");
            effect.setParameter (index, value);
        }
    }

    void printInfo (Effect& effect)
    {
        AEffect* e = effect.raw();
        std::printf ("effect name: %s\n", effect.effectName().c_str());
        std::printf ("vendor: %s\n", effect.vendorName().c_str());
        std::printf ("product: %s\n", effect.productName().c_str());
        std::printf ("vendor version: %ld\n", (long) effect.dispatch (effGetVendorVersion));
        std::printf ("unique id: %s\n", fourCharCode (e->uniqueID).c_str());
        std::printf ("record version: %d\n", e->version);
        std::printf ("vst version: %ld\n", (long) effect.dispatch (effGetVstVersion));
        std::printf ("category: %ld\n", (long) effect.dispatch (effGetPlugCategory));
        std::printf ("inputs: %d\n", e->numInputs);
        std::printf ("outputs: %d\n", e->numOutputs);
        std::printf ("flags: %s\n", flagNames (e->flags).c_str());
        std::printf ("initial delay: %d\n", e->initialDelay);
        std::printf ("tail size: %ld\n", (long) effect.dispatch (effGetTailSize));
        for (int pin = 0; pin < e->numInputs; ++pin)
        {
            VstPinProperties p {};
            if (effect.dispatch (effGetInputProperties, pin, 0, &p) != 0)
                std::printf ("input pin %d: label='%.63s' flags=%d\n", pin, p.label, p.flags);
        }
        for (int pin = 0; pin < e->numOutputs; ++pin)
        {
            VstPinProperties p {};
            if (effect.dispatch (effGetOutputProperties, pin, 0, &p) != 0)
                std::printf ("output pin %d: label='%.63s' flags=%d\n", pin, p.label, p.flags);
        }
        std::printf ("parameters: %d\n", e->numParams);
        for (int i = 0; i < e->numParams; ++i)
            std::printf ("parameter %d: name='%s' text='%s' value=%.9g\n", i, effect.parameterName (i).c_str(),
                         effect.parameterText (i).c_str(), (double) effect.getParameter (i));
        std::printf ("programs: %d\n", e->numPrograms);
        std::printf ("current program: %d '%s'\n", effect.getProgram(), effect.programName().c_str());
        for (int i = 0; i < e->numPrograms; ++i)
            std::printf ("program %d: '%s'\n", i, effect.programNameIndexed (i).c_str());
        static const char* const capabilities[] = {
            "receiveVstEvents", "receiveVstMidiEvent", "receiveVstMidiEvents", "sendVstEvents", "sendVstMidiEvent",
            "sendVstMidiEvents", "receiveVstTimeInfo", "conformsToWindowRules", "bypass", "openCloseAnyThread",
            "supportsViewDpiScaling", "hasCockosExtensions", "MPE", "offline", "midiProgramNames" };
        for (auto* c : capabilities)
            std::printf ("can do %s: %ld\n", c, (long) effect.canDo (c));
    }

    int run (const Arguments& a)
    {
       #if ! defined(_WIN32)
        // Without a window manager the X server lacks atoms that plug-in
        // toolkits look up when they start; create them before the plug-in does.
        std::unique_ptr<XAtomKeeper> atoms;
        if (a.command == "editor")
            atoms = std::make_unique<XAtomKeeper>();
       #endif
        PluginLibrary library (a.plugin);
        Effect::Options options;
        options.hostVersion = a.hostVersion;
        options.sampleRate = a.rate;
        options.blockSize = a.block;
        Effect effect (library, options);
        applyOptions (effect, a);

        if (a.command == "info")
        {
            printInfo (effect);
        }
        else if (a.command == "chunk-get")
        {
            const auto data = effect.getChunk (a.programChunk);
            writeFileAtomically (a.file, data);
            std::printf ("wrote %zu bytes to %s\n", data.size(), a.file.c_str());
        }
        else if (a.command == "chunk-set")
        {
            const auto data = readFile (a.file);
            const VstIntPtr result = effect.setChunk (data, a.programChunk);
            std::printf ("loaded %zu bytes (plug-in answered %ld)\n", data.size(), (long) result);
            std::printf ("current program: %d '%s'\n", effect.getProgram(), effect.programName().c_str());
            for (int i = 0; i < effect.raw()->numPrograms; ++i)
                std::printf ("program %d: '%s'\n", i, effect.programNameIndexed (i).c_str());
        }
        else if (a.command == "render")
        {
            const int numInputs = effect.raw()->numInputs;
            AudioData input;
            if (! a.in.empty())
                input = readAudio (a.in);
            else
                input = makeSignal (a.signal, a.rate, a.seconds >= 0.0 ? a.seconds : 4.0, numInputs);

            // A mono file feeds every input, as a DAW feeds a mono track into a stereo insert.
            if (input.channels.size() == 1 && numInputs > 1)
                input.channels.assign ((size_t) numInputs, input.channels[0]);
            if ((int) input.channels.size() != numInputs)
                throw std::runtime_error ("'" + a.in + "' has " + std::to_string (input.channels.size())
                                          + " channels; the plug-in takes " + std::to_string (numInputs)
                                          + " (or a mono file, which feeds every input)");

            const bool showProgress = ! a.quiet && input.numFrames() > (size_t) (input.sampleRate * 10.0);
            int lastShown = -1;
           #if defined(_WIN32)
            const bool tty = _isatty (2) != 0;
           #else
            const bool tty = isatty (2) != 0;
           #endif
            auto progress = [&] (double done)
            {
                const int percent = (int) (done * 100.0);
                if (! showProgress || percent / 10 == lastShown / 10)
                    return;
                lastShown = percent;
                std::fprintf (stderr, tty ? "\rrendering %3d%%" : "rendering %3d%%\n", percent);
                if (tty && percent >= 100) std::fputc ('\n', stderr);
            };
            const AudioData output = render (effect, input, a.block, progress);
            writeWav (a.out, output);
            if (! a.quiet)
                std::printf ("rendered %zu frames at %.0f Hz in blocks of %d to %s\n", output.numFrames(), output.sampleRate,
                             a.block, a.out.c_str());
        }
        else if (a.command == "editor")
        {
            const auto result = openEditorAndCapture (effect, a.seconds >= 0.0 ? a.seconds : 1.0, a.screenshot);
            std::printf ("captured the %dx%d editor to %s\n", result.width, result.height, a.screenshot.c_str());
        }
        return 0;
    }
}

int main (int argc, char** argv)
{
    try
    {
        return run (parse (argc, argv));
    }
    catch (const UsageError& e)
    {
        std::fprintf (stderr, "mvhost: %s\n\n%s", e.what(), usageText);
        return 2;
    }
    catch (const std::exception& e)
    {
        std::fprintf (stderr, "mvhost: %s\n", e.what());
        return 1;
    }
}
