#include "Paint.h"

#include "FileOutput.h"
#include "Fonts.h"
#include "PdfEngine.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace platform::report {

namespace {
QRectF toDevice(const QRectF &mm, double k) { return QRectF(mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k); }

QFont fontOf(const Item &item, double k)
{
    QFont f = printedFont(item.fontFamily);
    f.setPixelSize(qMax(1, qRound(item.fontSize * 25.4 / 72.0 * k)));
    f.setBold(item.bold);
    f.setItalic(item.italic);
    f.setUnderline(item.underline);
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

// A font of a page's texts, with the advances of the characters met.
class TextFont {
public:
    explicit TextFont(const QFont &f) : font(f), m_metrics(f) {}
    const QFont font;

    // A text that would be cut at the edge of its box is written smaller, so
    // that it stands whole inside it: a word (or a text that is not wrapped)
    // wider than the box, to the box's width; a text that breaks into more
    // lines than the box's height holds, to the size at which its lines fit.
    // The font of that size; nothing for a text that fits as it is. A text
    // that stands on one line within the width, as most do, is judged by the
    // advances of its characters alone.
    const QFont *fitted(const QString &text, const QRectF &inner, int flags)
    {
        const qreal room = inner.width();
        if (text.isEmpty() || room <= 0)
            return nullptr;
        const Line line = measure(text);
        if (line.width && *line.width <= room)
            return nullptr;
        if (line.width && (!line.spaces || !(flags & Qt::TextWordWrap)))
            return narrowed(text, *line.width, room);
        // Lines broken at spaces or written in the text: laid out as they are drawn.
        const auto key = std::make_tuple(text, inner.width(), inner.height(), flags);
        auto known = m_fits.find(key);
        if (known == m_fits.end())
            known = m_fits.emplace(key, fittedLines(text, inner, flags)).first;
        return known->second;
    }

private:
    struct Line {
        std::optional<qreal> width; // on one line; nothing for a text of several lines
        bool spaces = false;
    };

    Line measure(const QString &text)
    {
        Line line;
        qreal width = 0;
        for (QChar c : text) {
            if (c.isSurrogate() || c == u'\n' || c == u'\r' || c == QChar::LineSeparator ||
                c == QChar::ParagraphSeparator)
                return line;
            line.spaces = line.spaces || c.isSpace();
            auto advance = m_advances.constFind(c.unicode());
            if (advance == m_advances.constEnd())
                advance = m_advances.insert(c.unicode(), m_metrics.horizontalAdvance(c));
            width += *advance;
        }
        line.width = width;
        return line;
    }

    const QFont *narrowed(const QString &text, qreal width, qreal room)
    {
        for (int pixels = qMax(1, int(font.pixelSize() * room / width));; --pixels) {
            TextFont &smaller = this->smaller(pixels);
            if (pixels == 1 || smaller.measure(text).width.value_or(0) <= room)
                return &smaller.font;
        }
    }

    bool holds(const QString &text, const QRectF &inner, int flags) const
    {
        const QRectF used = m_metrics.boundingRect(inner, flags, text);
        return used.height() <= inner.height() + 0.01 && used.width() <= inner.width() + 0.01;
    }

    // The largest size at which the lines stand whole inside the box.
    const QFont *fittedLines(const QString &text, const QRectF &inner, int flags)
    {
        if (holds(text, inner, flags))
            return nullptr;
        int fits = 1, fails = font.pixelSize();
        while (fails - fits > 1) {
            const int pixels = (fits + fails) / 2;
            (smaller(pixels).holds(text, inner, flags) ? fits : fails) = pixels;
        }
        return &smaller(fits).font;
    }

    TextFont &smaller(int pixels)
    {
        auto known = m_smaller.find(pixels);
        if (known == m_smaller.end()) {
            QFont f = font;
            f.setPixelSize(pixels);
            known = m_smaller.emplace(pixels, std::make_unique<TextFont>(f)).first;
        }
        return *known->second;
    }

    QFontMetricsF m_metrics;
    QHash<char16_t, qreal> m_advances;
    std::map<int, std::unique_ptr<TextFont>> m_smaller;
    std::map<std::tuple<QString, qreal, qreal, int>, const QFont *> m_fits;
};

QPen penOf(const Item &item, double k)
{
    QPen pen(Qt::black);
    pen.setWidthF(qMax(0.5, item.lineWidth * k));
    return pen;
}
} // namespace

void paintPage(QPainter &painter, const Document &doc, int pageIndex, double k)
{
    if (pageIndex < 0 || pageIndex >= doc.pageCount())
        return;
    const Page page = doc.pageAt(pageIndex);
    painter.save();
    // A band's item stands on a page once per row: its pen is made once, and
    // its font once for all items that write alike, for the painter's device
    // (so that the painter keeps the font and its metrics as they are, rather
    // than making them again for every text). The painter's font and pen are
    // set only when they change. A text is drawn with its item's pen (only the
    // pen's colour reaches the text), so a bordered cell's text and border
    // share one pen and a row of cells changes no painter state between them;
    // nothing is filled but bar codes.
    struct Look {
        TextFont *font;
        QPen pen;
    };
    QHash<const Item *, Look> looks;
    std::list<TextFont> fonts;
    const QFont *fontSet = nullptr;
    const Item *lookSet = nullptr;
    auto use = [&](const Item &item, bool text) {
        if (lookSet == &item)
            return;
        auto look = looks.constFind(&item);
        if (look == looks.constEnd()) {
            TextFont *font = nullptr;
            if (text) {
                const QFont wanted(fontOf(item, k), painter.device());
                for (TextFont &f : fonts)
                    if (f.font == wanted)
                        font = &f;
                if (!font)
                    font = &fonts.emplace_back(wanted);
            }
            look = looks.insert(&item, Look{font, penOf(item, k)});
        }
        if (text && &look->font->font != fontSet) {
            painter.setFont(look->font->font);
            fontSet = &look->font->font;
        }
        painter.setPen(look->pen);
        lookSet = text ? &item : nullptr;
    };
    painter.setBrush(Qt::NoBrush);
    for (const PageItem &pi : page.items) {
        const Item &item = *pi.source;
        const QRectF r = toDevice(pi.rect, k);
        switch (item.kind) {
        case Item::Kind::Text: {
            use(item, true);
            int flags = item.alignment;
            if (item.wrap)
                flags |= Qt::TextWordWrap;
            // The text stands inside the box by its inner margin; a box too small for it keeps none.
            const QMarginsF &pad = item.padding;
            QRectF inner =
                r.marginsRemoved(QMarginsF(pad.left() * k, pad.top() * k, pad.right() * k, pad.bottom() * k));
            if (inner.width() <= 0 || inner.height() <= 0)
                inner = r;
            if (const QFont *smaller = looks.value(&item).font->fitted(pi.text, inner, flags);
                smaller && smaller != fontSet) {
                painter.setFont(*smaller);
                fontSet = smaller;
                lookSet = nullptr; // the item's own font again for its next text
            }
            painter.drawText(inner, flags, pi.text);
            if (item.border)
                painter.drawRect(r);
            break;
        }
        case Item::Kind::Line:
            use(item, false);
            painter.drawLine(r.topLeft(), r.bottomRight());
            break;
        case Item::Kind::Frame:
            use(item, false);
            painter.drawRect(r);
            break;
        case Item::Kind::Picture: {
            const QSizeF fitted = QSizeF(item.picture.size()).scaled(r.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRectF(r.topLeft(), fitted), item.picture);
            break;
        }
        case Item::Kind::CheckBox: {
            use(item, false);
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
                painter.setBrush(Qt::NoBrush);
                lookSet = nullptr;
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

QPageLayout pageLayout(const Document &doc)
{
    return QPageLayout(QPageSize(doc.page.paper, QPageSize::Millimeter),
                       doc.page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Millimeter);
}

bool paintDocument(QPagedPaintDevice &device, const Document &doc, int fromPage, int toPage, const Progress &progress)
{
    device.setPageLayout(pageLayout(doc));
    const int first = fromPage > 0 ? fromPage - 1 : 0;
    const int last = toPage > 0 ? qMin(toPage, doc.pageCount()) - 1 : doc.pageCount() - 1;
    QPainter painter(&device);
    const double k = device.logicalDpiX() / 25.4;
    for (int p = first; p <= last; ++p) {
        if (progress && !progress(p - first, last - first + 1))
            return false;
        if (p > first)
            device.newPage();
        paintPage(painter, doc, p, k);
    }
    return true;
}

bool writePdf(const Document &doc, const QString &path, const Progress &progress)
{
    FileOutput out(path);
    bool stopped = false;
    const bool written = writePdfDocument(out.device(), doc, [&](int done, int total) {
        stopped = progress && !progress(done, total);
        return !stopped;
    });
    if (stopped)
        return false; // the output goes, an earlier file stays
    if (!written)
        out.failed();
    out.commit();
    return true;
}

} // namespace platform::report
