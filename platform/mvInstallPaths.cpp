#include "mvInstallPaths.h"

#include <cstdlib>

namespace
{
    const char* const bankRelativePath = "Mervane/MV-Wumbler/Data/mv0.mvd";
}

juce::File mvFactoryBankFile()
{
   #if JUCE_WINDOWS
    // The root is the 32-bit program-files folder; an unset variable leaves the
    // bare folder text, which resolves against the current drive.
    const char* root = std::getenv ("programfiles(x86)");
    return juce::File (juce::String (root != nullptr ? root : "") + "\\Mervane\\MV-Wumbler\\Data\\mv0.mvd");
   #else
    // XDG data locations: the user's own first, then the system-wide ones.
    juce::StringArray roots;
    if (const char* xdg = std::getenv ("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/')
        roots.add (xdg);
    else
        roots.add (juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (".local/share").getFullPathName());
    roots.add ("/usr/local/share");
    roots.add ("/usr/share");

    for (auto& root : roots)
    {
        auto candidate = juce::File (root).getChildFile (bankRelativePath);
        if (candidate.existsAsFile())
            return candidate;
    }
    return juce::File (roots[0]).getChildFile (bankRelativePath);
   #endif
}
