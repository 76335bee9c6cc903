#pragma once

// Support for testing components in-process: rendering into images for
// pixel checks, and mouse input through the framework's real mouse path.
// Needs the message manager (juceTestMain.cpp) and, for mouse input, an X
// server: run the tests under xvfb-run.

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include "mvDisplayLock.h"

#include <cstdlib>
#include <functional>
#include <string>

namespace mvtest
{
    //==================================================================== rendering
    // Paints the component and its children into an ARGB image of its size,
    // over the given ground (transparent by default, so a picture drawn
    // unscaled comes out with exactly its own pixels).
    inline juce::Image render (juce::Component& component,
                               juce::Colour ground = juce::Colours::transparentBlack)
    {
        juce::Image image (juce::Image::ARGB, juce::jmax (1, component.getWidth()),
                           juce::jmax (1, component.getHeight()), true);
        juce::Graphics g (image);
        if (! ground.isTransparent())
            g.fillAll (ground);
        component.paintEntireComponent (g, false);
        return image;
    }

    inline juce::Colour pixel (const juce::Image& image, int x, int y)
    {
        return image.getPixelAt (x, y);
    }

    // Premultiplied pixel values: what was actually composited, with no
    // rounding from un-premultiplying.
    inline juce::uint32 rawPixel (const juce::Image& image, int x, int y)
    {
        const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
        if (image.getFormat() == juce::Image::ARGB)
            return reinterpret_cast<const juce::PixelARGB*> (data.getPixelPointer (x, y))->getNativeARGB();
        return data.getPixelColour (x, y).getARGB();
    }

    // A copy of one frame of a vertical strip.
    inline juce::Image frameOf (const juce::Image& strip, int frameIndex, int frameHeight)
    {
        return strip.getClippedImage ({ 0, frameIndex * frameHeight, strip.getWidth(), frameHeight })
                    .createCopy()
                    .convertedToFormat (juce::Image::ARGB);
    }

    // Pixels of `actual` (within `area`, in actual's coordinates) that differ
    // from `expected` placed at the same origin; 0 means identical. Pixels
    // outside `expected` are compared with full transparency.
    inline int countDifferences (const juce::Image& actual, const juce::Image& expected,
                                 juce::Rectangle<int> area = {}, int tolerance = 0)
    {
        if (area.isEmpty())
            area = actual.getBounds();
        const auto a = actual.convertedToFormat (juce::Image::ARGB);
        const auto e = expected.convertedToFormat (juce::Image::ARGB);
        int differences = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
            {
                const auto pa = rawPixel (a, x, y);
                const auto pe = e.getBounds().contains (x, y) ? rawPixel (e, x, y) : 0u;
                for (int shift = 0; shift < 32; shift += 8)
                {
                    const int ca = static_cast<int> ((pa >> shift) & 0xFF);
                    const int ce = static_cast<int> ((pe >> shift) & 0xFF);
                    if (std::abs (ca - ce) > tolerance)
                    {
                        ++differences;
                        break;
                    }
                }
            }
        return differences;
    }

    inline bool allPixels (const juce::Image& image, juce::Rectangle<int> area,
                           const std::function<bool (juce::Colour)>& predicate)
    {
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (! predicate (image.getPixelAt (x, y)))
                    return false;
        return true;
    }

    inline bool isFullyTransparent (const juce::Image& image, juce::Rectangle<int> area)
    {
        return allPixels (image, area, [] (juce::Colour c) { return c.getAlpha() == 0; });
    }

    inline bool isOpaque (const juce::Image& image)
    {
        return allPixels (image, image.getBounds(), [] (juce::Colour c) { return c.getAlpha() == 255; });
    }

