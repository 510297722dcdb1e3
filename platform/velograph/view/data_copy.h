#pragma once
// Copy data: the curves' points as tab-separated text (a header of names, then x and y of each
// curve per point), offered to the clipboard lazily. The points are taken from the plot when the
// user copies, at most MaxPoints in all, and written out as text only when a reader asks for it,
// so that a copy of a huge curve neither freezes the control nor holds gigabytes of text.

#include "velograph/model/plot.h"

#include <QMimeData>
#include <QString>

#include <cstddef>
#include <vector>

namespace velograph::view {

class DataCopy final : public QMimeData {
    Q_OBJECT

public:
    // At most this many points are copied, shared out evenly over the curves.
    static constexpr std::size_t MaxPoints = 1'000'000;
    // Longer curve names are cut to this many characters in the header.
    static constexpr qsizetype MaxNameLength = 1000;

    explicit DataCopy(const model::Plot& plot, std::size_t maxPoints = MaxPoints);

    // How many points of each curve a copy takes.
    static std::size_t pointsPerCurve(const model::Plot& plot, std::size_t maxPoints = MaxPoints);
    // The context menu's entry: "Copy data", saying how much is copied when not all of it is.
    static QString menuText(const model::Plot& plot, std::size_t maxPoints = MaxPoints);

    // The text, made now if no reader has asked for it yet.
    const QString& text() const;
    bool textMade() const { return made_; }

    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    struct Column {
        QString name;
        std::vector<double> x;
        std::vector<double> y;
    };
    std::vector<Column> curves_;
    mutable QString text_;
    mutable bool made_ = false;
};

} // namespace velograph::view
