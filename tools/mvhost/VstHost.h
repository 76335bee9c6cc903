#pragma once

// A minimal VST 2.4 host: loads a plug-in library through its exported entry
// point and talks to the effect exactly as a DAW does.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "pluginterfaces/vst2.x/aeffectx.h"

namespace mvhost
{
    class PluginLibrary
    {
    public:
        // Opens the library; throws std::runtime_error with a readable reason.
        explicit PluginLibrary (const std::string& path);
        ~PluginLibrary();

        PluginLibrary (const PluginLibrary&) = delete;
        PluginLibrary& operator= (const PluginLibrary&) = delete;

        using EntryPoint = AEffect* (*) (audioMasterCallback);
        EntryPoint entryPoint() const noexcept { return entry; }
        void* symbol (const char* name) const;
        const std::string& path() const noexcept { return libraryPath; }

    private:
        std::string libraryPath;
        void* handle = nullptr;
        EntryPoint entry = nullptr;
    };

    struct AutomationEvent
    {
        int index;
        float value;
    };

    // One effect instance with the host side of its callback.
    class Effect
    {
    public:
        struct Options
        {
            VstIntPtr hostVersion = 2400;
            double sampleRate = 44100.0;
            int blockSize = 512;
        };

        // Creates the effect through the entry point (effOpen included);
        // throws std::runtime_error when the entry point gives no effect.
        Effect (const PluginLibrary& library, Options options);
        Effect (const PluginLibrary& library) : Effect (library, Options()) {}
        ~Effect();

        Effect (const Effect&) = delete;
        Effect& operator= (const Effect&) = delete;

        AEffect* raw() const noexcept { return effect; }
        VstIntPtr dispatch (VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr, float opt = 0.0f);

        // Texts the way a host reads them: into a buffer of the given size.
        std::string getString (VstInt32 opcode, VstInt32 index = 0, size_t bufferSize = 256);
        std::string effectName()  { return getString (effGetEffectName, 0, kVstMaxEffectNameLen); }
        std::string vendorName()  { return getString (effGetVendorString, 0, kVstMaxVendorStrLen); }
        std::string productName() { return getString (effGetProductString, 0, kVstMaxProductStrLen); }
        std::string parameterName (int index)    { return getString (effGetParamName, index, 16); }
        std::string parameterText (int index)    { return getString (effGetParamDisplay, index, 24); }
        std::string parameterLabel (int index)   { return getString (effGetParamLabel, index, 16); }
        std::string programName()                { return getString (effGetProgramName, 0, kVstMaxProgNameLen); }
        std::string programNameIndexed (int index);
        VstIntPtr canDo (const std::string& text);

        float getParameter (int index);
        void setParameter (int index, float value);
        int findParameter (const std::string& nameOrIndex);

        void setProgram (int index) { dispatch (effSetProgram, 0, index); }
        int getProgram() { return (int) dispatch (effGetProgram); }
        void setProgramName (const std::string& name);

        std::vector<uint8_t> getChunk (bool programOnly);
        VstIntPtr setChunk (const std::vector<uint8_t>& data, bool programOnly);

        // effSetSampleRate, effSetBlockSize, effMainsChanged(1)
        void prepare (double sampleRate, int blockSize);
        void suspend();
        void resume();
        bool isResumed() const noexcept { return resumed; }

        // processReplacing on planar float buffers.
        void process (float** inputs, float** outputs, int numSamples);

        // Host-side records of the plug-in's calls into the host.
        std::vector<AutomationEvent> automationEvents();
        int numAutomationEvents() const noexcept { return automationCount.load(); }
        void clearAutomationEvents();
        void setSizeWindowHandler (std::function<bool (int, int)> handler) { sizeWindow = std::move (handler); }

        double sampleRate() const noexcept { return options.sampleRate; }
        int blockSize() const noexcept { return options.blockSize; }

        static VstIntPtr VSTCALLBACK hostCallback (AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt);

    private:
        VstIntPtr handleCallback (VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt);

        Options options;
        AEffect* effect = nullptr;
        bool resumed = false;
        bool inProcess = false;
        VstTimeInfo timeInfo {};
        std::mutex automationLock;
        std::vector<AutomationEvent> automation;
        std::atomic<int> automationCount { 0 };
        std::function<bool (int, int)> sizeWindow;
    };

    std::string fourCharCode (VstInt32 id);
    std::string flagNames (VstInt32 flags);
}
