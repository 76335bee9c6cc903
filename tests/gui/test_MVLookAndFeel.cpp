// The plug-in's look-and-feel: default colours, the default role with several
// instances alive, the built-in typefaces and the table header.
#include <gtest/gtest.h>

#include "MVLookAndFeel.h"
#include "mvRenderSupport.h"

#include <memory>

namespace
{
    bool frameworkDefaultIsOwn()
    {
        return dynamic_cast<MVLookAndFeel*> (&juce::LookAndFeel::getDefaultLookAndFeel()) == nullptr;
    }

    constexpr juce::uint32 textColour = 0xFF394A4F;

    // One header column drawn straight into an image of its own size.
    juce::Image drawColumn (MVLookAndFeel& lf, const juce::String& name, int width, int height,
                            bool over, bool down, int flags)
    {
        juce::TableHeaderComponent header;
        juce::Image image (juce::Image::ARGB, width, height, true);
        juce::Graphics g (image);
        lf.drawTableHeaderColumn (g, header, name, 1, width, height, over, down, flags);
        return image;
    }

    bool isTextColour (juce::Colour c) { return c.getAlpha() > 0 && (c.getARGB() & 0x00FFFFFF) == (textColour & 0x00FFFFFF); }
}

//==============================================================================
TEST (MVLookAndFeel, BecomesTheDefaultWithItsColours)
{
    auto lf = std::make_unique<MVLookAndFeel>();
    EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), lf.get());

    // Framework components without colours of their own take them from it.
    juce::Slider slider;
    juce::TextEditor editor;
    const struct { juce::Component* component; int id; juce::uint32 argb; } cases[] = {
        { &slider, juce::Slider::backgroundColourId, 0xFFAABBBB },
        { &slider, juce::Slider::thumbColourId, 0x66CCCCCC },
        { &slider, juce::Slider::textBoxOutlineColourId, 0xFFAABBBB },
        { &slider, juce::Slider::textBoxTextColourId, 0xFF394A4F },
        { &editor, juce::CaretComponent::caretColourId, 0x00000000 },
    };
    for (auto c : cases)
        EXPECT_EQ (c.component->findColour (c.id).getARGB(), c.argb) << std::hex << c.id;

    EXPECT_NE (dynamic_cast<juce::LookAndFeel_V2*> (&slider.getLookAndFeel()), nullptr);
    lf.reset();
    EXPECT_TRUE (frameworkDefaultIsOwn());
}

TEST (MVLookAndFeel, DeletingTheDefaultHandsTheRoleToTheNewestLiveOne)
{
    juce::Component component;
    auto first = std::make_unique<MVLookAndFeel>();
    auto second = std::make_unique<MVLookAndFeel>();
    EXPECT_EQ (&component.getLookAndFeel(), second.get());

    second.reset();
    EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), first.get());
    EXPECT_EQ (&component.getLookAndFeel(), first.get());

    first.reset();
    EXPECT_TRUE (frameworkDefaultIsOwn());
}

TEST (MVLookAndFeel, DeletingAnOlderOneLeavesTheDefaultAlone)
{
    auto first = std::make_unique<MVLookAndFeel>();
    auto second = std::make_unique<MVLookAndFeel>();
    auto third = std::make_unique<MVLookAndFeel>();

    first.reset();
    EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), third.get());

    // The middle one of the remaining list goes, then the default: the role
    // must skip the deleted one.
    auto fourth = std::make_unique<MVLookAndFeel>();
    third.reset();
    EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), fourth.get());
    fourth.reset();
    EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), second.get());
    second.reset();
    EXPECT_TRUE (frameworkDefaultIsOwn());
}

//==============================================================================
TEST (MVLookAndFeel, ArialAndVerdanaGetTheBuiltInTypefacesWhateverWasLookedUpBefore)
{
    // Looked up once under the framework's own look, which caches the name.
    ASSERT_TRUE (frameworkDefaultIsOwn());
    juce::ignoreUnused (juce::Font ("Arial", 15.0f, juce::Font::plain).getAscent());

    MVLookAndFeel lf;
    const struct { juce::Font font; const char* family; const char* style; } cases[] = {
        { { "Arial", 15.0f, juce::Font::plain }, "Liberation Sans", "Regular" },
        { { "Arial", 12.0f, juce::Font::bold }, "Liberation Sans", "Bold" },
        { { "Arial", 15.0f, juce::Font::italic }, "Liberation Sans", "Italic" },
        { { "Arial", 15.0f, juce::Font::bold | juce::Font::italic }, "Liberation Sans", "Bold" },
        { { "Verdana", 16.6f, juce::Font::plain }, "DejaVu Sans", "Book" },
    };
    for (const auto& c : cases)
    {
        // Through the framework's own lookup, as any component's text is.
        auto font = c.font;
        const auto typeface = font.getTypefacePtr();
        const auto what = c.font.getTypefaceName() + " " + c.font.getTypefaceStyle();
        ASSERT_NE (typeface, nullptr) << what;
        EXPECT_EQ (typeface->getName(), c.family) << what;
        EXPECT_EQ (typeface->getStyle(), c.style) << what;
        // The fault these replace: no descent, every glyph sat on the line's bottom.
        EXPECT_GT (font.getDescent(), 0.15f * font.getHeight()) << what;
    }

    // Every other font is the framework's.
    const juce::Font plain (13.0f, juce::Font::bold);
    juce::LookAndFeel_V2 framework;
    EXPECT_EQ (lf.getTypefaceForFont (plain)->getName(), framework.getTypefaceForFont (plain)->getName());
}

