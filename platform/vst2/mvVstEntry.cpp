// The library's exported entry points. The framework's wrapper builds the
// effect; this layer answers the host exactly as the plug-in is meant to be
// seen: names and texts cut to the host's buffer sizes, the pins labelled and
// paired, and the capability answers of this plug-in only.

#include <cstring>
#include <mutex>
#include <unordered_set>

#include "pluginterfaces/vst2.x/aeffectx.h"

#if defined(_WIN32)
 #define MV_EXPORT extern "C" __declspec (dllexport)
#else
 #define MV_EXPORT extern "C" __attribute__ ((visibility ("default")))
#endif

// The framework's own entry point, renamed at build time.
extern "C" AEffect* mvFrameworkVSTPluginMain (audioMasterCallback audioMaster);

namespace
{
    AEffectDispatcherProc frameworkDispatcher = nullptr;

    // Effects whose host has set a speaker arrangement: their pins then report it.
    std::mutex arrangedLock;
    std::unordered_set<AEffect*> arranged;

    bool hasArrangement (AEffect* e)
    {
        const std::lock_guard<std::mutex> lock (arrangedLock);
        return arranged.count (e) != 0;
    }

    // Copies at most capacity - 1 bytes and a terminating zero.
    void copyText (void* dest, const char* text, size_t capacity)
    {
        auto* out = static_cast<char*> (dest);
        size_t n = std::strlen (text);
        if (n > capacity - 1)
            n = capacity - 1;
        std::memcpy (out, text, n);
        out[n] = 0;
    }

    // Lets the framework write into a large scratch buffer, then hands the
    // host no more than its own buffer holds.
    VstIntPtr limitedText (AEffect* e, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt, size_t capacity)
    {
        if (ptr == nullptr)
            return 0;
        char scratch[512] = {};
        const VstIntPtr result = frameworkDispatcher (e, opcode, index, value, scratch, opt);
        scratch[sizeof (scratch) - 1] = 0;
        copyText (ptr, scratch, capacity);
        return result;
    }

    VstIntPtr canDo (const char* text)
    {
        if (text == nullptr)
            return 0;
        static const char* const refused[] = { "receiveVstEvents", "receiveVstMidiEvent", "receiveVstMidiEvents",
                                               "sendVstEvents", "sendVstMidiEvent", "sendVstMidiEvents",
                                               "openCloseAnyThread" };
        static const char* const granted[] = { "receiveVstTimeInfo", "conformsToWindowRules", "bypass" };
        for (auto* s : refused)
            if (std::strcmp (text, s) == 0)
                return -1;
        for (auto* s : granted)
            if (std::strcmp (text, s) == 0)
                return 1;
        return 0;
    }

    VstIntPtr pinProperties (AEffect* e, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt)
    {
        if (ptr == nullptr || index < 0 || index > 1)
            return 0;

        auto& pin = *static_cast<VstPinProperties*> (ptr);
        if (hasArrangement (e))
        {
            VstPinProperties scratch {};
            const VstIntPtr result = frameworkDispatcher (e, opcode, index, value, &scratch, opt);
            if (result == 0)
                return 0;
            pin.flags = scratch.flags;
            pin.arrangementType = scratch.arrangementType;
        }
        else
        {
            pin.flags = kVstPinIsActive | kVstPinIsStereo;
            pin.arrangementType = 0;
        }
        const char label[2] = { (char) ('1' + index), 0 };
        copyText (pin.label, label, sizeof (pin.label));
        copyText (pin.shortLabel, label, sizeof (pin.shortLabel));
        return 1;
    }

    VstIntPtr VSTCALLBACK dispatcher (AEffect* e, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt)
    {
        switch (opcode)
        {
            case effGetParamName:          return limitedText (e, opcode, index, value, ptr, opt, 16);
            case effGetParamLabel:         return limitedText (e, opcode, index, value, ptr, opt, kVstMaxParamStrLen);
            case effGetParamDisplay:       return limitedText (e, opcode, index, value, ptr, opt, 24);
            case effGetProgramName:        return limitedText (e, opcode, index, value, ptr, opt, kVstMaxProgNameLen);
            case effGetProgramNameIndexed: return limitedText (e, opcode, index, value, ptr, opt, kVstMaxProgNameLen);
            case effGetEffectName:         return limitedText (e, opcode, index, value, ptr, opt, kVstMaxEffectNameLen);
            case effGetVendorString:       return limitedText (e, opcode, index, value, ptr, opt, kVstMaxVendorStrLen);
            case effGetProductString:      return limitedText (e, opcode, index, value, ptr, opt, kVstMaxProductStrLen);
            case effCanDo:                 return canDo (static_cast<const char*> (ptr));
            case effGetInputProperties:
            case effGetOutputProperties:   return pinProperties (e, opcode, index, value, ptr, opt);

            case effSetSpeakerArrangement:
            {
                const VstIntPtr result = frameworkDispatcher (e, opcode, index, value, ptr, opt);
                if (result != 0)
                {
                    const std::lock_guard<std::mutex> lock (arrangedLock);
                    arranged.insert (e);
                }
                return result;
            }

            case effClose:
            {
                {
                    const std::lock_guard<std::mutex> lock (arrangedLock);
                    arranged.erase (e);
                }
                return frameworkDispatcher (e, opcode, index, value, ptr, opt);
            }

            default:
                return frameworkDispatcher (e, opcode, index, value, ptr, opt);
        }
    }
}

MV_EXPORT AEffect* VSTPluginMain (audioMasterCallback audioMaster)
{
    AEffect* effect = mvFrameworkVSTPluginMain (audioMaster);
    if (effect == nullptr)
        return nullptr;
    frameworkDispatcher = effect->dispatcher;
    effect->dispatcher = dispatcher;
    return effect;
}

#if ! defined(_WIN32)
// The old entry name that some Linux hosts still look up; bound to "main" at link time.
MV_EXPORT AEffect* mvLegacyMain (audioMasterCallback audioMaster)
{
    return VSTPluginMain (audioMaster);
}
#endif

// Entry points of an older plug-in format; they make nothing.
MV_EXPORT void* NewPlugIn()
{
    return nullptr;
}

MV_EXPORT void* _PI_GetRoutineDescriptor()
{
    return nullptr;
}
