#pragma once

#include "platform/report/Document.h"

#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>

namespace platform::report {
class DataContext;
}

// The report host of the main window. Templates read the main window's report
// datasets under fixed names: ZQreport as "frxDBDataset1" (the rows),
// ZQvreport as "frxDBvDataset" (the one-row header) and ZQvreport2 as
// "frxDBvDataset2" (the amount in words, column "terbilang"). A template that
// prints one document per row makes each row ZQreport's current row before it
// prints it, so a window that refreshes ZQvreport2 on ZQreport's
// currentRowChanged gives every document its own amount in words (connect
// before opening ZQreport).

// Loads DataPath + "template/" + fileName, prepares it from the report
// datasets and shows the preview; returns when the preview closes. A missing
// file gives an empty preview (and a status-bar line naming it); a template
// that cannot be read or filled gives an error box naming the template and the
// element, and no preview. A print that takes long is prepared in a progress
// window (a streamed list read to its end first); "Batal" there shows no preview.
void PrintTemplate(const QString &fileName);
// The same without the preview: the prepared document, or nothing after the
// error box or when the clerk stopped it.
std::optional<platform::report::Document> PrepareTemplate(const QString &fileName);
// The same from datasets of the caller's own (a window's own report queries)
// under the names it gives them, instead of the main window's.
std::optional<platform::report::Document> PrepareTemplate(const QString &fileName,
                                                          const platform::report::DataContext &data);
// Fills a template from the report datasets. Throws platform::report::ReportError.
platform::report::Document RenderFromReportDatasets(const std::shared_ptr<const platform::report::Template> &layout);

// The small format: the same template as fixed-width text for a dot-matrix
// printer, written to SmallFormatFile(), then the preview. The path written,
// or empty after an error box or when the clerk stopped it.
QString PrintSmallFormat(const QString &fileName);
// Writes a prepared document as that text to SmallFormatFile(), in a progress
// window when it takes long: the path written, or empty after an error box
// saying why or when the clerk stopped it (an earlier file stays as it was).
QString WriteSmallFormat(const platform::report::Document &doc);
// "nota.prn" in the user's home folder.
QString SmallFormatFile();
// "Export_reporttemplate.xlsx" in the user's home folder: the result grid's export.
QString GridExportFile();

// The full path of the template last loaded, empty when none.
QString LoadedTemplatePath();

// One print handed over whole instead of through the shared queries. Templates
// see the same names: the rows as "frxDBDataset1", the header as
// "frxDBvDataset" and the amount in words as "frxDBvDataset2"."terbilang"
// (one text for the whole report, or one per row).
struct ReportJob {
    QString templateName;
    QStringList fields;
    QVector<QVector<QVariant>> rows;
    QStringList headerFields;
    QVector<QVariant> header;
    QStringList amountInWords;
};
void PrintReport(const ReportJob &job);
