#pragma once
// The settings that every window stores for its plot and hands to the control when it creates
// it, before the window's Load handler runs: the text items with their fonts, and the ranges and
// tick-label formats of the three axes. The five windows store the same settings.

#include "velograph/model/plot_settings.h"

namespace shell {

const velograph::model::PlotSettings& storedPlotSettings();

} // namespace shell
