#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Render.h"
#include "VstHost.h"
#include "AudioFile.h"
#include "mvNoFactoryBank.h"

namespace mvtest
{
    // The built plug-in, as a host loads it. Tests see the parameter
    // defaults: the factory-bank lookup points at an empty folder.
    inline const mvhost::PluginLibrary& plugin()
    {
        useEmptyDataHome();
        static mvhost::PluginLibrary library (MV_PLUGIN_PATH);
        return library;
    }

    inline std::unique_ptr<mvhost::Effect> newEffect()
    {
        return std::make_unique<mvhost::Effect> (plugin());
    }

    struct CommandResult
    {
        int status = -1;
        std::string output;
    };

    // Runs the host tool with the given arguments (already quoted), stdout and stderr together.
    inline CommandResult runHost (const std::string& arguments)
    {
        useEmptyDataHome();
        CommandResult r;
        const std::string command = std::string ("'") + MV_HOST_PATH + "' " + arguments + " 2>&1";
        FILE* pipe = popen (command.c_str(), "r");
        if (pipe == nullptr)
            return r;
        char buffer[4096];
        size_t n;
        while ((n = fread (buffer, 1, sizeof (buffer), pipe)) > 0)
            r.output.append (buffer, n);
        const int status = pclose (pipe);
        r.status = WIFEXITED (status) ? WEXITSTATUS (status) : -1;
        return r;
    }

    // The committed factory bank's bytes, as the installer copies them.
    inline std::vector<uint8_t> factoryBank()
    {
        std::ifstream in (std::string (MV_SOURCE_DIR) + "/data/mv0.mvd", std::ios::binary);
        return { std::istreambuf_iterator<char> (in), std::istreambuf_iterator<char>() };
    }

    inline std::string quotedPlugin() { return std::string ("'") + MV_PLUGIN_PATH + "'"; }

    inline std::string tempPath (const std::string& name)
    {
        std::filesystem::create_directories (MV_HOST_TESTS_TMP);
        return std::string (MV_HOST_TESTS_TMP) + "/" + name;
    }
}
