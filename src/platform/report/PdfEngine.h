#pragma once

#include "Document.h"
#include "Progress.h"

class QIODevice;

namespace platform::report {

// Writes the document as PDF: every page painted by paintPage, as on the
// preview and the printer, onto a paint device that writes each text as one
// run of glyphs in an embedded subset of its font and each line and box as
// one path operator, so that a page of a few hundred cells stays a few dozen
// kilobytes. Texts, lines and boxes stand where Qt's text layout puts them on
// a 300 dpi printer. `progress` is told the pages written. False when the
// device could not be written (it stops at the first failing write) or
// `progress` asked to stop.
bool writePdfDocument(QIODevice &device, const Document &doc, const Progress &progress = {});

} // namespace platform::report
