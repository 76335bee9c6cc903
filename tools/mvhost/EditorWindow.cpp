#include "EditorWindow.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>
#include <vector>

#if ! defined(_WIN32)
 #include <png.h>
 #include <X11/Xlib.h>
 #include <X11/Xutil.h>
#endif

namespace mvhost
{
#if ! defined(_WIN32)
    namespace
    {
        void writePng (const std::string& path, int width, int height, const std::vector<unsigned char>& rgb)
        {
            const std::string temp = path + ".partial";
            FILE* file = std::fopen (temp.c_str(), "wb");
            if (file == nullptr)
                throw std::runtime_error ("'" + path + "': cannot open for writing");

            png_structp png = png_create_write_struct (PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
            png_infop info = png != nullptr ? png_create_info_struct (png) : nullptr;
            if (png == nullptr || info == nullptr || setjmp (png_jmpbuf (png)))
            {
                png_destroy_write_struct (&png, &info);
                std::fclose (file);
                std::remove (temp.c_str());
                throw std::runtime_error ("'" + path + "': PNG encoding failed");
            }
            png_init_io (png, file);
            png_set_IHDR (png, info, (png_uint_32) width, (png_uint_32) height, 8, PNG_COLOR_TYPE_RGB,
                          PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
            png_write_info (png, info);
            for (int y = 0; y < height; ++y)
                png_write_row (png, const_cast<png_bytep> (rgb.data() + (size_t) y * (size_t) width * 3));
            png_write_end (png, nullptr);
            png_destroy_write_struct (&png, &info);
            if (std::fclose (file) != 0 || std::rename (temp.c_str(), path.c_str()) != 0)
            {
                std::remove (temp.c_str());
                throw std::runtime_error ("'" + path + "': write failed");
            }
        }
    }
#endif

#if defined(_WIN32)
    EditorResult openEditorAndCapture (Effect&, double, const std::string&)
    {
        throw std::runtime_error ("the editor command needs X11");
    }
#else
    EditorResult openEditorAndCapture (Effect& effect, double seconds, const std::string& pngPath)
    {
        if ((effect.raw()->flags & effFlagsHasEditor) == 0)
            throw std::runtime_error ("the plug-in has no editor");

        Display* display = XOpenDisplay (nullptr);
        if (display == nullptr)
            throw std::runtime_error ("cannot open the X display (is DISPLAY set?)");

        ERect* rect = nullptr;
        effect.dispatch (effEditGetRect, 0, 0, &rect);
        int width = rect != nullptr ? rect->right - rect->left : 0;
        int height = rect != nullptr ? rect->bottom - rect->top : 0;
        if (width <= 0 || height <= 0)
        {
            width = 640;
            height = 480;
        }

        const int screen = DefaultScreen (display);
        Window window = XCreateSimpleWindow (display, RootWindow (display, screen), 0, 0, (unsigned) width, (unsigned) height,
                                             0, BlackPixel (display, screen), BlackPixel (display, screen));
        XStoreName (display, window, effect.effectName().c_str());
        XSelectInput (display, window, StructureNotifyMask | ExposureMask);
        XMapWindow (display, window);
        XSync (display, False);

        effect.setSizeWindowHandler ([display, window, &width, &height] (int w, int h)
        {
            width = w;
            height = h;
            XResizeWindow (display, window, (unsigned) w, (unsigned) h);
            XSync (display, False);
            return true;
        });

        effect.dispatch (effEditOpen, 0, 0, reinterpret_cast<void*> (window));

        rect = nullptr;
        effect.dispatch (effEditGetRect, 0, 0, &rect);
        if (rect != nullptr && rect->right - rect->left > 0 && rect->bottom - rect->top > 0)
        {
            width = rect->right - rect->left;
            height = rect->bottom - rect->top;
            XResizeWindow (display, window, (unsigned) width, (unsigned) height);
        }

        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double> (seconds);
        while (std::chrono::steady_clock::now() < end)
        {
            while (XPending (display) > 0)
            {
                XEvent event;
                XNextEvent (display, &event);
            }
            effect.dispatch (effEditIdle);
            std::this_thread::sleep_for (std::chrono::milliseconds (10));
        }
        XSync (display, False);

        XImage* image = XGetImage (display, window, 0, 0, (unsigned) width, (unsigned) height, AllPlanes, ZPixmap);
        if (image == nullptr)
        {
            effect.dispatch (effEditClose);
            XDestroyWindow (display, window);
            XCloseDisplay (display);
            throw std::runtime_error ("cannot capture the editor window");
        }

        std::vector<unsigned char> rgb ((size_t) width * (size_t) height * 3);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                const unsigned long pixel = XGetPixel (image, x, y);
                auto* out = rgb.data() + ((size_t) y * (size_t) width + (size_t) x) * 3;
                out[0] = (unsigned char) ((pixel & image->red_mask) >> 16);
                out[1] = (unsigned char) ((pixel & image->green_mask) >> 8);
                out[2] = (unsigned char) (pixel & image->blue_mask);
            }
        XDestroyImage (image);

        effect.dispatch (effEditClose);
        effect.setSizeWindowHandler (nullptr);
        XDestroyWindow (display, window);
        XCloseDisplay (display);

        writePng (pngPath, width, height, rgb);
        return { width, height };
    }
#endif
}
