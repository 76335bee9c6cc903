#pragma once

// Tests run in parallel processes against one X server, which has one pointer
// and one stacking order: a test that warps the pointer or maps a window where
// another test's window may lie holds this lock while it does, so no other
// test's window or pointer gets in its way.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace mvtest
{
    class DisplayLock
    {
    public:
        DisplayLock()
        {
            const char* display = std::getenv ("DISPLAY");
            std::string name = "/tmp/mv-tests-display";
            for (const char* c = display != nullptr ? display : ""; *c != 0; ++c)
                name += (*c == ':' || *c == '/' || *c == '.') ? '_' : *c;
            fd = ::open ((name + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
            if (fd >= 0)
                while (::flock (fd, LOCK_EX) != 0) {}
        }

        ~DisplayLock()
        {
            if (fd >= 0)
                ::close (fd);   // releases the lock
        }

        DisplayLock (const DisplayLock&) = delete;
        DisplayLock& operator= (const DisplayLock&) = delete;

    private:
        int fd = -1;
    };
}
