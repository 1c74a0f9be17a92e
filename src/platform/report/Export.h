#pragma once

#include "Document.h"
#include "Progress.h"

class QAbstractItemModel;

namespace platform::report {

// Every file below takes its name only when whole (FileOutput.h): false when
// `progress` asked to stop, and then nothing is written and an earlier file of
// that name stays. They throw ReportError saying why a file cannot be written.

// Writes the rows of a table model as shown (in the model's order, captions
// from its horizontal header) into a new .xlsx file, replacing an existing
// one. Numbers stay numbers. Rows beyond a sheet's 1,048,576 go on to the
// next sheet, under the same captions.
bool writeXlsx(const QAbstractItemModel &model, const QString &path, const Progress &progress = {});
// Writes the texts of a prepared report into an .xlsx file: one sheet row per
// printed line, the texts of a line in their columns from left to right.
bool writeXlsx(const Document &doc, const QString &path, const Progress &progress = {});

// The document as fixed-width text for a dot-matrix printer: each text is put
// at the character cell nearest to its place (10 characters per inch, 6 lines
// per inch), horizontal lines become dashes, pages end with a form feed.
// Empty when `progress` asked to stop.
QString toFixedWidthText(const Document &doc, const Progress &progress = {});
// Writes that text (Latin-1, CR LF line ends).
bool writeFixedWidthText(const Document &doc, const QString &path, const Progress &progress = {});

} // namespace platform::report
