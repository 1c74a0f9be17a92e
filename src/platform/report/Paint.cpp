#include "Paint.h"

#include <QFile>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace platform::report {

namespace {
QRectF toDevice(const QRectF &mm, double k) { return QRectF(mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k); }

QFont fontOf(const Item &item, double k)
{
    QFont f(item.fontFamily);
    f.setPixelSize(qMax(1, qRound(item.fontSize * 25.4 / 72.0 * k)));
    f.setBold(item.bold);
    f.setItalic(item.italic);
    f.setUnderline(item.underline);
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

QPen penOf(const Item &item, double k)
{
    QPen pen(Qt::black);
    pen.setWidthF(qMax(0.5, item.lineWidth * k));
    return pen;
}
} // namespace

void paintPage(QPainter &painter, const Document &doc, int pageIndex, double k)
{
    if (pageIndex < 0 || pageIndex >= doc.pages.size())
        return;
    painter.save();
    // A band's text item stands on a page once per row: its font is made
    // once, and set only when the item painted before had another one.
    QHash<const Item *, QFont> fonts;
    const Item *fontSet = nullptr;
    for (const PageItem &pi : doc.pages[pageIndex].items) {
        const Item &item = *pi.source;
        const QRectF r = toDevice(pi.rect, k);
        switch (item.kind) {
        case Item::Kind::Text: {
            if (fontSet != &item) {
                auto font = fonts.constFind(&item);
                if (font == fonts.constEnd())
                    font = fonts.insert(&item, fontOf(item, k));
                painter.setFont(*font);
                fontSet = &item;
            }
            painter.setPen(Qt::black);
            int flags = item.alignment;
            if (item.wrap)
                flags |= Qt::TextWordWrap;
            // The text stands inside the box by its inner margin; a box too small for it keeps none.
            const QMarginsF &pad = item.padding;
            QRectF inner =
                r.marginsRemoved(QMarginsF(pad.left() * k, pad.top() * k, pad.right() * k, pad.bottom() * k));
            if (inner.width() <= 0 || inner.height() <= 0)
                inner = r;
            painter.drawText(inner, flags, pi.text);
            if (item.border) {
                painter.setPen(penOf(item, k));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(r);
            }
            break;
        }
        case Item::Kind::Line:
            painter.setPen(penOf(item, k));
            painter.drawLine(r.topLeft(), r.bottomRight());
            break;
        case Item::Kind::Frame:
            painter.setPen(penOf(item, k));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(r);
            break;
        case Item::Kind::Picture: {
            const QSizeF fitted = QSizeF(item.picture.size()).scaled(r.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRectF(r.topLeft(), fitted), item.picture);
            break;
        }
        case Item::Kind::CheckBox: {
            painter.setPen(penOf(item, k));
            painter.setBrush(Qt::NoBrush);
            const double side = qMin(r.width(), r.height());
            const QRectF box(r.topLeft(), QSizeF(side, side));
            painter.drawRect(box);
            if (pi.checked) {
                const QRectF in = box.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2);
                painter.drawLine(in.topLeft(), in.bottomRight());
                painter.drawLine(in.topRight(), in.bottomLeft());
            }
            break;
        }
        case Item::Kind::BarCode:
            if (pi.barcode) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(Qt::black);
                for (const QRectF &bar : pi.barcode->bars)
                    painter.drawRect(QRectF(r.x() + bar.x() * r.width(), r.y() + bar.y() * r.height(),
                                            bar.width() * r.width(), bar.height() * r.height()));
            }
            break;
        }
    }
    painter.restore();
}

QImage pageImage(const Document &doc, int page, double dpi)
{
    const double k = dpi / 25.4;
    const QSizeF mm = doc.page.size();
    QImage image(qRound(mm.width() * k), qRound(mm.height() * k), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintPage(painter, doc, page, k);
    return image;
}

void paintDocument(QPagedPaintDevice &device, const Document &doc, int fromPage, int toPage)
{
    device.setPageLayout(QPageLayout(QPageSize(doc.page.paper, QPageSize::Millimeter),
                                     doc.page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                                     QPageLayout::Millimeter));
    const int first = fromPage > 0 ? fromPage - 1 : 0;
    const int last = toPage > 0 ? qMin(toPage, doc.pageCount()) - 1 : doc.pageCount() - 1;
    QPainter painter(&device);
    const double k = device.logicalDpiX() / 25.4;
    for (int p = first; p <= last; ++p) {
        if (p > first)
            device.newPage();
        paintPage(painter, doc, p, k);
    }
}

void writePdf(const Document &doc, const QString &path)
{
    {
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly))
            throw ReportError(QStringLiteral("%1 tidak dapat ditulis: %2").arg(path, probe.errorString()));
    }
    QPdfWriter writer(path);
    writer.setResolution(300);
    writer.setTitle(doc.title);
    paintDocument(writer, doc);
}

} // namespace platform::report
