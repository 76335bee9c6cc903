#pragma once
// The plug-in reads its factory bank from the user's data folder when an
// instance is made. Tests point that folder at an empty one, so they see the
// parameter defaults whatever is installed on the machine. Plain C++: also
// for targets that load the built library without the framework.

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace mvtest
{
    // Once per process, before the first instance; a test that installs a
    // bank of its own sets the variable after this and restores it.
    inline void useEmptyDataHome()
    {
        static const bool done = []
        {
            // Never written to, so every test process may share it.
            const auto dir = std::filesystem::temp_directory_path() / "mv-no-bank";
            std::error_code ignored; // a folder that cannot be made holds no bank either
            std::filesystem::create_directories (dir, ignored);
            setenv ("XDG_DATA_HOME", dir.c_str(), 1);
            return true;
        }();
        (void) done;
    }
}
