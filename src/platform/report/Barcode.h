#pragma once

#include <QRectF>
#include <QString>
#include <QVector>

namespace platform::report {

// The bar code type of a template name ("code128", "code39", "ean13", "qr",
// "datamatrix", "pdf417"), or 0 when unknown.
int barcodeSymbology(const QString &name);

// The dark modules of an encoded bar code, in a unit square (0..1 both ways).
struct BarcodeModules {
    QVector<QRectF> bars;
    QString error; // why the data could not be encoded
};
BarcodeModules encodeBarcode(int symbology, const QString &data);

} // namespace platform::report
