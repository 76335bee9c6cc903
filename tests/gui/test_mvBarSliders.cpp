// Bar sliders: the bar's value and length, the label text, drags through
// the real mouse path (plain and with modifier keys), double clicks and the
// drawing of track and bar.

#include "mvGuiTestSupport.h"

#include "mvGUISlider.h"
#include "mvGUISliderText.h"

#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace
{
    // The editor's frequency-box geometry: a 78-pixel track over 0 to 1.
    template <typename Bar>
    void useFrequencyBoxGeometry (Bar& bar)
    {
        bar.setSize (78, 11);
        bar.setTrackSize (78, 11);
    }

    template <typename Bar>
    void setShownValue (Bar& bar, double v)
    {
        if constexpr (std::is_same_v<Bar, mvGUISlider>)
            bar.setBarValue (v);
        else
            bar.setValueAndText (v);
    }

    const juce::ModifierKeys noKeys;
}

TEST (mvBarSliders, ConstructionDefaults)
{
    mvGUISlider bar;
    EXPECT_EQ (100, bar.getWidth());
    EXPECT_EQ (20, bar.getHeight());
    EXPECT_EQ (0.0, bar.getMinimum());
    EXPECT_EQ (1.0, bar.getMaximum());
    EXPECT_EQ (0.0001, bar.getInterval());
    EXPECT_EQ (0.0001, bar.rangeInterval);
    EXPECT_EQ (100, bar.trackWidth);
    EXPECT_EQ (20, bar.trackHeight);
    EXPECT_EQ (juce::Colour (0xFFFF0000), bar.trackColour);
    EXPECT_EQ (juce::Colour (0xFF00FFFF), bar.trackOutlineColour);
    EXPECT_EQ (juce::Colour (0xFFFFFFFF), bar.barColour);
    EXPECT_EQ (juce::Colour (0xFF000000), bar.barOutlineColour);
    EXPECT_EQ (3, bar.trackOutlineThickness);
    EXPECT_EQ (3, bar.barOutlineThickness);
    EXPECT_EQ (0, bar.barLength);
    EXPECT_EQ (0.0, bar.barValue);

    mvGUISliderText text;
    EXPECT_EQ (100, text.getWidth());
    EXPECT_EQ (20, text.getHeight());
    EXPECT_EQ (0.0005, text.getInterval());
    EXPECT_EQ (0.0005, text.rangeInterval);
    EXPECT_EQ (0.0, text.displayMinimum);
    EXPECT_EQ (0.0, text.displayMaximum);
    EXPECT_EQ (0, text.decimalPlaces);
    EXPECT_EQ (0, text.lastDragX);
    EXPECT_TRUE (text.suffix.isEmpty());
    EXPECT_TRUE (text.showEditorOnDoubleClick);
    EXPECT_FALSE (text.keepLabelText);

    auto& label = text.valueLabel;
    EXPECT_EQ (&text, label.getParentComponent());
    EXPECT_TRUE (label.isVisible());
    EXPECT_EQ (juce::String ("valueLabel"), label.getName());
    EXPECT_EQ (juce::String ("label text"), label.getText());
    EXPECT_EQ (15.0f, label.getFont().getHeight());
    EXPECT_TRUE (label.getFont().isItalic());
    EXPECT_EQ (juce::Justification (juce::Justification::centred), label.getJustificationType());
    EXPECT_FALSE (label.isEditableOnSingleClick());
    EXPECT_TRUE (label.isEditableOnDoubleClick());
    EXPECT_FALSE (label.doesLossOfFocusDiscardChanges());
    bool clicks = true, childClicks = true;
    label.getInterceptsMouseClicks (clicks, childClicks);
    EXPECT_FALSE (clicks);
    EXPECT_FALSE (childClicks);
    EXPECT_TRUE (label.getBounds().isEmpty());
    text.layoutValueLabel();
    EXPECT_EQ (juce::Rectangle<int> (0, 0, 78, 13), label.getBounds());
}