    // The picture a partly transparent image gives when drawn `times` times
    // over transparency, computed by hand in premultiplied arithmetic.
    inline juce::Image compositedOverTransparency (const juce::Image& picture, int times)
    {
        const auto src = picture.convertedToFormat (juce::Image::ARGB);
        juce::Image out (juce::Image::ARGB, src.getWidth(), src.getHeight(), true);
        for (int pass = 0; pass < times; ++pass)
        {
            juce::Image::BitmapData s (src, juce::Image::BitmapData::readOnly);
            juce::Image::BitmapData d (out, juce::Image::BitmapData::readWrite);
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x)
                {
                    auto* dp = reinterpret_cast<juce::PixelARGB*> (d.getPixelPointer (x, y));
                    const auto* sp = reinterpret_cast<const juce::PixelARGB*> (s.getPixelPointer (x, y));
                    dp->blend (*sp);
                }
        }
        return out;
    }

    //==================================================================== mouse
    // Holds a component in a window of its own on the desktop, so that mouse
    // input reaches it through the window's peer, the desktop's mouse source
    // and the component's internal handlers: hit testing, enter and exit,
    // click counting, drags and the buttons' click logic all run as for
    // events from the window system.
    class DesktopHost
    {
    public:
        explicit DesktopHost (juce::Component& contentToHost, int margin = 10)
            : content (contentToHost)
        {
            holder.setOpaque (false);
            holder.setBounds (60, 60, content.getWidth() + 2 * margin, content.getHeight() + 2 * margin);
            content.setTopLeftPosition (margin, margin);
            holder.addAndMakeVisible (content);
            holder.addToDesktop (0);
            holder.setVisible (true);
        }

        ~DesktopHost()
        {
            holder.removeFromDesktop();
            holder.removeChildComponent (&content);
        }

        bool hasPeer() const { return holder.getPeer() != nullptr; }
        juce::ComponentPeer& peer() const { return *holder.getPeer(); }

        // A point in a component's own coordinates, as a position in the peer.
        juce::Point<float> toPeer (juce::Component& component, juce::Point<int> local) const
        {
            return holder.getLocalPoint (&component, local).toFloat();
        }

    private:
        struct Holder : juce::Component {};
        DisplayLock displayLock;   // first: held until the window is gone
        juce::Component& content;
        Holder holder;

        JUCE_DECLARE_NON_COPYABLE (DesktopHost)
    };

    // Sends mouse events to a DesktopHost's peer. Separate gestures are
    // spaced beyond the double-click interval unless asked for.
    class Mouse
    {
    public:
        explicit Mouse (DesktopHost& hostToDrive) : host (hostToDrive) {}

        ~Mouse()
        {
            if (buttonDown)
                send (lastPosition, {});
            juce::ModifierKeys::currentModifiers = {};
        }

        void move (juce::Component& c, juce::Point<int> p)
        {
            send (host.toPeer (c, p), keys);
        }

        void press (juce::Component& c, juce::Point<int> p, juce::ModifierKeys withKeys = {})
        {
            keys = withKeys;
            send (host.toPeer (c, p), keys);   // arrive first, as a real pointer would
            buttonDown = true;
            send (host.toPeer (c, p), keys.withFlags (juce::ModifierKeys::leftButtonModifier));
        }

        void dragTo (juce::Component& c, juce::Point<int> p, juce::ModifierKeys withKeys)
        {
            keys = withKeys;
            send (host.toPeer (c, p), keys.withFlags (juce::ModifierKeys::leftButtonModifier));
        }

        void dragTo (juce::Component& c, juce::Point<int> p) { dragTo (c, p, keys); }

        void release (juce::Component& c, juce::Point<int> p)
        {
            buttonDown = false;
            send (host.toPeer (c, p), keys);
            keys = {};
        }

        void click (juce::Component& c, juce::Point<int> p)
        {
            time += 1000;   // not part of a double click with anything before
            press (c, p);
            release (c, p);
        }

        void doubleClick (juce::Component& c, juce::Point<int> p)
        {
            time += 1000;
            press (c, p);
            release (c, p);
            press (c, p);
            release (c, p);
        }

        // A press at `from`, drags through each x of `xs` on the same row,
        // and a release at the last one.
        void dragAlong (juce::Component& c, juce::Point<int> from, std::initializer_list<int> xs,
                        juce::ModifierKeys withKeys = {})
        {
            time += 1000;
            press (c, from, withKeys);
            juce::Point<int> last = from;
            for (int x : xs)
            {
                last = { x, from.y };
                dragTo (c, last, withKeys);
            }
            release (c, last);
        }

    private:
        // As a real pointer and the window system's event handler do: the
        // pointer moves, the keyboard and button state is recorded, then the
        // event arrives. The framework reads both back: mouse sources take
        // keyboard modifiers from the global state, and buttons test
        // "mouse over" against the live pointer position.
        void send (juce::Point<float> position, juce::ModifierKeys mods)
        {
            time += 20;
            lastPosition = position;
            juce::Desktop::setMousePosition (host.peer().localToGlobal (position).roundToInt());
            juce::ModifierKeys::currentModifiers = mods;
            host.peer().handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, mods,
                                          juce::MouseInputSource::defaultPressure,
                                          juce::MouseInputSource::defaultOrientation, time);
        }

        // One clock for every Mouse of the run: the mouse sources keep the
        // times of earlier presses, and time must never run backwards.
        static inline juce::int64 time = juce::Time::currentTimeMillis();

        DesktopHost& host;
        juce::ModifierKeys keys;
        juce::Point<float> lastPosition;
        bool buttonDown = false;
    };

    //==================================================================== listeners
    struct ButtonClickLog : juce::Button::Listener
    {
        std::function<void (juce::Button*)> onClick;
        int clicks = 0;
        int stateChanges = 0;

        void buttonClicked (juce::Button* b) override
        {
            ++clicks;
            if (onClick)
                onClick (b);
        }
        void buttonStateChanged (juce::Button*) override { ++stateChanges; }
    };

    struct SliderChangeLog : juce::Slider::Listener
    {
        std::function<void (juce::Slider*)> onChange;
        int changes = 0;

        void sliderValueChanged (juce::Slider* s) override
        {
            ++changes;
            if (onChange)
                onChange (s);
        }
    };
}
