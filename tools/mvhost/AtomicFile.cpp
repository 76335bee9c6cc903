#include "AtomicFile.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#if defined(_WIN32)
 #include <windows.h>
#endif

namespace mvhost
{
    namespace
    {
        bool replace (const std::string& from, const std::string& to)
        {
           #if defined(_WIN32)
            // The C runtime's rename refuses to overwrite an existing file.
            return MoveFileExA (from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
           #else
            return std::rename (from.c_str(), to.c_str()) == 0;
           #endif
        }
    }

    void writeFileAtomically (const std::string& path, const std::function<void (const std::string&)>& write)
    {
        const std::string temp = path + ".partial";
        try
        {
            write (temp);
        }
        catch (const std::exception& e)
        {
            std::remove (temp.c_str());
            throw std::runtime_error ("'" + path + "': " + e.what());
        }
        if (! replace (temp, path))
        {
            std::remove (temp.c_str());
            throw std::runtime_error ("'" + path + "': cannot move the finished file into place");
        }
    }

    void writeFileAtomically (const std::string& path, const std::vector<uint8_t>& bytes)
    {
        writeFileAtomically (path, [&] (const std::string& temp)
        {
            std::ofstream out (temp, std::ios::binary | std::ios::trunc);
            if (! out)
                throw std::runtime_error ("cannot open for writing");
            out.write (reinterpret_cast<const char*> (bytes.data()), (std::streamsize) bytes.size());
            out.close();
            if (! out)
                throw std::runtime_error ("write failed");
        });
    }
}
