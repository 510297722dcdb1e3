#pragma once

#include "chm_writer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace htmlhelp::testing {

inline std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// A small help file: two pages, a style sheet, a table of contents and two mapped ids.
inline tools::ChmContents smallContents()
{
    tools::ChmContents c;
    c.title = "Small";
    c.contentsFile = "toc.hhc";
    c.defaultTopic = "a.htm";
    c.compiledName = "small";
    c.files = {
        {"a.htm", bytesOf("<html><head><title>Page A</title></head><body><a href=\"sub/b.htm\">b</a></body></html>")},
        {"sub/b.htm", bytesOf("<html><head><title>Page B</title></head><body>B</body></html>")},
        {"style.css", bytesOf("body { color: red; }")},
        {"toc.hhc", bytesOf("<ul><li><object type=\"text/sitemap\"><param name=\"Name\" value=\"A\">"
                            "<param name=\"Local\" value=\"a.htm\"></object>"
                            "<ul><li><object type=\"text/sitemap\"><param name=\"Name\" value=\"B\">"
                            "<param name=\"Local\" value=\"sub/b.htm\"></object></ul></ul>")},
    };
    c.contextMap = {{7, "a.htm"}, {4000000000u, "sub/b.htm"}};
    return c;
}

} // namespace htmlhelp::testing
