#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace mvhost
{
    // Every file the host writes appears only when complete: `write` fills a
    // temporary file beside the target (the same folder, so that the rename
    // stays on one file system), which then replaces the target in one step.
    // When `write` throws or the rename fails, the temporary file is removed
    // and the reason comes back as std::runtime_error "'path': reason".
    void writeFileAtomically (const std::string& path, const std::function<void (const std::string& tempPath)>& write);

    void writeFileAtomically (const std::string& path, const std::vector<uint8_t>& bytes);
}
