#pragma once

#include "Document.h"
#include "Progress.h"

#include <QImage>
#include <QPageLayout>

class QPainter;
class QPagedPaintDevice;

namespace platform::report {

// Paints one page; `pxPerMm` is the device's resolution in pixels per millimetre.
void paintPage(QPainter &painter, const Document &doc, int page, double pxPerMm);
// One page as an image at the given resolution (the preview's page).
QImage pageImage(const Document &doc, int page, double dpi);
// The document's paper, portrait or landscape, without margins of the device's own.
QPageLayout pageLayout(const Document &doc);
// Paints every page (or the pages from..to, 1-based) onto a printer or PDF
// writer, telling `progress` the pages done; false when it asked to stop.
bool paintDocument(QPagedPaintDevice &device, const Document &doc, int fromPage = 0, int toPage = 0,
                   const Progress &progress = {});
// Writes the document as a PDF file, under its name only when whole (FileOutput).
// False when `progress` asked to stop: nothing is written and an earlier file
// of that name stays. Throws ReportError saying why the file cannot be written.
bool writePdf(const Document &doc, const QString &path, const Progress &progress = {});

} // namespace platform::report
