#include "mvArtText.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <vector>

namespace
{
    FT_Library library()
    {
        static FT_Library lib = []
        {
            FT_Library l = nullptr;
            if (FT_Init_FreeType (&l) != 0)
                return static_cast<FT_Library> (nullptr);
            return l;
        }();
        return lib;
    }

    // Light hinting snaps only vertical metrics: baselines and horizontal
    // strokes land on whole pixels while letter shapes keep their widths.
    constexpr FT_Int32 loadFlags = FT_LOAD_TARGET_LIGHT;

    struct Glyph
    {
        int penX;           // pen position, whole pixels
        int left, top;      // bitmap offset from the pen on the baseline
        int width, rows;
        std::vector<juce::uint8> coverage;
    };
}

struct mvArtFont::Impl
{
    juce::MemoryBlock fontData;   // FreeType reads the face from here
    FT_Face face = nullptr;
    int tracking = 0;

    ~Impl()
    {
        if (face != nullptr)
            FT_Done_Face (face);
    }

    std::vector<Glyph> layout (const juce::String& text, int& advance) const
    {
        std::vector<Glyph> glyphs;
        advance = 0;
        if (face == nullptr)
            return glyphs;

        FT_Pos pen = 0;            // 26.6
        FT_Pos previousRsbDelta = 0;
        FT_UInt previousIndex = 0;
        bool first = true;

        for (auto t = text.getCharPointer(); ! t.isEmpty(); ++t)
        {
            const auto index = FT_Get_Char_Index (face, static_cast<FT_ULong> (*t));

            if (! first && FT_HAS_KERNING (face) && previousIndex != 0 && index != 0)
            {
                FT_Vector kern {};
                if (FT_Get_Kerning (face, previousIndex, index, FT_KERNING_DEFAULT, &kern) == 0)
                    pen += kern.x;
            }

            if (FT_Load_Glyph (face, index, loadFlags) != 0
                || FT_Render_Glyph (face->glyph, FT_RENDER_MODE_LIGHT) != 0)
                continue;

            const auto* slot = face->glyph;

            // Keeps the spacing even after hinting moved the outlines.
            if (! first)
            {
                if (previousRsbDelta - slot->lsb_delta > 32)
                    pen -= 64;
                else if (previousRsbDelta - slot->lsb_delta < -31)
                    pen += 64;
            }

            Glyph glyph;
            glyph.penX = static_cast<int> ((pen + 32) >> 6);
            glyph.left = slot->bitmap_left;
            glyph.top = slot->bitmap_top;
            glyph.width = static_cast<int> (slot->bitmap.width);
            glyph.rows = static_cast<int> (slot->bitmap.rows);
            glyph.coverage.resize (static_cast<size_t> (glyph.width * glyph.rows));
            for (int row = 0; row < glyph.rows; ++row)
                for (int col = 0; col < glyph.width; ++col)
                    glyph.coverage[static_cast<size_t> (row * glyph.width + col)]
                        = slot->bitmap.buffer[row * slot->bitmap.pitch + col];
            glyphs.push_back (std::move (glyph));

            pen += slot->advance.x + static_cast<FT_Pos> (tracking) * 64;
            previousRsbDelta = slot->rsb_delta;
            previousIndex = index;
            first = false;
        }

        if (! first)
            pen -= static_cast<FT_Pos> (tracking) * 64;   // no tracking after the last letter
        advance = static_cast<int> ((pen + 32) >> 6);
        return glyphs;
    }
};

mvArtFont::mvArtFont (const juce::File& fontFile, int pixelSize, int tracking)
    : impl (std::make_unique<Impl>())
{
    impl->tracking = tracking;
    if (library() == nullptr || ! fontFile.loadFileAsData (impl->fontData))
        return;

    if (FT_New_Memory_Face (library(), static_cast<const FT_Byte*> (impl->fontData.getData()),
                            static_cast<FT_Long> (impl->fontData.getSize()), 0, &impl->face) != 0)
    {
        impl->face = nullptr;
        return;
    }
    FT_Set_Pixel_Sizes (impl->face, 0, static_cast<FT_UInt> (pixelSize));
}

