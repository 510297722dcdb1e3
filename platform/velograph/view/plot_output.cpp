// The widget's legend, saving and printing: what the user sees, put in a file or on paper, and a
// legend whose entries hide and show curves.
#include "plot_widget.h"

#include "plot_export.h"

#include <QFileDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <stdexcept>

namespace velograph::view {

void PlotWidget::setLegendPosition(LegendPosition position)
{
    if (position == legendPosition_)
        return;
    legendPosition_ = position;
    relayout();
    tellScreenReaders();
    update();
    emit legendPositionChanged(position);
}

void PlotWidget::paintLaidOut(QPainter& painter)
{
    renderer_.paint(painter, *plot_, layout_, palette(), measurement_);
    drawLegend(painter, legend_, *plot_, palette());
}

bool PlotWidget::toggleCurveAt(QPointF point)
{
    const int index = legendEntryAt(legend_, point);
    if (index < 0)
        return false;
    const model::Curve* shown = legend_.entries[std::size_t(index)].curve;
    for (const auto& c : plot_->curves().curves())
        if (c.get() == shown)
            c->setVisible(!c->visible());
    // A click on a limit's or band's entry does nothing, and starts no measuring either.
    return true;
}

void PlotWidget::paintControl(QPainter& painter, QSizeF size)
{
    // Laid out for that size on its own, the plot area the plot holds put back afterwards: the
    // screen's layout and the axes' fitted ranges stay as they were.
    const LegendedLayout laidOut = layOutWithLegend(*plot_, palette(), legendPosition_, size);
    struct PutBack {
        model::Plot& plot;
        model::PlotArea area;
        ~PutBack() { plot.setPlotArea(area); }
    } putBack{*plot_, plot_->plotArea()};
    plot_->setPlotArea(laidOut.plot.area);
    renderer_.paint(painter, *plot_, laidOut.plot, palette(), measurement_);
    drawLegend(painter, laidOut.legend, *plot_, palette());
}

SaveError PlotWidget::save(const QString& path, QSize size, double pixelRatio)
{
    const std::optional<ExportFormat> format = formatOf(path);
    if (!format)
        return SaveError::UnknownFormat;
    const QSizeF logical = size.isValid() ? QSizeF(size) : QSizeF(this->size());
    const QString title = text(TextRole::Title).isEmpty() ? QStringLiteral("Plot") : text(TextRole::Title);
    return saveControl(path, *format, logical, pixelRatio, title,
        [this](QPainter& p, QSizeF s) { paintControl(p, s); });
}

bool PlotWidget::print(QPrinter* printer)
{
    return printer && printControl(*printer, QSizeF(size()), [this](QPainter& p, QSizeF s) { paintControl(p, s); });
}

void PlotWidget::saveByUser()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Save as"), QString(),
        tr("PNG picture (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)"));
    if (path.isEmpty())
        return;
    // The picture at the screen's sharpness.
    if (const SaveError error = save(path, {}, devicePixelRatioF()); error != SaveError::None)
        throw std::runtime_error(saveErrorText(error, path).toStdString());
}

void PlotWidget::printByUser()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!print(&printer))
        throw std::runtime_error(tr("the printer could not start").toStdString());
}

} // namespace velograph::view
