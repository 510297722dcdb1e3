#pragma once
// The font of a text of the plot: its stored family when the desktop has it, else a similar one
// ("MS Sans Serif" a metric-compatible sans, "Lucida Console" a fixed-pitch one).

#include "velograph/model/text_list.h"

#include <QFont>
#include <QString>

namespace velograph::view {

// The family that is drawn for a stored family.
QString fontFamilyFor(const QString& stored);

QFont fontFor(const model::TextItem& item);

} // namespace velograph::view