mvArtFont::~mvArtFont() = default;
mvArtFont::mvArtFont (mvArtFont&&) noexcept = default;
mvArtFont& mvArtFont::operator= (mvArtFont&&) noexcept = default;

bool mvArtFont::isValid() const noexcept { return impl->face != nullptr; }

int mvArtFont::width (const juce::String& text) const
{
    int advance = 0;
    impl->layout (text, advance);
    return advance;
}

int mvArtFont::ascent() const noexcept
{
    return impl->face != nullptr ? static_cast<int> ((impl->face->size->metrics.ascender + 63) >> 6) : 0;
}

int mvArtFont::descent() const noexcept
{
    return impl->face != nullptr ? static_cast<int> ((-impl->face->size->metrics.descender + 63) >> 6) : 0;
}

int mvArtFont::capHeight() const noexcept
{
    int advance = 0;
    const auto glyphs = impl->layout ("H", advance);
    return glyphs.empty() ? 0 : glyphs.front().top;
}

juce::Image mvArtFont::mask (const juce::String& text, juce::Point<int>& offset) const
{
    int advance = 0;
    const auto glyphs = impl->layout (text, advance);
    if (glyphs.empty())
        return {};

    int minX = 1 << 20, minY = 1 << 20, maxX = -(1 << 20), maxY = -(1 << 20);
    for (const auto& gl : glyphs)
    {
        minX = juce::jmin (minX, gl.penX + gl.left);
        maxX = juce::jmax (maxX, gl.penX + gl.left + gl.width);
        minY = juce::jmin (minY, -gl.top);
        maxY = juce::jmax (maxY, -gl.top + gl.rows);
    }
    if (maxX <= minX || maxY <= minY)
        return {};

    juce::Image image (juce::Image::SingleChannel, maxX - minX, maxY - minY, true);
    {
        juce::Image::BitmapData data (image, juce::Image::BitmapData::readWrite);
        for (const auto& gl : glyphs)
            for (int row = 0; row < gl.rows; ++row)
                for (int col = 0; col < gl.width; ++col)
                {
                    const int px = gl.penX + gl.left + col - minX;
                    const int py = -gl.top + row - minY;
                    auto* pixel = data.getPixelPointer (px, py);
                    const int sum = *pixel + gl.coverage[static_cast<size_t> (row * gl.width + col)];
                    *pixel = static_cast<juce::uint8> (juce::jmin (255, sum));
                }
    }
    offset = { minX, minY };
    return image;
}

void mvArtFont::draw (juce::Graphics& g, const juce::String& text, int x, int baseline) const
{
    juce::Point<int> offset;
    const auto image = mask (text, offset);
    if (image.isValid())
        g.drawImageAt (image, x + offset.x, baseline + offset.y, true);
}

void mvArtFont::drawCentred (juce::Graphics& g, const juce::String& text, int centreX, int baseline) const
{
    draw (g, text, centreX - width (text) / 2, baseline);
}

void mvArtFont::drawRight (juce::Graphics& g, const juce::String& text, int right, int baseline) const
{
    draw (g, text, right - width (text), baseline);
}

int mvArtFont::baselineForCapsCentredIn (int top, int height) const noexcept
{
    const int caps = capHeight();
    return top + (height - caps) / 2 + caps;
}

namespace mvArtFonts
{
    static juce::File dejaVu (const char* name)
    {
        return juce::File ("/usr/share/fonts/truetype/dejavu").getChildFile (name);
    }

    juce::File sans()          { return dejaVu ("DejaVuSans.ttf"); }
    juce::File sansBold()      { return dejaVu ("DejaVuSans-Bold.ttf"); }
    juce::File condensedBold() { return dejaVu ("DejaVuSansCondensed-Bold.ttf"); }
    juce::File condensed()     { return dejaVu ("DejaVuSansCondensed.ttf"); }

    bool available()
    {
        return sans().existsAsFile() && sansBold().existsAsFile()
            && condensedBold().existsAsFile() && condensed().existsAsFile();
    }
}
