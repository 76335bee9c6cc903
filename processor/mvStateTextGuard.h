#pragma once

#include <cstddef>

// Screens a chunk's text before the framework's XML parser sees it.

// Guards the framework's parser against texts that would make it recurse without
// bound, run in quadratic time or read past the text's end. No chunk our writers
// make is refused. The text must be valid UTF-8.
bool mvStateTextIsParsable (const char* text, size_t length);

// False when the text ends inside the root element's start tag.
bool mvRootStartTagIsClosed (const char* text, size_t length);
