#pragma once

#include "collection/PanelPlan.h"
#include "office/Measure.h"

#include <functional>

namespace bench {

class BareSql;
class Boxes;

// A report of the filter panel timed as the clerk waits for it: the entry of
// the menu chosen, the tax kind picked, "&Cetak" to the filled result grid and
// its "&Cetak Laporan" to the first page of the preview. Such a report reads
// an office's whole history, so it is held to the reports' second.
struct PanelReport {
    QString name, note;
    const char *menuEntry, *window;
    QString kindName; // the kind list's entry, as shown
    int kindAyt;
    collection::AccountParts subKind;
    QString what; // the report in the failure texts ("the control book")
    QString signatoryGroup;
    // The plan the window sends for these inputs.
    std::function<collection::PanelPlan(const collection::PanelInputs &)> plan;
};

Operation panelReport(const PanelReport &report, BareSql &bare, Boxes &boxes);

} // namespace bench
