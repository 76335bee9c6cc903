#include "mvStateTextGuard.h"

#include <algorithm>
#include <string_view>
#include <juce_core/juce_core.h>

namespace
{
    // Limits of what the parser is handed. A bank has one element and 17153
    // attributes; these leave room for hand-edited files and stop only texts made
    // to exhaust the stack or the string pool.
    constexpr size_t maxElementOpenings = 256;
    constexpr size_t maxEqualsSigns = 65536;
    constexpr size_t maxEntityLength = 64;

    // Where the root element starts: past whitespace, comments and processing
    // instructions, as the parser skips them.
    size_t rootStart (std::string_view t)
    {
        size_t i = 0;

        for (;;)
        {
            while (i < t.size() && juce::CharacterFunctions::isWhitespace (t[i]))
                ++i;

            const auto skipPast = [&] (std::string_view open, std::string_view close)
            {
                if (t.compare (i, open.size(), open) != 0)
                    return false;
                const auto end = t.find (close, i + open.size());
                i = end == std::string_view::npos ? t.size() : end + close.size();
                return true;
            };

            if (! skipPast ("<?", "?>") && ! skipPast ("<!--", "-->"))
                return i;
        }
    }
}

bool mvStateTextIsParsable (const char* text, size_t length)
{
    const std::string_view t (text, length);

    // A document type brings entity definitions, which the parser expands
    // recursively and without limit.
    if (t.find ("<!DOCTYPE") != std::string_view::npos)
        return false;

    size_t openings = 0, equalsSigns = 0;

    for (size_t i = 0; i < length; ++i)
    {
        switch (text[i])
        {
            case '<':
            {
                // Every level of nesting starts with one of these.
                const char next = i + 1 < length ? text[i + 1] : 0;
                if (next != '/' && next != '!' && next != '?' && ++openings > maxElementOpenings)
                    return false;
                break;
            }

            case '=':
                // Every attribute takes one; each new name grows the shared string pool.
                if (++equalsSigns > maxEqualsSigns)
                    return false;
                break;

            case '&':
            {
                // An entity must close soon, or the parser searches the rest of the
                // text again for every ampersand, and a numeric one at the very end
                // reads past it; a '<' inside one would be parsed again as markup.
                const size_t end = std::min (length, i + 1 + maxEntityLength);
                size_t j = i + 1;
                for (; j < end; ++j)
                {
                    if (text[j] == ';')
                        break;
                    if (text[j] == '&' || text[j] == '<')
                        return false;
                }
                if (j >= end)
                    return false;
                break;
            }

            default:
                break;
        }
    }

    // Inside an element, a processing instruction followed by text sends the
    // parser round in a loop for ever; only the prolog may hold one.
    if (const auto root = rootStart (t); root < length && t.find ("<?", root) != std::string_view::npos)
        return false;

    // An unclosed close tag, comment or processing instruction is searched for
    // again at every level of nesting.
    auto closedAfterLast = [&t] (std::string_view open, std::string_view close)
    {
        const auto last = t.rfind (open);
        return last == std::string_view::npos || t.find (close, last + open.size()) != std::string_view::npos;
    };

    return closedAfterLast ("</", ">") && closedAfterLast ("<!--", "-->") && closedAfterLast ("<?", "?>");
}

bool mvRootStartTagIsClosed (const char* text, size_t length)
{
    const std::string_view t (text, length);
    size_t i = rootStart (t);

    if (i >= length || text[i] != '<')
        return true;   // not an element at all: the parser refuses it

    // The parser takes a start tag cut short for a whole element, with only
    // the attributes before the cut; it must end in an unquoted '>'.
    for (++i; i < length; ++i)
    {
        if (text[i] == '>')
            return true;

        if (text[i] == '"' || text[i] == '\'')
        {
            const auto close = t.find (text[i], i + 1);
            if (close == std::string_view::npos)
                return false;
            i = close;
        }
    }

    return false;
}