TEST (mvBarSliders, ValuesAreClampedForTheBar)
{
    struct Case { double value, barValue; int length; };
    const Case cases[] = {
        { 1.5, 1.0, 100 }, { -1.0, 0.0, 0 }, { 0.5, 0.5, 50 }, { 0.2567, 0.2567, 25 },
        { 1.0, 1.0, 100 }, { std::numeric_limits<double>::quiet_NaN(), 0.0, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.value);
        mvGUISlider bar;
        bar.setBarValue (c.value);
        EXPECT_EQ (c.barValue, bar.barValue);
        EXPECT_EQ (c.length, bar.barLength);

        mvGUISliderText text;
        text.setValueAndText (c.value);
        EXPECT_EQ (c.barValue, text.barValue);
        EXPECT_EQ (c.length, text.barLength);
    }

    // The framework slider takes the argument, limited by its own range.
    mvGUISlider bar;
    bar.setBarValue (0.25);
    EXPECT_EQ (0.25, bar.getValue());
    bar.setBarValue (1.5);
    EXPECT_EQ (1.0, bar.getValue());
}

TEST (mvBarSliders, LabelTextFollowsTheDisplayRangeUnlessKept)
{
    mvGUISliderText text;
    text.displayMinimum = 0.0;
    text.displayMaximum = 100.0;
    text.decimalPlaces = 1;
    text.setSuffix (" %");
    EXPECT_EQ (juce::String ("label text"), text.valueLabel.getText());   // the suffix waits for the next value

    text.setValueAndText (0.25);
    EXPECT_EQ (juce::String ("25.0 %"), text.valueLabel.getText());
    text.setValueAndText (1.7);
    EXPECT_EQ (juce::String ("100.0 %"), text.valueLabel.getText());

    text.displayMinimum = 8.0;
    text.displayMaximum = 13000.0;
    text.decimalPlaces = 0;
    text.setSuffix (" Hz");
    text.setValueAndText (0.5);
    EXPECT_EQ (juce::String ("6504 Hz"), text.valueLabel.getText());

    text.keepLabelText = true;
    text.setValueAndText (0.75);
    EXPECT_EQ (juce::String ("6504 Hz"), text.valueLabel.getText());
    EXPECT_EQ (0.75, text.barValue);
    EXPECT_EQ (75, text.barLength);
}

TEST (mvBarSliders, SetSliderRangeNeitherClampsNorRedraws)
{
    mvGUISliderText text;
    text.setValueAndText (0.8);
    text.setSliderRange (0.0, 0.5, 0.01);
    EXPECT_EQ (0.0, text.getMinimum());
    EXPECT_EQ (0.5, text.getMaximum());
    EXPECT_EQ (0.01, text.getInterval());
    EXPECT_EQ (0.5, text.rangeMaximum);
    EXPECT_EQ (0.01, text.rangeInterval);
    EXPECT_EQ (0.8, text.barValue);
    EXPECT_EQ (80, text.barLength);
}

// The bar length divides the value by the size of one pixel's step rather
// than multiplying by the width: on a 78-pixel track x = 43 gives 42.
template <typename Bar>
void checkPlainDrags()
{
    Bar bar;
    useFrequencyBoxGeometry (bar);
    mvtest::DesktopHost host (bar);
    ASSERT_TRUE (host.hasPeer()) << "needs an X server: run under xvfb-run";
    mvtest::Mouse mouse (host);

    mouse.press (bar, { 77, 5 });
    for (int x = 0; x <= 78; ++x)
    {
        mouse.dragTo (bar, { x, 5 });
        EXPECT_EQ (1.0 / 78.0 * x, bar.barValue) << x;
        EXPECT_EQ (x == 43 ? 42 : x, bar.barLength) << x;
    }
    mouse.dragTo (bar, { 39, 5 });
    EXPECT_EQ (0.5, bar.barValue);
    EXPECT_EQ (39, bar.barLength);

    // Past either end: exactly the range's ends.
    mouse.dragTo (bar, { -12, 5 });
    EXPECT_EQ (0.0, bar.barValue);
    EXPECT_EQ (0, bar.barLength);
    mouse.dragTo (bar, { 140, 30 });
    EXPECT_EQ (1.0, bar.barValue);
    EXPECT_EQ (78, bar.barLength);
    mouse.release (bar, { 140, 30 });
}

TEST (mvBarSliders, PlainDragsSetTheValueUnderTheMouse)
{
    checkPlainDrags<mvGUISlider>();
    checkPlainDrags<mvGUISliderText>();
}