TEST (MVLookAndFeel, HeaderColumnBackgroundByMouseState)
{
    MVLookAndFeel lf;
    const struct { bool over, down; juce::uint32 argb; } cases[] = {
        { true, true, 0xFF889999 },
        { false, true, 0xFF889999 },
        { true, false, 0xFFAABBBB },
        { false, false, 0x00000000 },
    };
    for (auto c : cases)
    {
        const auto image = drawColumn (lf, {}, 50, 18, c.over, c.down, 0);
        for (auto p : { juce::Point<int> (0, 0), juce::Point<int> (49, 17), juce::Point<int> (25, 9) })
            EXPECT_EQ (image.getPixelAt (p.x, p.y).getARGB(), c.argb) << c.over << c.down << " at " << p.toString();
    }
}

TEST (MVLookAndFeel, NarrowColumnHasNoTextButKeepsItsFill)
{
    MVLookAndFeel lf;
    for (int width : { 8, 5, 1 })
    {
        const auto image = drawColumn (lf, "Preset_Name", width, 18, true, true, 0);
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ (image.getPixelAt (x, y).getARGB(), 0xFF889999u) << width << " at " << x << "," << y;
    }

    // One pixel wider and the name starts to show.
    const auto wider = drawColumn (lf, "W", 30, 18, false, false, 0);
    EXPECT_FALSE (mvRender::isEmpty (wider));
}

TEST (MVLookAndFeel, SortArrowFillsAStripHalfTheHeightWideAtTheRight)
{
    // 18 high: the strip is 9 wide, reduced by 2 to 5 x 14; the 1 x 0.8
    // triangle scales to 5 x 4, centred: x 49..54 and y 7..11 in a 60-wide column.
    MVLookAndFeel lf;
    const struct { int flags; bool pointsUp; } cases[] = {
        { juce::TableHeaderComponent::sortedForwards, true },
        { juce::TableHeaderComponent::sortedBackwards, false },
    };
    for (auto c : cases)
    {
        const auto image = drawColumn (lf, {}, 60, 18, false, false, c.flags);
        const auto arrow = mvRender::drawnBounds (image, 64);
        EXPECT_EQ (arrow, juce::Rectangle<int> (49, 7, 5, 4)) << arrow.toString();
        EXPECT_TRUE (isTextColour (image.getPixelAt (51, 9)));

        // Pointing up: the top row is the narrow one.
        int topWidth = 0, bottomWidth = 0;
        for (int x = 45; x < 60; ++x)
        {
            topWidth += mvRender::alphaAt (image, x, 7);
            bottomWidth += mvRender::alphaAt (image, x, 10);
        }
        EXPECT_EQ (topWidth < bottomWidth, c.pointsUp);
    }

    // Unsorted: no arrow at all.
    EXPECT_TRUE (mvRender::isEmpty (drawColumn (lf, {}, 60, 18, false, false, 0)));
}

TEST (MVLookAndFeel, SortedColumnLosesTheArrowStripFromItsText)
{
    MVLookAndFeel lf;
    const juce::String longName = "Preset_Name Preset_Name Preset_Name";

    // Unsorted, the fitted text runs to the text area's end at 56.
    const auto plain = drawColumn (lf, longName, 60, 18, false, false, 0);
    const auto plainText = mvRender::drawnBounds (plain, 64);
    EXPECT_GE (plainText.getX(), 4);
    EXPECT_GT (plainText.getRight(), 47);
    EXPECT_LE (plainText.getRight(), 56);

    // Sorted, the text ends before the strip at 47; only the arrow lies beyond.
    const auto sorted = drawColumn (lf, longName, 60, 18, false, false, juce::TableHeaderComponent::sortedForwards);
    for (int y = 0; y < 18; ++y)
        for (int x = 47; x < 60; ++x)
        {
            if (mvRender::alphaAt (sorted, x, y) > 0)
            {
                EXPECT_TRUE (juce::Rectangle<int> (48, 6, 7, 6).contains (x, y)) << x << "," << y;
            }
        }

    // The name is drawn in the header text colour.
    bool sawText = false;
    for (int x = 4; x < 40 && ! sawText; ++x)
        for (int y = 0; y < 18 && ! sawText; ++y)
            sawText = sorted.getPixelAt (x, y).getAlpha() == 255 && isTextColour (sorted.getPixelAt (x, y));
    EXPECT_TRUE (sawText);
}

TEST (MVLookAndFeel, TableHeaderHasNoBackgroundOfItsOwn)
{
    MVLookAndFeel lf;
    juce::TableHeaderComponent header;
    header.addColumn ("No", 1, 40);
    header.addColumn ("Preset_Name", 2, 120);
    header.setSortColumnId (2, true);
    header.setSize (160, 18);

    const juce::Colour ground (0xFF203040);
    const auto image = mvRender::render (header, ground);

    // Margins and the space around the names keep the ground.
    for (auto p : { juce::Point<int> (1, 1), juce::Point<int> (1, 16), juce::Point<int> (38, 9),
                    juce::Point<int> (42, 1), juce::Point<int> (158, 16), juce::Point<int> (100, 0) })
        EXPECT_EQ (image.getPixelAt (p.x, p.y).getARGB(), ground.getARGB()) << p.toString();

    // The second column's arrow sits at its own right end: 120 wide, so 109..114 within it.
    for (int y : { 8, 9, 10 })
        EXPECT_NE (image.getPixelAt (40 + 111, y).getARGB(), ground.getARGB()) << y;
    EXPECT_EQ (image.getPixelAt (40 + 111, 4).getARGB(), ground.getARGB());
    EXPECT_EQ (image.getPixelAt (31, 9).getARGB(), ground.getARGB());   // the first column is unsorted
}
