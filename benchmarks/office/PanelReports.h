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
    QByteArray menuEntry; // the menu entry's name
    const char *window;
    QString kindName; // the kind list's entry, as shown
    int kindAyt;
    collection::AccountParts subKind;
    QString what; // the report in the failure texts ("the control book")
    QString signatoryGroup;
    QString year; // typed into the period's year (Edit13, two digits); empty for every year
    // The plan the window sends for these inputs.
    std::function<collection::PanelPlan(const collection::PanelInputs &)> plan;
};

Operation panelReport(const PanelReport &report, BareSql &bare, Boxes &boxes);
// The whole document of the same report, as printing it or "Simpan PDF" makes
// it: "&Cetak" to the filled grid before each run, not timed; timed from its
// "&Cetak Laporan" to every page written as PDF, and held to PageTargetMs a page.
Operation panelDocument(const PanelReport &report, Boxes &boxes);

} // namespace bench
