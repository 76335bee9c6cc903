#pragma once

#include <cstddef>
#include <string>

// Bytes as valid UTF-8: the text ends at the first zero byte, and each byte that
// starts no valid sequence becomes U+FFFD.
std::string mvSanitiseUtf8 (const char* bytes, size_t length);
