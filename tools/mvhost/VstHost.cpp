#include "VstHost.h"

#include <cstring>
#include <stdexcept>

#include "mvPlatformLibrary.h"

namespace mvhost
{
    //==========================================================================
    PluginLibrary::PluginLibrary (const std::string& path) : libraryPath (path)
    {
        std::string error;
        handle = platformOpenLibrary (path, error);
        if (handle == nullptr)
            throw std::runtime_error ("cannot load '" + path + "': " + error);

        entry = reinterpret_cast<EntryPoint> (platformSymbol (handle, "VSTPluginMain"));
        if (entry == nullptr)
            entry = reinterpret_cast<EntryPoint> (platformSymbol (handle, "main"));
        if (entry == nullptr)
        {
            platformCloseLibrary (handle);
            handle = nullptr;
            throw std::runtime_error ("'" + path + "' is not a VST 2.4 plug-in (no VSTPluginMain or main entry point)");
        }
    }

    PluginLibrary::~PluginLibrary()
    {
        if (handle != nullptr)
            platformCloseLibrary (handle);
    }

    void* PluginLibrary::symbol (const char* name) const
    {
        return platformSymbol (handle, name);
    }

    //==========================================================================
    namespace
    {
        // The instance being created: the entry point calls back before the
        // effect record exists.
        thread_local Effect* constructing = nullptr;
    }

    Effect::Effect (const PluginLibrary& library, Options opts) : options (opts)
    {
        timeInfo.sampleRate = options.sampleRate;
        timeInfo.tempo = 120.0;
        timeInfo.timeSigNumerator = 4;
        timeInfo.timeSigDenominator = 4;

        constructing = this;
        AEffect* created = nullptr;
        try
        {
            created = library.entryPoint() (&Effect::hostCallback);
        }
        catch (...)
        {
            constructing = nullptr;
            throw std::runtime_error ("the plug-in's entry point threw an exception");
        }
        constructing = nullptr;

        if (created == nullptr)
            throw std::runtime_error ("the plug-in's entry point returned no effect");
        if (created->magic != kEffectMagic)
            throw std::runtime_error ("the entry point returned something that is not a VST effect record");

        effect = created;
        effect->user = this;
        constructing = this;
        dispatch (effOpen);
        constructing = nullptr;
        dispatch (effSetSampleRate, 0, 0, nullptr, (float) options.sampleRate);
        dispatch (effSetBlockSize, 0, options.blockSize);
    }

    Effect::~Effect()
    {
        if (effect == nullptr)
            return;
        if (resumed)
            suspend();
        effect->dispatcher (effect, effClose, 0, 0, nullptr, 0.0f);
        effect = nullptr;
    }

    VstIntPtr Effect::dispatch (VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt)
    {
        return effect->dispatcher (effect, opcode, index, value, ptr, opt);
    }

    std::string Effect::getString (VstInt32 opcode, VstInt32 index, size_t bufferSize)
    {
        // A guard zone past the buffer shows a plug-in writing more than it may.
        std::vector<char> buffer (bufferSize + 64, '\x7f');
        std::memset (buffer.data(), 0, bufferSize);
        dispatch (opcode, index, 0, buffer.data());
        for (size_t i = bufferSize; i < buffer.size(); ++i)
            if (buffer[i] != '\x7f')
                throw std::runtime_error ("the plug-in wrote past the host's text buffer (opcode " + std::to_string (opcode) + ")");
        buffer[bufferSize - 1] = 0;
        return std::string (buffer.data());
    }

    std::string Effect::programNameIndexed (int index)
    {
        std::vector<char> buffer (kVstMaxProgNameLen + 64, '\x7f');
        std::memset (buffer.data(), 0, kVstMaxProgNameLen);
        dispatch (effGetProgramNameIndexed, index, -1, buffer.data());
        for (size_t i = kVstMaxProgNameLen; i < buffer.size(); ++i)
            if (buffer[i] != '\x7f')
                throw std::runtime_error ("the plug-in wrote past the host's program name buffer");
        buffer[kVstMaxProgNameLen - 1] = 0;
        return std::string (buffer.data());
    }

    VstIntPtr Effect::canDo (const std::string& text)
    {
        std::string copy = text;
        return dispatch (effCanDo, 0, 0, copy.data());
    }

    float Effect::getParameter (int index) { return effect->getParameter (effect, index); }

    void Effect::setParameter (int index, float value) { effect->setParameter (effect, index, value); }

    int Effect::findParameter (const std::string& nameOrIndex)
    {
        if (! nameOrIndex.empty() && nameOrIndex.find_first_not_of ("0123456789") == std::string::npos)
        {
            const long index = std::strtol (nameOrIndex.c_str(), nullptr, 10);
            return (index >= 0 && index < effect->numParams) ? (int) index : -1;
        }
        for (int i = 0; i < effect->numParams; ++i)
            if (parameterName (i) == nameOrIndex)
                return i;
        return -1;
    }

    void Effect::setProgramName (const std::string& name)
    {
        char buffer[kVstMaxProgNameLen] = {};
        std::strncpy (buffer, name.c_str(), sizeof (buffer) - 1);
        dispatch (effSetProgramName, 0, 0, buffer);
    }

    std::vector<uint8_t> Effect::getChunk (bool programOnly)
    {
        void* data = nullptr;
        const VstIntPtr size = dispatch (effGetChunk, programOnly ? 1 : 0, 0, &data);
        if (size <= 0 || data == nullptr)
            return {};
        const auto* bytes = static_cast<const uint8_t*> (data);
        return std::vector<uint8_t> (bytes, bytes + size);
    }

