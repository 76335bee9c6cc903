#include "mvTypefaces.h"

#include "mvFontData.h"

namespace
{
    struct BuiltInFace
    {
        const char* data = nullptr;
        int size = 0;
        const char* family = nullptr;
        int index = 0;   // which of the four built-in faces
    };

    BuiltInFace builtInFaceFor (const juce::Font& font)
    {
        const auto name = font.getTypefaceName();
        if (name.equalsIgnoreCase ("Arial"))
        {
            // No bold italic is built in; bold is the nearer of the two.
            if (font.isBold())
                return { mvFontData::LiberationSansBold_ttf, mvFontData::LiberationSansBold_ttfSize, "Liberation Sans", 1 };
            if (font.isItalic())
                return { mvFontData::LiberationSansItalic_ttf, mvFontData::LiberationSansItalic_ttfSize, "Liberation Sans", 2 };
            return { mvFontData::LiberationSansRegular_ttf, mvFontData::LiberationSansRegular_ttfSize, "Liberation Sans", 0 };
        }
        if (name.equalsIgnoreCase ("Verdana"))
            return { mvFontData::DejaVuSans_ttf, mvFontData::DejaVuSans_ttfSize, "DejaVu Sans", 3 };
        return {};
    }

   #if JUCE_WINDOWS
    bool systemHasFamily (const juce::String& family)
    {
        static const auto families = juce::Font::findAllTypefaceNames();
        return families.contains (family, true);
    }
   #endif
}

juce::Typeface::Ptr mvTypefaceForFont (const juce::Font& font)
{
    const auto face = builtInFaceFor (font);
    if (face.data == nullptr)
        return nullptr;

   #if JUCE_WINDOWS
    if (systemHasFamily (font.getTypefaceName()))
        return nullptr;

    // A typeface made from memory installs its face for this process but
    // picks by family name alone, whatever the style; the face is kept
    // installed and then asked for by family and style.
    static juce::Typeface::Ptr installed[4];
    if (installed[face.index] == nullptr)
        installed[face.index] = juce::Typeface::createSystemTypefaceFor (face.data, (size_t) face.size);

    juce::Font asked (font);
    asked.setTypefaceName (face.family);
    return juce::Typeface::createSystemTypefaceFor (asked);
   #else
    return juce::Typeface::createSystemTypefaceFor (face.data, (size_t) face.size);
   #endif
}
