/*
 * Maps the bar code type names of templates to zint symbologies. It encodes data with zint into
 * rectangles of dark modules in a unit square, one rectangle for each run of dark modules in a
 * row.
 */
#include "Barcode.h"

#include <QHash>
#include <zint.h>

namespace platform::report {

int barcodeSymbology(const QString &name)
{
    static const QHash<QString, int> types = {
        {QStringLiteral("code128"), BARCODE_CODE128},
        {QStringLiteral("code39"), BARCODE_CODE39},
        {QStringLiteral("ean13"), BARCODE_EANX},
        {QStringLiteral("qr"), BARCODE_QRCODE},
        {QStringLiteral("datamatrix"), BARCODE_DATAMATRIX},
        {QStringLiteral("pdf417"), BARCODE_PDF417},
    };
    // Lowercased, so "QR" and "qr" match; a name that is not listed gives 0.
    return types.value(name.toLower(), 0);
}

BarcodeModules encodeBarcode(int symbology, const QString &data)
{
    BarcodeModules out;
    zint_symbol *symbol = ZBarcode_Create();
    symbol->symbology = symbology;
    symbol->input_mode = UNICODE_MODE;
    const QByteArray utf8 = data.toUtf8();
    const int rc = ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char *>(utf8.constData()), int(utf8.size()));
    // Codes below ZINT_ERROR are warnings: the symbol is still encoded and drawn.
    if (rc >= ZINT_ERROR) {
        out.error = QString::fromUtf8(symbol->errtxt);
    } else if (symbol->rows > 0 && symbol->width > 0) {
        const double w = 1.0 / symbol->width, h = 1.0 / symbol->rows;
        for (int row = 0; row < symbol->rows; ++row) {
            int start = -1;
            // The column runs one past the width so that a run reaching the right edge is closed.
            // Bit col & 7 of byte col >> 3 is the module. With width 4 and modules 2 and 3 dark,
            // the run closes at col 4 as the rectangle x 0.5, width 0.5.
            for (int col = 0; col <= symbol->width; ++col) {
                const bool dark = col < symbol->width && ((symbol->encoded_data[row][col >> 3] >> (col & 7)) & 1);
                if (dark && start < 0)
                    start = col;
                if (!dark && start >= 0) {
                    out.bars.append(QRectF(start * w, row * h, (col - start) * w, h));
                    start = -1;
                }
            }
        }
    }
    // Freed on both the error path and the success path.
    ZBarcode_Delete(symbol);
    return out;
}

} // namespace platform::report
