// Test entry for everything that needs the framework running: the message
// manager exists for the whole run, as it does inside a host.
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "mvXAtoms.h"

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    // A bare X server (Xvfb) lacks the window-manager atoms the framework
    // expects; this connection creates them and keeps them alive for the run.
    mvhost::XAtomKeeper atoms;
    juce::ScopedJuceInitialiser_GUI framework;
    const int result = RUN_ALL_TESTS();
    return result;
}
