#pragma once

#include "Document.h"

class QAbstractItemModel;

namespace platform::report {

// Writes the rows of a table model as shown (in the model's order, captions
// from its horizontal header) into a new .xlsx file, replacing an existing
// one. Numbers stay numbers. Throws ReportError when the file cannot be written.
void writeXlsx(const QAbstractItemModel &model, const QString &path);
// Writes the texts of a prepared report into an .xlsx file: one sheet row per
// printed line, the texts of a line in their columns from left to right.
void writeXlsx(const Document &doc, const QString &path);

// The document as fixed-width text for a dot-matrix printer: each text is put
// at the character cell nearest to its place (10 characters per inch, 6 lines
// per inch), horizontal lines become dashes, pages end with a form feed.
QString toFixedWidthText(const Document &doc);
// Writes that text (Latin-1, CR LF line ends). Throws ReportError on failure.
void writeFixedWidthText(const Document &doc, const QString &path);

} // namespace platform::report
