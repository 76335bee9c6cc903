// The editor of the built plug-in, opened by the host in a real X window and
// captured: the window's size and that it draws a picture, not a blank.
#include <gtest/gtest.h>

#include <png.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "hostTestSupport.h"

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
