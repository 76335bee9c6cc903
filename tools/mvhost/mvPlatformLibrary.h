#pragma once

// Loading a shared library: the one platform-specific piece of the host.

#include <string>

namespace mvhost
{
    void* platformOpenLibrary (const std::string& path, std::string& error);
    void* platformSymbol (void* handle, const char* name);
    void platformCloseLibrary (void* handle);
}
