#pragma once
// Where the real program shows the chart: a window on the desktop when one
// can be opened (keys from the window and the terminal alike), else the
// terminal's own graphics or coloured symbols, else nothing but the
// progress on the text screen (nullptr). PERFCALC_CHART chooses the form.
#include <memory>

#include "platform/screen/text_ui.h"
#include "shell/chart_screen.h"

std::unique_ptr<ChartShow> OpenChartShow(TextUi& ui);
