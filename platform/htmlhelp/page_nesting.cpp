#include "page_nesting.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace htmlhelp {

namespace {

// What the parser's nesting rules need to know of an element.
enum class Kind {
    Other,
    Opaque, // a name written with quotes or character references: it may be any element
    Empty,  // img, hr, br, meta: never a parent
    Table,
    Section, // thead, tbody, tfoot
    Caption,
    Row,
    DataCell,   // td: may bring its own table and row
    HeaderCell, // th
    Paragraph,
    List, // ul, ol
    ListItem,
    DefinitionList,
    DefinitionPart, // dt, dd
    Head,
    Body,
};

Kind kindOf(const QString& name)
{
    struct Entry {
        const char* name;
        Kind kind;
    };
    static constexpr Entry kinds[] = {
        {"img", Kind::Empty}, {"hr", Kind::Empty}, {"br", Kind::Empty}, {"meta", Kind::Empty},
        {"table", Kind::Table}, {"thead", Kind::Section}, {"tbody", Kind::Section},
        {"tfoot", Kind::Section}, {"caption", Kind::Caption}, {"tr", Kind::Row},
        {"td", Kind::DataCell}, {"th", Kind::HeaderCell}, {"p", Kind::Paragraph},
        {"ul", Kind::List}, {"ol", Kind::List}, {"li", Kind::ListItem}, {"dl", Kind::DefinitionList}, {"dt", Kind::DefinitionPart},
        {"dd", Kind::DefinitionPart}, {"head", Kind::Head}, {"body", Kind::Body},
    };
    for (const Entry& e : kinds)
        if (name == QLatin1StringView(e.name))
            return e.kind;
    return Kind::Other;
}

// Whether an element of kind `child` may stay below one of kind `parent`; the parser moves it
// up until it may. An opaque parent might be anything, and stopping there is the deeper choice.
bool allowedBelow(Kind child, Kind parent)
{
    if (parent == Kind::Opaque)
        return true;
    switch (child) {
    case Kind::DefinitionPart: return parent == Kind::DefinitionList;
    case Kind::Row: return parent == Kind::Table || parent == Kind::Section;
    case Kind::DataCell:
    case Kind::HeaderCell: return parent == Kind::Row;
    case Kind::Section:
    case Kind::Caption: return parent == Kind::Table;
    case Kind::Body: return parent != Kind::Head;
    default: return true;
    }
}

// The grid a table's rows and cells make so far.
struct Grid {
    std::int64_t rows = 0;
    std::int64_t columns = 0;
    std::int64_t rowCells = 0;    // columns taken in the current row
    std::int64_t spannedRows = 0; // rows reached by rowspan

    std::int64_t cells() const { return std::max(rows, spannedRows) * columns; }
};

struct Open {
    Kind kind;
    QString name;
    int elements; // how many levels this entry stands for
    int tables;
    Grid grid;    // of a table
    std::int64_t items = 0; // of a list
};

// A span as the parser would take it, or more: leading digits, at least 1, at most a bound
// that is already past any page's budget.
std::int64_t spanOf(QStringView value)
{
    std::int64_t n = 0;
    for (QChar c : value.trimmed()) {
        if (c < u'0' || c > u'9')
            break;
        n = std::min<std::int64_t>(n * 10 + (c.unicode() - u'0'), 1 << 30);
    }
    return std::max<std::int64_t>(n, 1);
}

class Scanner {
public:
    Scanner(QStringView text, const NestingLimits& limits) : text_(text), limits_(limits) {}

    PageNesting run()
    {
        while (pos_ < text_.size() && deepest_.within(limits_)) {
            if (text_[pos_] == u'<') {
                tagStart_ = pos_++;
                tag();
            } else {
                ++pos_;
            }
        }
        if (styleStart_ >= 0)
            endStyle(text_.size());
        return deepest_;
    }

private:
    struct Word {
        QString text;
        bool opaque = false;
    };

    bool at(QChar c, qsizetype offset = 0) const
    {
        return pos_ + offset < text_.size() && text_[pos_ + offset] == c;
    }

    void skipSpace()
    {
        while (pos_ < text_.size() && text_[pos_].isSpace() && text_[pos_] != QChar::ParagraphSeparator)
            ++pos_;
    }

    void skipPast(QChar c)
    {
        while (pos_ < text_.size())
            if (text_[pos_++] == c)
                return;
    }

