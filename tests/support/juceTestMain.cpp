// Test entry for everything that needs the framework running: the message
// manager exists for the whole run, as it does inside a host.
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdio>

#include "mvXAtoms.h"

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);

    // Listing needs no framework, so the tests can be enumerated anywhere.
    if (GTEST_FLAG_GET (list_tests))
        return RUN_ALL_TESTS();

    // Without a display the framework would crash, or take a display of its
    // own choosing: one clear failure instead.
    Display* display = XOpenDisplay (nullptr);
    if (display == nullptr)
    {
        std::fputs ("needs an X display; run under xvfb-run\n", stderr);
        return 1;
    }
    XCloseDisplay (display);

    // A bare X server (Xvfb) lacks the window-manager atoms the framework
    // expects; this connection creates them and keeps them alive for the run.
    mvhost::XAtomKeeper atoms;
    juce::ScopedJuceInitialiser_GUI framework;
    const int result = RUN_ALL_TESTS();
    return result;
}
