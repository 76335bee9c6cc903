#pragma once

#include <X11/Xlib.h>

namespace mvhost
{
    // Interns the window-manager atoms a real desktop would have and holds the
    // connection open: an X server forgets atoms when its last client leaves.
    class XAtomKeeper
    {
    public:
        XAtomKeeper()
        {
            display = XOpenDisplay (nullptr);
            if (display == nullptr)
                return;
            static const char* const names[] = {
                "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING", "WM_CHANGE_STATE", "WM_STATE",
                "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN", "_NET_FRAME_EXTENTS",
                "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_NAME", "_NET_WM_ICON", "_MOTIF_WM_HINTS", "_NET_SUPPORTED",
                "_NET_WM_PID", "_NET_WM_WINDOW_TYPE_DIALOG", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_ABOVE",
                "_NET_ACTIVE_WINDOW", "UTF8_STRING", "XdndAware", "XdndEnter", "XdndLeave", "XdndPosition",
                "XdndStatus", "XdndDrop", "XdndFinished", "XdndSelection", "XdndTypeList", "XdndActionList",
                "XdndActionDescription", "XdndActionCopy", "XdndActionPrivate", "CLIPBOARD", "TARGETS",
                "XEMBED_INFO", "_XEMBED", "_XEMBED_INFO" };
            for (auto* name : names)
                XInternAtom (display, name, False);
            XSync (display, False);
        }

        ~XAtomKeeper()
        {
            if (display != nullptr)
                XCloseDisplay (display);
        }

        XAtomKeeper (const XAtomKeeper&) = delete;
        XAtomKeeper& operator= (const XAtomKeeper&) = delete;

    private:
        Display* display = nullptr;
    };
}
