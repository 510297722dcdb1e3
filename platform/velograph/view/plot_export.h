#pragma once
// Saving and printing a control as it is painted: PNG at a chosen size and pixel ratio, SVG and
// PDF as vectors (the plot drawn through a painter on the generator's device, with the same
// decimated lines as on the screen), and a printer's page with the control fitted to it, its
// aspect kept. A file is written beside its name in the same folder and renamed once complete, so
// that a failure leaves no half-written file and the file that was there stays as it was.

#include "plot_types.h"

#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

class QPainter;
class QPrinter;

namespace velograph::view {

// Paints the control at `size` logical pixels, from the painter's origin.
using PaintControl = std::function<void(QPainter& painter, QSizeF size)>;

enum class ExportFormat { Png, Svg, Pdf };

// The format a file name asks for by its suffix (any case), if any.
std::optional<ExportFormat> formatOf(const QString& path);

// Writes the control of `size` in `format` to `path`; `pixelRatio` (PNG only) gives device
// pixels per logical pixel, and `title` names the document (SVG and PDF).
SaveError saveControl(const QString& path, ExportFormat format, QSizeF size, double pixelRatio, const QString& title,
    const PaintControl& paint);

// A sentence that names what went wrong and the file.
QString saveErrorText(SaveError error, const QString& path);

// Prints the control of `size` on one page of `printer`, as large as fits and centred, at the
// screen's resolution (set on the printer); false when the printer could not start (no such
// printer, an output file that cannot be made).
bool printControl(QPrinter& printer, QSizeF size, const PaintControl& paint);

} // namespace velograph::view
