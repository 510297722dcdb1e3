#include "data_copy.h"

#include <algorithm>
#include <charconv>
#include <new>
#include <stdexcept>
#include <string>

namespace velograph::view {

namespace {
const QString TextFormat = QStringLiteral("text/plain");

void appendNumber(std::string& out, double v)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 15);
    out.append(buffer, result.ptr);
}

std::size_t curvesCopied(const model::Plot& plot, std::size_t maxPoints)
{
    return std::min(plot.curves().count(), maxPoints);
}
} // namespace

std::size_t DataCopy::pointsPerCurve(const model::Plot& plot, std::size_t maxPoints)
{
    const std::size_t curves = curvesCopied(plot, maxPoints);
    return curves == 0 ? 0 : maxPoints / curves;
}

QString DataCopy::menuText(const model::Plot& plot, std::size_t maxPoints)
{
    const std::size_t each = pointsPerCurve(plot, maxPoints);
    const auto& curves = plot.curves().curves();
    const bool all = curves.size() <= maxPoints
        && std::all_of(curves.begin(), curves.end(), [&](const auto& c) { return c->data().pointCount() <= each; });
    if (all)
        return tr("Copy data");
    return tr("Copy data (first %1 points of each curve)").arg(each);
}

DataCopy::DataCopy(const model::Plot& plot, std::size_t maxPoints)
{
    const std::size_t each = pointsPerCurve(plot, maxPoints);
    const auto& curves = plot.curves().curves();
    curves_.resize(curvesCopied(plot, maxPoints));
    for (std::size_t k = 0; k < curves_.size(); ++k) {
        const model::CurveData& d = curves[k]->data();
        Column& c = curves_[k];
        const std::string& name = curves[k]->name();
        c.name = QString::fromStdString(name.substr(0, std::min<std::size_t>(name.size(), 4 * MaxNameLength)))
                     .left(MaxNameLength);
        const std::size_t n = std::min(d.pointCount(), each);
        c.x.resize(n);
        c.y.resize(n);
        d.copyX(0, n, c.x);
        d.copyY(0, n, c.y);
    }
}

const QString& DataCopy::text() const
{
    if (made_)
        return text_;
    std::string out;
    std::size_t rows = 0;
    for (const Column& c : curves_) {
        if (&c != &curves_.front())
            out += '\t';
        out += (c.name + QStringLiteral(" X\t") + c.name + QStringLiteral(" Y")).toStdString();
        rows = std::max(rows, c.y.size());
    }
    out += '\n';
    for (std::size_t i = 0; i < rows; ++i) {
        for (const Column& c : curves_) {
            if (&c != &curves_.front())
                out += '\t';
            if (i < c.y.size()) {
                appendNumber(out, c.x[i]);
                out += '\t';
                appendNumber(out, c.y[i]);
            } else {
                out += '\t';
            }
        }
        out += '\n';
    }
    text_ = QString::fromStdString(out);
    made_ = true;
    return text_;
}

QStringList DataCopy::formats() const
{
    return {TextFormat};
}

bool DataCopy::hasFormat(const QString& mimeType) const
{
    return mimeType == TextFormat;
}

QVariant DataCopy::retrieveData(const QString& mimeType, QMetaType type) const
{
    if (mimeType != TextFormat)
        return {};
    // Asked from the event loop by whoever pastes: a failure here has no caller to go to, so
    // the reader gets nothing rather than the program ending.
    try {
        if (type.id() == QMetaType::QByteArray)
            return text().toUtf8();
        return text();
    } catch (const std::bad_alloc&) {
        return {};
    } catch (const std::length_error&) {
        return {};
    }
}

} // namespace velograph::view
