#include "EditorWindow.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>
#include <vector>

#if defined(_WIN32)
 #include <windows.h>
#else
 #include <X11/Xlib.h>
 #include <X11/Xutil.h>
#endif
#include <png.h>

#include "AtomicFile.h"

namespace mvhost
{
    namespace
    {
        // The editor's size as the plug-in reports it; false when it reports none.
        bool reportedEditorSize (Effect& effect, int& width, int& height)
        {
            ERect* rect = nullptr;
            effect.dispatch (effEditGetRect, 0, 0, &rect);
            if (rect == nullptr || rect->right - rect->left <= 0 || rect->bottom - rect->top <= 0)
                return false;
            width = rect->right - rect->left;
            height = rect->bottom - rect->top;
            return true;
        }

        void writePng (const std::string& path, int width, int height, const std::vector<unsigned char>& rgb)
        {
            writeFileAtomically (path, [&] (const std::string& temp)
            {
                FILE* file = std::fopen (temp.c_str(), "wb");
                if (file == nullptr)
                    throw std::runtime_error ("cannot open for writing");

                png_structp png = png_create_write_struct (PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
                png_infop info = png != nullptr ? png_create_info_struct (png) : nullptr;
                if (png == nullptr || info == nullptr || setjmp (png_jmpbuf (png)))
                {
                    png_destroy_write_struct (&png, &info);
                    std::fclose (file);
                    throw std::runtime_error ("PNG encoding failed");
                }
                png_init_io (png, file);
                png_set_IHDR (png, info, (png_uint_32) width, (png_uint_32) height, 8, PNG_COLOR_TYPE_RGB,
                              PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
                png_write_info (png, info);
                for (int y = 0; y < height; ++y)
                    png_write_row (png, const_cast<png_bytep> (rgb.data() + (size_t) y * (size_t) width * 3));
                png_write_end (png, nullptr);
                png_destroy_write_struct (&png, &info);
                if (std::fclose (file) != 0)
                    throw std::runtime_error ("write failed");
            });
        }
    }

#if defined(_WIN32)
    namespace
    {
        LRESULT CALLBACK editorWindowProc (HWND window, UINT message, WPARAM wParam, LPARAM lParam)
        {
            // Only the host closes the editor: a closed window would take the
            // plug-in's child window with it before effEditClose.
            if (message == WM_CLOSE)
                return 0;
            return DefWindowProcA (window, message, wParam, lParam);
        }

        // Sizes the window so that its client area, where the editor lives,
        // is width x height; the frame and title bar come on top.
        void setClientSize (HWND window, int width, int height)
        {
            RECT r { 0, 0, width, height };
            AdjustWindowRectEx (&r, (DWORD) GetWindowLongPtrA (window, GWL_STYLE), FALSE,
                                (DWORD) GetWindowLongPtrA (window, GWL_EXSTYLE));
            SetWindowPos (window, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }

        void pumpMessages()
        {
            MSG message;
            while (PeekMessageA (&message, nullptr, 0, 0, PM_REMOVE))
            {
                TranslateMessage (&message);
                DispatchMessageA (&message);
            }
        }

        // Copies the client area as it is on screen, child windows included,
        // from the window DC into a top-down 24-bit DIB section.
        bool captureClientArea (HWND window, int width, int height, std::vector<unsigned char>& rgb)
        {
            HDC windowDC = GetDC (window);
            if (windowDC == nullptr)
                return false;
            BITMAPINFO info {};
            info.bmiHeader.biSize = sizeof (info.bmiHeader);
            info.bmiHeader.biWidth = width;
            info.bmiHeader.biHeight = -height;
            info.bmiHeader.biPlanes = 1;
            info.bmiHeader.biBitCount = 24;
            info.bmiHeader.biCompression = BI_RGB;
            void* bits = nullptr;
            HBITMAP bitmap = CreateDIBSection (windowDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
            HDC memoryDC = CreateCompatibleDC (windowDC);
            bool ok = bitmap != nullptr && memoryDC != nullptr;
            if (ok)
            {
                HGDIOBJ old = SelectObject (memoryDC, bitmap);
                ok = BitBlt (memoryDC, 0, 0, width, height, windowDC, 0, 0, SRCCOPY) != 0;
                GdiFlush();
                SelectObject (memoryDC, old);
            }
            if (ok)
            {
                // DIB rows are BGR, padded to four bytes.
                const size_t stride = ((size_t) width * 3 + 3) & ~(size_t) 3;
                rgb.resize ((size_t) width * (size_t) height * 3);
                for (int y = 0; y < height; ++y)
                {
                    const auto* in = static_cast<const unsigned char*> (bits) + (size_t) y * stride;
                    auto* out = rgb.data() + (size_t) y * (size_t) width * 3;
                    for (int x = 0; x < width; ++x, in += 3, out += 3)
                    {
                        out[0] = in[2];
                        out[1] = in[1];
                        out[2] = in[0];
                    }
                }
            }
            if (memoryDC != nullptr)
                DeleteDC (memoryDC);
            if (bitmap != nullptr)
                DeleteObject (bitmap);
            ReleaseDC (window, windowDC);
            return ok;
        }
    }

    EditorResult openEditorAndCapture (Effect& effect, double seconds, const std::string& pngPath)
    {
        if ((effect.raw()->flags & effFlagsHasEditor) == 0)
            throw std::runtime_error ("the plug-in has no editor");

        int width = 640, height = 480;
        reportedEditorSize (effect, width, height);

        HINSTANCE instance = GetModuleHandleA (nullptr);
        static const char className[] = "MVHostEditorWindow";
        WNDCLASSA windowClass {};
        windowClass.lpfnWndProc = editorWindowProc;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursor (nullptr, IDC_ARROW);
        windowClass.lpszClassName = className;
        if (RegisterClassA (&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
            throw std::runtime_error ("cannot register the editor window class");

        // Clipping the children keeps the frame's own painting off the editor.
        const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
        HWND window = CreateWindowExA (0, className, effect.effectName().c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
                                       width, height, nullptr, nullptr, instance, nullptr);
        if (window == nullptr)
            throw std::runtime_error ("cannot create the editor window");
        setClientSize (window, width, height);
        ShowWindow (window, SW_SHOWNORMAL);
        UpdateWindow (window);

        effect.setSizeWindowHandler ([window, &width, &height] (int w, int h)
        {
            width = w;
            height = h;
            setClientSize (window, w, h);
            return true;
        });

        effect.dispatch (effEditOpen, 0, 0, window);

        if (reportedEditorSize (effect, width, height))
            setClientSize (window, width, height);

        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double> (seconds);
        while (std::chrono::steady_clock::now() < end)
        {
            pumpMessages();
            effect.dispatch (effEditIdle);
            std::this_thread::sleep_for (std::chrono::milliseconds (10));
        }
        // Paint whatever is still invalid before reading the pixels.
        RedrawWindow (window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        pumpMessages();

        std::vector<unsigned char> rgb;
        const bool captured = captureClientArea (window, width, height, rgb);

        effect.dispatch (effEditClose);
        effect.setSizeWindowHandler (nullptr);
        DestroyWindow (window);
        pumpMessages();
        if (! captured)
            throw std::runtime_error ("cannot capture the editor window");

        writePng (pngPath, width, height, rgb);
        return { width, height };
    }
#else
    EditorResult openEditorAndCapture (Effect& effect, double seconds, const std::string& pngPath)
    {
        if ((effect.raw()->flags & effFlagsHasEditor) == 0)
            throw std::runtime_error ("the plug-in has no editor");

        Display* display = XOpenDisplay (nullptr);
        if (display == nullptr)
            throw std::runtime_error ("cannot open the X display (is DISPLAY set?)");

        int width = 640, height = 480;
        reportedEditorSize (effect, width, height);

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

        if (reportedEditorSize (effect, width, height))
            XResizeWindow (display, window, (unsigned) width, (unsigned) height);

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
