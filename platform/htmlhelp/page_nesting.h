#pragma once

#include <QStringView>

#include <algorithm>
#include <cstdint>

namespace htmlhelp {

// How deep a page may nest before Qt's rich-text engine is given it. Qt's table layout doubles
// its time with every nested table and overflows the stack near 3,000 levels; its HTML parser
// is quadratic in the depth of other elements. Help pages nest far less than these bounds.
// Qt's table layout also costs time in proportion to the cells of its grid, which spans can
// make far larger than the cells written: that grid is bounded too. Every element costs Qt's
// parser and document a kilobyte and some ten microseconds (a styled link 20), so the elements
// of a page, empty ones too, are bounded together. And Qt's importer goes over a list's items
// again for each item it adds, so that a list costs the square of its length (10,000 items:
// 3 s): each item counts the items before it in its list. Style sheets cost Qt their parsing
// (a sheet of 45 MB: 15 s and 3 GB), and each rule is matched against every element and its
// ancestors (10,000 rules for 5,000 elements: 45 s): the sheets a page links, holds or imports
// are bounded in number and bytes, and their bytes times their number times the depths of all
// elements summed (about 3 ns each, for rules made to be slow) bound the matching.
struct NestingLimits {
    int elements = 64;
    int tables = 6;
    std::int64_t tableCells = 5000;
    std::int64_t allElements = 50000;
    std::int64_t listItemSteps = 4'500'000; // one list of 3,000 items, or 100 of 300
    int styleSheets = 16;                      // <link>, <style> and @import, wherever they are
    std::int64_t styleBytes = 1 << 20;         // inline, linked and imported together
    std::int64_t styleWork = 100'000'000;      // style bytes times style sheets times depthSum
};

struct PageNesting {
    int elements = 0; // the deepest chain of elements, inserted ones included
    int tables = 0;   // the most tables inside one another
    std::int64_t tableCells = 0; // rows times columns of every table, together
    std::int64_t allElements = 0; // every element of the page, nested or not
    std::int64_t listItemSteps = 0; // for every list item, the items before it in its list
    std::int64_t depthSum = 0;      // for every element, how deep it lies (1 at the top)
    int styleSheets = 0;            // <link> and <style> elements, and @import in the latter
    std::int64_t styleBytes = 0;    // of the page's own <style> elements

    // Whether `sheets` style sheets of `bytes` in all may be applied to the page.
    bool styleFits(int sheets, std::int64_t bytes, const NestingLimits& limits) const
    {
        return sheets <= limits.styleSheets && bytes <= limits.styleBytes &&
               bytes * std::max(sheets, 1) * std::max<std::int64_t>(depthSum, 1) <= limits.styleWork;
    }

    bool within(const NestingLimits& limits) const
    {
        return elements <= limits.elements && tables <= limits.tables && tableCells <= limits.tableCells &&
               allElements <= limits.allElements && listItemSteps <= limits.listItemSteps &&
               styleFits(styleSheets, styleBytes, limits);
    }
};

// How many times style sheet text imports another ("@import", in any case).
int countImports(QStringView css);

// The nesting Qt's HTML parser would build from `html`: tags are read as it reads them (any '<'
// starts one, quoted attribute values, comments, self-closing tags, empty elements) and its rules
// for implicit closing and inserted parents are followed (a <p> or <li> closes its predecessor,
// a cell goes up to its row, a row without a table gets one); cells count with their colspan and
// rowspan. Where the parser's choice depends
// on more than the tag text, the deeper outcome is counted. The scan stops as soon as a limit
// is passed, so a hostile page costs no more than a quick pass over its text.
PageNesting measureNesting(QStringView html, const NestingLimits& limits = {});

} // namespace htmlhelp
