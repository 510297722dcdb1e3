#include "sitemap.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

namespace htmlhelp {

namespace {

std::string lower(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

void appendUtf8(std::string& out, unsigned long cp)
{
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The few character references that names in a table of contents use.
std::string decodeEntities(std::string_view s)
{
    static const std::map<std::string, std::string, std::less<>> named{
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\xC2\xA0"}};
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const std::size_t semi = s[i] == '&' ? s.find(';', i) : std::string_view::npos;
        if (semi == std::string_view::npos || semi - i > 10) {
            out += s[i];
            continue;
        }
        const std::string_view ref = s.substr(i + 1, semi - i - 1);
        if (ref.size() >= 2 && ref[0] == '#') {
            const bool hex = ref[1] == 'x' || ref[1] == 'X';
            const std::string digits(ref.substr(hex ? 2 : 1));
            char* end = nullptr;
            const unsigned long cp = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
            if (!digits.empty() && end && *end == '\0') {
                appendUtf8(out, cp);
                i = semi;
                continue;
            }
        } else if (auto hit = named.find(lower(ref)); hit != named.end()) {
            out += hit->second;
            i = semi;
            continue;
        }
        out += s[i];
    }
    return out;
}

struct Tag {
    std::string name; // lower case, with a leading '/' for a closing tag
    std::map<std::string, std::string> attributes; // names in lower case
};

// Parses the inside of "<...>" (without the brackets).
Tag parseTag(std::string_view body)
{
    Tag tag;
    std::size_t i = 0;
    auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    auto skipSpace = [&] {
        while (i < body.size() && isSpace(body[i]))
            ++i;
    };
    auto word = [&] {
        const std::size_t start = i;
        while (i < body.size() && !isSpace(body[i]) && body[i] != '=' && body[i] != '>')
            ++i;
        return lower(body.substr(start, i - start));
    };
    skipSpace();
    tag.name = word();
    while (true) {
        skipSpace();
        if (i >= body.size())
            break;
        std::string key = word();
        if (key.empty()) { // a stray '=' or similar
            ++i;
            continue;
        }
        skipSpace();
        std::string value;
        if (i < body.size() && body[i] == '=') {
            ++i;
            skipSpace();
            if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
                const char quote = body[i++];
                const std::size_t end = body.find(quote, i);
                const std::size_t stop = end == std::string_view::npos ? body.size() : end;
                value = std::string(body.substr(i, stop - i));
                i = stop == body.size() ? stop : stop + 1;
            } else {
                const std::size_t start = i;
                while (i < body.size() && !isSpace(body[i]))
                    ++i;
                value = std::string(body.substr(start, i - start));
            }
        }
        tag.attributes.emplace(std::move(key), decodeEntities(value));
    }
    return tag;
}

} // namespace

std::vector<TocEntry> parseSitemap(std::string_view html)
{
    std::vector<TocEntry> entries;
    int listDepth = 0;
    bool inItem = false;
    TocEntry current;

    std::size_t pos = 0;
    while (entries.size() < kMaxTocEntries && (pos = html.find('<', pos)) != std::string_view::npos) {
        if (html.substr(pos, 4) == "<!--") {
            const std::size_t end = html.find("-->", pos + 4);
            if (end == std::string_view::npos)
                break;
            pos = end + 3;
            continue;
        }
        const std::size_t close = html.find('>', pos + 1);
        if (close == std::string_view::npos)
            break;
        const Tag tag = parseTag(html.substr(pos + 1, close - pos - 1));
        pos = close + 1;

        if (tag.name == "ul") {
            ++listDepth;
        } else if (tag.name == "/ul") {
            listDepth = std::max(0, listDepth - 1);
        } else if (tag.name == "object") {
            auto type = tag.attributes.find("type");
            inItem = type != tag.attributes.end() && lower(type->second) == "text/sitemap";
            current = TocEntry{};
            current.depth = std::clamp(listDepth - 1, 0, kMaxTocDepth);
        } else if (tag.name == "param" && inItem) {
            auto name = tag.attributes.find("name");
            auto value = tag.attributes.find("value");
            if (name == tag.attributes.end() || value == tag.attributes.end())
                continue;
            const std::string key = lower(name->second);
            // An item may name several pages; the first one is the one it opens.
            if (key == "name" && current.name.empty())
                current.name = value->second;
            else if (key == "local" && current.local.empty())
                current.local = value->second;
        } else if (tag.name == "/object" && inItem) {
            inItem = false;
            if (!current.name.empty() || !current.local.empty())
                entries.push_back(std::move(current));
            current = TocEntry{};
        }
    }
    return entries;
}

} // namespace htmlhelp
