#pragma once

#include <QString>

namespace platform::db {
class Query;
}
namespace platform::ui {
class WorkWindow;
}

// The small-format print of a list, book or letter window ("Cetak Kecil",
// "Cetak Format Kecil"). The window fills report queries of its own, so the
// main window's report datasets stay as they are, and hands them over here.
struct DotMatrixPrint {
    QString templateName; // under DataPath + "template/", the same file as the full-size print
    // The rows, read by the template as "frxDBDataset1", and the one-row
    // header, read as "frxDBvDataset"; the window has opened both.
    platform::db::Query *rows = nullptr;
    platform::db::Query *header = nullptr;
    // Shown instead of a print when there are no rows; empty: an empty
    // report is printed as any other.
    QString notFoundMessage;
};

// Sets ReportTemplateName to the template, fills it from the window's
// queries and shows the preview; when the preview closes, writes the same
// pages as dot-matrix text (SmallFormatFile, "nota.prn") and closes the
// window. Returns the path written; empty when nothing was printed (no rows
// with a not-found message, or a template or file that failed, after its
// message), and the window then stays open.
QString PrintDotMatrix(platform::ui::WorkWindow *window, const DotMatrixPrint &print);