TEST (mvBarSliders, DisabledBarIgnoresDrags)
{
    mvGUISlider bar;
    useFrequencyBoxGeometry (bar);
    bar.setBarValue (0.25);
    bar.setEnabled (false);
    mvtest::SliderChangeLog log;
    bar.addListener (&log);
    mvtest::DesktopHost host (bar);
    ASSERT_TRUE (host.hasPeer()) << "needs an X server: run under xvfb-run";
    mvtest::Mouse mouse (host);

    mouse.dragAlong (bar, { 10, 5 }, { 30, 60, 77 });
    EXPECT_EQ (0.25, bar.barValue);
    EXPECT_EQ (19, bar.barLength);
    EXPECT_EQ (0.25, bar.getValue());
    EXPECT_EQ (0, log.changes);
    bar.removeListener (&log);
}

// With shift, ctrl or alt held every drag event moves the value by one
// interval: up when x lies right of the last such event's x, down when it
// is equal or left of it, however far the mouse moved.
TEST (mvBarSliders, ModifierDragsStepOneIntervalPerEvent)
{
    for (auto key : { juce::ModifierKeys::shiftModifier, juce::ModifierKeys::ctrlModifier, juce::ModifierKeys::altModifier })
    {
        SCOPED_TRACE (key);
        const juce::ModifierKeys mods (key);
        mvGUISliderText text;
        useFrequencyBoxGeometry (text);
        text.setValueAndText (0.5);
        mvtest::DesktopHost host (text);
        ASSERT_TRUE (host.hasPeer()) << "needs an X server: run under xvfb-run";
        mvtest::Mouse mouse (host);

        // Each drag: where it is pressed, then every event's x and the step
        // it takes. lastDragX starts at 0, so the first event steps up; a new
        // drag compares with the last modifier event ever handled, so
        // starting left of it steps down first, and an equal x steps down.
        struct Move { int x, step; };
        struct Drag { int pressX; std::vector<Move> moves; };
        const Drag drags[] = {
            { 40, { { 41, +1 }, { 75, +1 }, { 2, -1 }, { 3, +1 } } },
            { 20, { { 1, -1 }, { 9, +1 } } },
            { 30, { { 9, -1 } } },   // held on for the plain event below
        };
        double expected = 0.5;
        for (const auto& drag : drags)
        {
            mouse.press (text, { drag.pressX, 5 }, mods);
            for (const auto& move : drag.moves)
            {
                SCOPED_TRACE ("press at " + std::to_string (drag.pressX) + ", drag to " + std::to_string (move.x));
                mouse.dragTo (text, { move.x, 5 }, mods);
                expected = expected + move.step * 0.0005;
                EXPECT_EQ (expected, text.barValue);
                EXPECT_EQ (move.x, text.lastDragX);
            }
            if (&drag != &drags[std::size (drags) - 1])
                mouse.release (text, { drag.moves.back().x, 5 });
        }

        // A plain event in between follows the mouse and leaves lastDragX.
        mouse.dragTo (text, { 39, 5 }, noKeys);
        EXPECT_EQ (0.5, text.barValue);
        EXPECT_EQ (9, text.lastDragX);
        mouse.release (text, { 39, 5 });
    }
}

TEST (mvBarSliders, ModifierStepsStopAtTheRangeEnds)
{
    mvGUISliderText text;
    useFrequencyBoxGeometry (text);
    text.setValueAndText (1.0);
    mvtest::DesktopHost host (text);
    ASSERT_TRUE (host.hasPeer()) << "needs an X server: run under xvfb-run";
    mvtest::Mouse mouse (host);
    mouse.dragAlong (text, { 10, 5 }, { 20, 30 }, juce::ModifierKeys::shiftModifier);
    EXPECT_EQ (1.0, text.barValue);
    EXPECT_EQ (78, text.barLength);
}