    // A word as the parser reads one: in double or single quotes, or up to a space, '<', '=',
    // '>' or "/>". Character references never span those characters, so they are kept as
    // written; a word that holds one, or was quoted, is marked opaque.
    Word word()
    {
        Word w;
        const qsizetype start = pos_;
        if (at(u'"')) {
            w.opaque = true;
            ++pos_;
            while (pos_ < text_.size() && text_[pos_++] != u'"') {
            }
            w.text = text_.mid(start + 1, pos_ - start - 1).toString();
            return w;
        }
        if (at(u'\'')) {
            w.opaque = true;
            ++pos_;
            while (pos_ < text_.size()) {
                const QChar c = text_[pos_++];
                // A quote after a backslash does not end the word.
                if (c == u'\'' && text_[pos_ - 2] != u'\\')
                    break;
            }
            w.text = text_.mid(start + 1, pos_ - start - 1).toString();
            return w;
        }
        while (pos_ < text_.size()) {
            const QChar c = text_[pos_];
            if (c == u'>' || (c == u'/' && at(u'>', 1)) || c == u'<' || c == u'=' || c.isSpace())
                break;
            w.opaque = w.opaque || c == u'&';
            ++pos_;
        }
        w.text = text_.mid(start, pos_ - start).toString();
        return w;
    }

    void skipAttributes()
    {
        while (pos_ < text_.size()) {
            skipSpace();
            if (at(u'>') || at(u'/'))
                return;
            const Word key = word();
            if (key.text.isEmpty())
                return;
            skipSpace();
            if (at(u'=')) {
                ++pos_;
                skipSpace();
                const Word value = word();
                if (key.text.compare(QLatin1String("colspan"), Qt::CaseInsensitive) == 0)
                    colspan_ = spanOf(value.text);
                else if (key.text.compare(QLatin1String("rowspan"), Qt::CaseInsensitive) == 0)
                    rowspan_ = spanOf(value.text);
            }
        }
    }

    void tag()
    {
        skipSpace();
        if (at(u'!')) {
            ++pos_;
            if (at(u'-') && at(u'-', 1)) {
                const qsizetype end = text_.indexOf(u"-->", pos_ + 2);
                pos_ = end < 0 ? text_.size() : end + 3;
            } else {
                skipPast(u'>');
            }
            return;
        }
        if (at(u'/')) {
            ++pos_;
            const Word name = word();
            skipPast(u'>');
            close(name);
            return;
        }
        const Word name = word();
        colspan_ = rowspan_ = 1;
        if (pos_ < text_.size() && text_[pos_].isSpace())
            skipAttributes();
        bool selfClosed = false;
        while (pos_ < text_.size() && text_[pos_] != u'>') {
            selfClosed = selfClosed || text_[pos_] == u'/';
            ++pos_;
        }
        ++pos_;
        open(name, selfClosed);
    }

    bool has(Kind kind) const
    {
        return std::any_of(stack_.begin(), stack_.end(), [kind](const Open& o) { return o.kind == kind; });
    }

    void push(Kind kind, QString name, int elements, int tables)
    {
        stack_.push_back({kind, std::move(name), elements, tables, {}, 0});
        elements_ += elements;
        tables_ += tables;
        deepest_.elements = std::max(deepest_.elements, elements_);
        deepest_.tables = std::max(deepest_.tables, tables_);
        if (kind == Kind::Row || kind == Kind::DataCell || kind == Kind::HeaderCell)
            addToGrid(kind);
        if (kind == Kind::ListItem)
            addToList();
    }

    void pop()
    {
        if (stack_.back().kind == Kind::Table)
            closedCells_ += stack_.back().grid.cells();
        elements_ -= stack_.back().elements;
        tables_ -= stack_.back().tables;
        stack_.pop_back();
    }

    // A row or a cell of the innermost table.
    void addToGrid(Kind kind)
    {
        const auto table = std::find_if(stack_.rbegin(), stack_.rend(), [](const Open& o) { return o.kind == Kind::Table; });
        if (table == stack_.rend())
            return;
        Grid& grid = table->grid;
        if (kind == Kind::Row) {
            ++grid.rows;
            grid.rowCells = 0;
        } else {
            grid.rowCells += colspan_;
            grid.columns = std::max(grid.columns, grid.rowCells);
            grid.spannedRows = std::max(grid.spannedRows, grid.rows - 1 + rowspan_);
        }
        std::int64_t cells = closedCells_;
        for (const Open& o : stack_)
            cells += o.kind == Kind::Table ? o.grid.cells() : 0;
        deepest_.tableCells = std::max(deepest_.tableCells, cells);
    }

