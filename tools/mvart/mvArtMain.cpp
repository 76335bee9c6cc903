// mvart: draws the plug-in's bitmaps and writes them as PNG files.
//
//   mvart [--resources DIR] [--docs DIR]
//
// Writes the 25 embedded bitmaps to resources/ and the contact sheet to
// docs/. The widget sheets in docs/ are drawn by the widgets themselves from
// the bitmaps embedded at build time; when the bitmaps just written differ
// from those, rebuild mvart and run it again.

#include "mvArtBitmaps.h"
#include "mvArtDocs.h"
#include "mvTypefaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

namespace
{
    juce::MemoryBlock encodePng (const juce::Image& image)
    {
        juce::MemoryOutputStream out;
        juce::PNGImageFormat().writeImageToStream (image, out);
        return out.getMemoryBlock();
    }

    bool writeFile (const juce::File& file, const juce::MemoryBlock& data)
    {
        if (file.existsAsFile())
        {
            juce::MemoryBlock old;
            if (file.loadFileAsData (old) && old == data)
                return true;  // unchanged: keep the file's time stamp
        }
        return file.replaceWithData (data.getData(), data.getSize());
    }

    // Every bitmap must have the size, format and frame layout the widgets
    // select frames by; anything else is a fault of this tool.
    bool checkBitmap (const mvArtBitmap& b)
    {
        bool ok = b.image.getWidth() == b.width && b.image.getHeight() == b.height
               && b.height % b.frames == 0
               && b.image.hasAlphaChannel() == b.hasAlpha;
        if (ok && b.opaque)
        {
            const juce::Image::BitmapData data (b.image, juce::Image::BitmapData::readOnly);
            for (int y = 0; ok && y < data.height; ++y)
                for (int x = 0; ok && x < data.width; ++x)
                    ok = data.getPixelColour (x, y).getAlpha() == 255;
        }
        if (! ok)
            std::cerr << "mvart: " << b.fileName << " does not match its inventory entry\n";
        return ok;
    }

    // The widgets' texts in the editor's typefaces: the framework looks every
    // typeface up through the default look-and-feel. Otherwise the
    // framework's own look, as before.
    struct TypefaceLook : juce::LookAndFeel_V4
    {
        juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override
        {
            if (auto builtIn = mvTypefaceForFont (font))
                return builtIn;
            return juce::LookAndFeel_V4::getTypefaceForFont (font);
        }
    };

    struct DefaultTypefaceLook
    {
        TypefaceLook look;
        DefaultTypefaceLook() { juce::LookAndFeel::setDefaultLookAndFeel (&look); }
        ~DefaultTypefaceLook() { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }
    };

    juce::File argumentDirectory (const juce::StringArray& args, const juce::String& option, const juce::File& fallback)
    {
        const int index = args.indexOf (option);
        if (index >= 0 && index + 1 < args.size())
            return juce::File::getCurrentWorkingDirectory().getChildFile (args[index + 1]);
        return fallback;
    }
}

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI framework;
    const DefaultTypefaceLook typefaceLook;

    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add (argv[i]);

    const juce::File source (MV_SOURCE_DIR);
    const auto resources = argumentDirectory (args, "--resources", source.getChildFile ("resources"));
    const auto docs = argumentDirectory (args, "--docs", source.getChildFile ("docs"));

    if (! mvArtFonts::available())
    {
        std::cerr << "mvart: the DejaVu fonts are missing (apt-get install fonts-dejavu-core fonts-dejavu-extra)\n";
        return 1;
    }
    const mvArtType type;
    if (! type.isValid())
    {
        std::cerr << "mvart: cannot load the DejaVu fonts\n";
        return 1;
    }

    resources.createDirectory();
    docs.createDirectory();

    const auto bitmaps = mvArtDrawInventory (type);
    std::vector<std::pair<juce::String, juce::MemoryBlock>> written;
    bool ok = true;
    for (const auto& b : bitmaps)
    {
        ok = checkBitmap (b) && ok;
        auto data = encodePng (b.image);
        ok = writeFile (resources.getChildFile (b.fileName), data) && ok;
        written.emplace_back (b.fileName, std::move (data));
    }
    std::cout << "mvart: " << bitmaps.size() << " bitmaps in " << resources.getFullPathName() << "\n";

    ok = writeFile (docs.getChildFile ("bitmaps.png"), encodePng (mvArtContactSheet (bitmaps, type))) && ok;

    juce::StringArray stale;
    if (mvArtEmbeddedBitmapsMatch (written, stale))
    {
        ok = writeFile (docs.getChildFile ("widgets.png"), encodePng (mvArtWidgetSheet (type))) && ok;
        ok = writeFile (docs.getChildFile ("window.png"), encodePng (mvArtWindowPreview (type))) && ok;
        std::cout << "mvart: contact sheet and widget renderings in " << docs.getFullPathName() << "\n";
    }
    else
    {
        std::cout << "mvart: contact sheet in " << docs.getFullPathName() << "; the embedded bitmaps are older than "
                  << stale.joinIntoString (", ") << ": rebuild mvart and run it again for the widget renderings\n";
    }

    return ok ? 0 : 1;
}