    VstIntPtr Effect::setChunk (const std::vector<uint8_t>& data, bool programOnly)
    {
        // The plug-in gets its own copy, as hosts hand over their stored blob.
        std::vector<uint8_t> copy = data;
        return dispatch (effSetChunk, programOnly ? 1 : 0, (VstIntPtr) copy.size(), copy.empty() ? nullptr : copy.data());
    }

    void Effect::prepare (double sampleRate, int blockSize)
    {
        const bool wasResumed = resumed;
        if (wasResumed)
            suspend();
        options.sampleRate = sampleRate;
        options.blockSize = blockSize;
        timeInfo.sampleRate = sampleRate;
        dispatch (effSetSampleRate, 0, 0, nullptr, (float) sampleRate);
        dispatch (effSetBlockSize, 0, blockSize);
        if (wasResumed)
            resume();
    }

    void Effect::resume()
    {
        if (! resumed)
        {
            dispatch (effMainsChanged, 0, 1);
            resumed = true;
        }
    }

    void Effect::suspend()
    {
        if (resumed)
        {
            dispatch (effMainsChanged, 0, 0);
            resumed = false;
        }
    }

    void Effect::process (float** inputs, float** outputs, int numSamples)
    {
        inProcess = true;
        effect->processReplacing (effect, inputs, outputs, numSamples);
        inProcess = false;
        timeInfo.samplePos += numSamples;
    }

    std::vector<AutomationEvent> Effect::automationEvents()
    {
        const std::lock_guard<std::mutex> lock (automationLock);
        return automation;
    }

    void Effect::clearAutomationEvents()
    {
        const std::lock_guard<std::mutex> lock (automationLock);
        automation.clear();
        automationCount = 0;
    }

    VstIntPtr VSTCALLBACK Effect::hostCallback (AEffect* e, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt)
    {
        Effect* self = (e != nullptr && e->user != nullptr) ? static_cast<Effect*> (e->user) : constructing;
        if (self == nullptr)
            return opcode == audioMasterVersion ? 2400 : 0;
        return self->handleCallback (opcode, index, value, ptr, opt);
    }

    VstIntPtr Effect::handleCallback (VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt)
    {
        switch (opcode)
        {
            case audioMasterVersion:          return options.hostVersion;
            case audioMasterCurrentId:        return 0;
            case audioMasterIdle:             return 0;
            case audioMasterAutomate:
            {
                const std::lock_guard<std::mutex> lock (automationLock);
                automation.push_back ({ index, opt });
                ++automationCount;
                return 0;
            }
            case audioMasterGetTime:
                timeInfo.flags = kVstTempoValid | kVstTimeSigValid | kVstPpqPosValid;
                timeInfo.ppqPos = timeInfo.samplePos / options.sampleRate * (timeInfo.tempo / 60.0);
                (void) value;
                return reinterpret_cast<VstIntPtr> (&timeInfo);
            case audioMasterGetSampleRate:    return (VstIntPtr) options.sampleRate;
            case audioMasterGetBlockSize:     return options.blockSize;
            case audioMasterGetCurrentProcessLevel: return inProcess ? kVstProcessLevelRealtime : kVstProcessLevelUser;
            case audioMasterGetAutomationState: return 1;
            case audioMasterGetVendorString:
                if (ptr != nullptr) std::strcpy (static_cast<char*> (ptr), "Mervane");
                return 1;
            case audioMasterGetProductString:
                if (ptr != nullptr) std::strcpy (static_cast<char*> (ptr), "mvhost");
                return 1;
            case audioMasterGetVendorVersion: return 1;
            case audioMasterCanDo:
            {
                const char* text = static_cast<const char*> (ptr);
                if (text == nullptr)
                    return 0;
                static const char* const supported[] = { "sendVstTimeInfo", "sizeWindow", "supplyIdle", "startStopProcess" };
                for (auto* s : supported)
                    if (std::strcmp (text, s) == 0)
                        return 1;
                return 0;
            }
            case audioMasterSizeWindow:
                return (sizeWindow && sizeWindow (index, (int) value)) ? 1 : 0;
            case audioMasterUpdateDisplay:    return 1;
            case audioMasterBeginEdit:        return 1;
            case audioMasterEndEdit:          return 1;
            case audioMasterIOChanged:        return 0;
            case audioMasterWantMidi:         return 0;
            case audioMasterGetLanguage:      return 1;   // English
            default:                          return 0;
        }
    }

    //==========================================================================
    std::string fourCharCode (VstInt32 id)
    {
        const auto u = (uint32_t) id;
        std::string s;
        for (int shift = 24; shift >= 0; shift -= 8)
        {
            const char c = (char) ((u >> shift) & 0xff);
            s += (c >= 32 && c < 127) ? c : '?';
        }
        return s;
    }

    std::string flagNames (VstInt32 flags)
    {
        struct Flag { VstInt32 bit; const char* name; };
        static const Flag table[] = {
            { effFlagsHasEditor, "HasEditor" }, { effFlagsCanReplacing, "CanReplacing" },
            { effFlagsProgramChunks, "ProgramChunks" }, { effFlagsIsSynth, "IsSynth" },
            { effFlagsNoSoundInStop, "NoSoundInStop" }, { effFlagsCanDoubleReplacing, "CanDoubleReplacing" } };
        std::string out;
        for (auto& f : table)
            if ((flags & f.bit) != 0)
                out += (out.empty() ? "" : " ") + std::string (f.name);
        return out.empty() ? "none" : out;
    }
}
