// The editor of the built plug-in, opened by the host in a real X window and
// captured: the window's size and that it draws a picture, not a blank.
#include <gtest/gtest.h>

#include <png.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>
#include <set>
#include <string>
#include <vector>

#include "conformanceSupport.h"
#include "hostTestSupport.h"
#include "mvDisplayLock.h"

#include <X11/Xlib.h>
#include "mvXAtoms.h"

namespace
{
    struct Picture
    {
        int width = 0, height = 0;
        std::vector<unsigned char> rgb;

        unsigned pixel (int x, int y) const
        {
            const auto* p = rgb.data() + ((size_t) y * (size_t) width + (size_t) x) * 3;
            return ((unsigned) p[0] << 16) | ((unsigned) p[1] << 8) | p[2];
        }
    };

    bool readPng (const std::string& path, Picture& out)
    {
        png_image image {};
        image.version = PNG_IMAGE_VERSION;
        if (! png_image_begin_read_from_file (&image, path.c_str()))
            return false;
        image.format = PNG_FORMAT_RGB;
        out.width = (int) image.width;
        out.height = (int) image.height;
        out.rgb.resize (PNG_IMAGE_SIZE (image));
        const bool ok = png_image_finish_read (&image, nullptr, out.rgb.data(), 0, nullptr) != 0;
        png_image_free (&image);
        return ok;
    }
}

TEST (HostEditor, OpensTheWindowAndDrawsIt)
{
    if (std::getenv ("DISPLAY") == nullptr)
        GTEST_SKIP() << "no X display";
    const mvtest::DisplayLock lock;

    const auto shot = mvtest::tempPath ("editor.png");
    std::remove (shot.c_str());
    // The channel page rather than the browser, with a few sections on.
    const auto r = mvtest::runHost ("editor " + mvtest::quotedPlugin()
                                    + " --set 123=0 --set 122=1 --set 10=1 --set 23=1 --seconds 1 --screenshot '"
                                    + shot + "'");
    ASSERT_EQ (r.status, 0) << r.output;
    EXPECT_NE (r.output.find ("861x513"), std::string::npos) << r.output;

    Picture picture;
    ASSERT_TRUE (readPng (shot, picture));
    EXPECT_EQ (picture.width, 861);
    EXPECT_EQ (picture.height, 513);

    std::set<unsigned> colours;
    for (int y = 0; y < picture.height; y += 3)
        for (int x = 0; x < picture.width; x += 3)
            colours.insert (picture.pixel (x, y));
    EXPECT_GT (colours.size(), 50u);

    // Neither the editor's white ground nor black shows through the background.
    int white = 0, black = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
        {
            white += picture.pixel (x, y) == 0xFFFFFFu ? 1 : 0;
            black += picture.pixel (x, y) == 0u ? 1 : 0;
        }
    EXPECT_LT (white, picture.width * picture.height / 20);
    EXPECT_LT (black, picture.width * picture.height / 20);
}

// A host opens and closes the window many times while the audio thread runs
// and automation arrives from a third thread; nothing may crash, hang, leak a
// window or disturb the sound.
TEST (HostEditorThreads, OpensAndClosesRepeatedlyWhileAudioRuns)
{
    if (std::getenv ("DISPLAY") == nullptr)
        GTEST_SKIP() << "no X display";
    const mvtest::DisplayLock lock;

    // A bare X server lacks the window manager's atoms, which the framework
    // expects; they must exist before the plug-in opens its display.
    mvhost::XAtomKeeper atoms;
    Display* display = XOpenDisplay (nullptr);
    ASSERT_NE (display, nullptr);

    auto fx = mvtest::newEffect();
    mvtest::setEverythingOn (*fx);
    ASSERT_NE (fx->raw()->flags & effFlagsHasEditor, 0);
    const auto input = mvhost::makeSignal ("noise", 44100.0, 3.0, 2);

    std::atomic<bool> done { false };
    std::thread automation ([&]
    {
        std::mt19937 rng (11);
        while (! done.load())
        {
            fx->setParameter ((int) (rng() % 128), (float) (rng() % 1001) / 1000.0f);
            std::this_thread::sleep_for (std::chrono::microseconds (200));
        }
    });

    std::atomic<int> cycles { 0 };
    std::thread audio ([&]
    {
        // Keeps processing until the window has been through every cycle.
        while (! done.load())
        {
            const auto run = mvtest::runBlocks (*fx, input, mvtest::fixedBlocks (512), false);
            EXPECT_EQ (mvtest::inspect (run.output).notFinite, 0u);
        }
    });

    const int screen = DefaultScreen (display);
    for (int i = 0; i < 25; ++i)
    {
        Window window = XCreateSimpleWindow (display, RootWindow (display, screen), 0, 0, 861, 513, 0,
                                             BlackPixel (display, screen), BlackPixel (display, screen));
        XMapWindow (display, window);
        XSync (display, False);

        ASSERT_NE (fx->dispatch (effEditOpen, 0, 0, reinterpret_cast<void*> (window)), 0) << "cycle " << i;
        for (int k = 0; k < 6; ++k)
        {
            fx->dispatch (effEditIdle);
            std::this_thread::sleep_for (std::chrono::milliseconds (10));
        }
        ERect* rect = nullptr;
        fx->dispatch (effEditGetRect, 0, 0, &rect);
        ASSERT_NE (rect, nullptr);
        EXPECT_EQ (rect->right - rect->left, 861);
        EXPECT_EQ (rect->bottom - rect->top, 513);
        fx->dispatch (effEditClose);

        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        XQueryTree (display, window, &root, &parent, &children, &count);
        if (children != nullptr)
            XFree (children);
        EXPECT_EQ (count, 0u) << "the editor left a child window behind, cycle " << i;

        XDestroyWindow (display, window);
        XSync (display, False);
        ++cycles;
    }

    done = true;
    audio.join();
    automation.join();
    XCloseDisplay (display);
    EXPECT_EQ (cycles.load(), 25);

    // The instance is whole afterwards: its bank reads back and saves unchanged
    // (the first read renames the programs "disabled").
    fx->setChunk (fx->getChunk (false), false);
    const auto bank = fx->getChunk (false);
    fx->setChunk (bank, false);
    EXPECT_EQ (fx->getChunk (false), bank);
}