    // The text of a <style> element, from where it began up to `end`.
    void endStyle(qsizetype end)
    {
        const QStringView css = text_.mid(styleStart_, std::max<qsizetype>(end - styleStart_, 0));
        deepest_.styleBytes += css.size();
        deepest_.styleSheets += countImports(css);
        styleStart_ = -1;
    }

    // An item of the innermost list; an item outside any list makes no list of its own in Qt.
    void addToList()
    {
        const auto list = std::find_if(stack_.rbegin(), stack_.rend(), [](const Open& o) { return o.kind == Kind::List; });
        if (list != stack_.rend())
            deepest_.listItemSteps += list->items++;
    }

    void open(const Word& name, bool selfClosed)
    {
        // A nameless tag makes a node that the parser treats as text: it is never a parent.
        if (name.text.isEmpty())
            return;
        ++deepest_.allElements;
        if (name.opaque) {
            // Perhaps a cell that brings a table and a row with it, and perhaps left open; perhaps
            // an item of the list it is in, or a style element that runs to the end.
            push(Kind::Opaque, QString(), 3, 1);
            deepest_.depthSum += elements_;
            addToList();
            ++deepest_.styleSheets;
            if (styleStart_ < 0)
                styleStart_ = pos_;
            return;
        }
        QString lower = name.text.toLower();
        const Kind kind = kindOf(lower);
        if (kind == Kind::DataCell && !has(Kind::Row)) {
            push(Kind::Table, QStringLiteral("table"), 1, 1);
            push(Kind::Row, QStringLiteral("tr"), 1, 0);
        }
        if (kind == Kind::Row && !has(Kind::Table))
            push(Kind::Table, QStringLiteral("table"), 1, 1);
        if ((kind == Kind::Paragraph || kind == Kind::ListItem) && !stack_.empty() && stack_.back().kind == kind)
            pop();
        while (!stack_.empty() && !allowedBelow(kind, stack_.back().kind))
            pop();
        if (lower == QLatin1String("link") || lower == QLatin1String("style"))
            ++deepest_.styleSheets;
        if (lower == QLatin1String("style") && !selfClosed && styleStart_ < 0)
            styleStart_ = pos_;
        deepest_.depthSum += elements_ + 1;
        if (kind != Kind::Empty && !selfClosed)
            push(kind, std::move(lower), 1, kind == Kind::Table ? 1 : 0);
        else if (kind == Kind::DataCell || kind == Kind::HeaderCell)
            addToGrid(kind); // a self-closed cell is still a cell
        else if (kind == Kind::ListItem)
            addToList();
    }

    void close(const Word& name)
    {
        if (name.opaque)
            return; // it may close anything, and closing nothing is the deeper choice
        const QString lower = name.text.toLower().trimmed();
        if (lower.isEmpty())
            return;
        if (lower == QLatin1String("style") && styleStart_ >= 0)
            endStyle(tagStart_);
        const auto hit = std::find_if(stack_.rbegin(), stack_.rend(), [&](const Open& o) { return o.name == lower; });
        if (hit == stack_.rend())
            return;
        const auto keep = static_cast<std::size_t>(stack_.rend() - hit) - 1;
        while (stack_.size() > keep)
            pop();
    }

    QStringView text_;
    NestingLimits limits_;
    qsizetype pos_ = 0;
    qsizetype tagStart_ = 0;    // the '<' of the tag being read
    qsizetype styleStart_ = -1; // where the text of an open <style> element began
    std::vector<Open> stack_;
    int elements_ = 0;
    int tables_ = 0;
    std::int64_t closedCells_ = 0;
    std::int64_t colspan_ = 1;
    std::int64_t rowspan_ = 1;
    PageNesting deepest_;
};

} // namespace

int countImports(QStringView css)
{
    int imports = 0;
    for (qsizetype at = 0; (at = css.indexOf(QLatin1String("@import"), at, Qt::CaseInsensitive)) >= 0; at += 7)
        ++imports;
    return imports;
}

PageNesting measureNesting(QStringView html, const NestingLimits& limits)
{
    return Scanner(html, limits).run();
}

} // namespace htmlhelp
