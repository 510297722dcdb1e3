#pragma once
// The names at the right ends of limit lines, placed together once every line is drawn, so that
// no two overlap. Each is asked for right-aligned at its line's end on the allowed side (below an
// upper limit, above a lower one); one that would meet a name placed before it moves up or down,
// within the plot area, to the nearest free place, towards its allowed side first, and one for
// which the area has no room is left out (the plot's description still names every limit). Each
// name sits on a box of the plot's colour, so that it reads over a fill or a line as it does on
// the bare plot.

#include "drawable.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace velograph::view {

class LimitNames final : public Drawable {
public:
    LimitNames(QFont font, QColor plotColour);

    // Asks for a name at `end`, in pixels, where its line leaves the plot area or ends in it;
    // below the line for an upper limit, above it for a lower one. Names asked for earlier keep
    // their places first.
    void add(const QString& name, QPointF end, bool upper, QColor color);

    // Each name's box (text and its margin of one pixel) as placed in `area`, in the order asked
    // for; none for a name left out.
    std::vector<std::optional<QRectF>> place(QRectF area) const;

    void draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const override;

private:
    struct Wanted {
        QString name;
        QPointF end;
        bool upper;
        QColor color;
    };

    QFont font_;
    QColor plotColour_;
    std::vector<Wanted> wanted_;
};

} // namespace velograph::view
