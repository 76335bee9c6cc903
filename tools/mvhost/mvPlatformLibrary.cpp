#include "mvPlatformLibrary.h"

#if defined(_WIN32)
 #include <windows.h>
#else
 #include <dlfcn.h>
 #include <sys/stat.h>
#endif

namespace mvhost
{
#if defined(_WIN32)
    void* platformOpenLibrary (const std::string& path, std::string& error)
    {
        HMODULE module = LoadLibraryA (path.c_str());
        if (module == nullptr)
            error = "LoadLibrary failed with error " + std::to_string ((unsigned long) GetLastError());
        return (void*) module;
    }

    void* platformSymbol (void* handle, const char* name)
    {
        return (void*) GetProcAddress ((HMODULE) handle, name);
    }

    void platformCloseLibrary (void* handle)
    {
        FreeLibrary ((HMODULE) handle);
    }
#else
    void* platformOpenLibrary (const std::string& path, std::string& error)
    {
        struct stat info {};
        if (stat (path.c_str(), &info) != 0)
        {
            error = "no such file";
            return nullptr;
        }
        if (! S_ISREG (info.st_mode))
        {
            error = "not a regular file";
            return nullptr;
        }
        // A path without a slash would be searched for on the library path.
        const std::string resolved = path.find ('/') == std::string::npos ? "./" + path : path;
        void* handle = dlopen (resolved.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr)
        {
            const char* reason = dlerror();
            error = reason != nullptr ? reason : "dlopen failed";
        }
        return handle;
    }

    void* platformSymbol (void* handle, const char* name)
    {
        return dlsym (handle, name);
    }

    void platformCloseLibrary (void* handle)
    {
        dlclose (handle);
    }
#endif
}