TEST (mvBarSliders, DragsNotifyListenersThatReadTheBarValue)
{
    mvGUISliderText text;
    useFrequencyBoxGeometry (text);
    text.displayMaximum = 100.0;
    mvtest::SliderChangeLog log;
    double seen = -1.0;
    log.onChange = [&] (juce::Slider*) { seen = text.barValue; };
    text.addListener (&log);
    mvtest::DesktopHost host (text);
    ASSERT_TRUE (host.hasPeer()) << "needs an X server: run under xvfb-run";
    mvtest::Mouse mouse (host);

    mouse.press (text, { 10, 5 });
    log.changes = 0;
    mouse.dragTo (text, { 39, 5 });
    EXPECT_GE (log.changes, 1);
    EXPECT_EQ (0.5, seen);
    EXPECT_EQ (juce::String ("50"), text.valueLabel.getText());
    mouse.release (text, { 39, 5 });
    text.removeListener (&log);
}

TEST (mvBarSliders, DoubleClickOpensTheLabelEditorOnlyWhenAllowed)
{
    for (bool allowed : { true, false })
    {
        SCOPED_TRACE (allowed);
        mvGUISliderText text;
        useFrequencyBoxGeometry (text);
        text.layoutValueLabel();
        text.showEditorOnDoubleClick = allowed;
        mvtest::DesktopHost host (text);
        ASSERT_TRUE (host.hasPeer()) << "needs an X server: run under xvfb-run";

        // Events over the label go to the bar: the label takes no clicks.
        EXPECT_EQ (&text, text.getComponentAt (39, 5));

        mvtest::Mouse mouse (host);
        mouse.doubleClick (text, { 39, 5 });
        EXPECT_EQ (allowed, text.valueLabel.isBeingEdited());
        text.valueLabel.hideEditor (true);
    }
}

// Track, then its outline, then the bar and its outline; nothing outside
// the track, whatever the component's size.
TEST (mvBarSliders, PaintsTrackAndBarInOrder)
{
    const juce::Colour track (0xFF102030), trackOutline (0xFF405060), barFill (0xFFA0B0C0), barOutline (0xFFD0E0F0);
    auto style = [&] (auto& b)
    {
        b.setSize (90, 15);
        b.setTrackSize (78, 11);
        b.setTrackColour (track);
        b.setTrackOutlineColour (trackOutline);
        b.setTrackOutlineThickness (1);
        b.setBarColour (barFill);
        b.setBarOutlineColour (barOutline);
        b.setBarOutlineThickness (2);
    };

    mvGUISlider bar;
    style (bar);
    bar.setBarValue (0.5);
    mvGUISliderText text;
    style (text);
    text.setValueAndText (0.5);
    text.valueLabel.setVisible (false);

    for (auto* c : { static_cast<juce::Component*> (&bar), static_cast<juce::Component*> (&text) })
    {
        const auto image = mvtest::render (*c);
        EXPECT_EQ (barOutline, image.getPixelAt (20, 0));
        EXPECT_EQ (barOutline, image.getPixelAt (20, 9));
        EXPECT_EQ (barOutline, image.getPixelAt (38, 5));   // the bar's right edge, 39 pixels long
        EXPECT_EQ (barFill, image.getPixelAt (20, 5));
        EXPECT_EQ (barFill, image.getPixelAt (36, 5));
        EXPECT_EQ (track, image.getPixelAt (39, 5));
        EXPECT_EQ (track, image.getPixelAt (76, 9));
        EXPECT_EQ (trackOutline, image.getPixelAt (60, 0));
        EXPECT_EQ (trackOutline, image.getPixelAt (77, 5));
        EXPECT_EQ (trackOutline, image.getPixelAt (60, 10));
        EXPECT_TRUE (mvtest::isFullyTransparent (image, { 78, 0, 12, 15 }));
        EXPECT_TRUE (mvtest::isFullyTransparent (image, { 0, 11, 90, 4 }));
    }

    // Thickness 0 draws no outline; an empty bar draws nothing.
    bar.setTrackOutlineThickness (0);
    bar.setBarOutlineThickness (0);
    auto image = mvtest::render (bar);
    EXPECT_EQ (barFill, image.getPixelAt (0, 0));
    EXPECT_EQ (track, image.getPixelAt (77, 10));
    bar.setBarOutlineThickness (2);
    bar.setBarValue (0.0);
    image = mvtest::render (bar);
    EXPECT_EQ (track, image.getPixelAt (0, 0));
}
