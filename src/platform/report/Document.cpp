#include "Document.h"

#include "platform/db/Packing.h"

#include <algorithm>

namespace platform::report {

namespace {

// A page is written as its items one after the other: the number of the
// template object, what the item holds, its rectangle and its text (UTF-8).
// Most items of an object have the left edge, width and height of its first
// item and differ only in their top, and the items of a row share their top:
// those are written as a flag.
enum ItemHolds : quint8 {
    Checked = 1,
    HasText = 2,
    HasBarcode = 4,
    HasPageCount = 8,
    FirstFrame = 16, // left, width and height as the object's first item
    SameTop = 32,    // the top of the item before it
    Utf16 = 64,      // a text that is no valid UTF-16 (kept as its code units; UTF-8 would change it)
};

} // namespace

void Document::appendPage(const Page &page)
{
    QByteArray packed;
    packed.reserve(page.items.size() * 64);
    platform::db::PackWriter out(packed);
    out.number(quint32(page.items.size()));
    double top = 0;
    for (const PageItem &it : page.items) {
        auto known = m_itemNumbers.constFind(it.source);
        if (known == m_itemNumbers.constEnd()) {
            known = m_itemNumbers.insert(it.source, int(m_items.size()));
            m_items.append(it.source);
            m_frames.append(it.rect);
        }
        const QRectF &frame = m_frames[*known];
        const bool firstFrame =
            it.rect.x() == frame.x() && it.rect.width() == frame.width() && it.rect.height() == frame.height();
        const bool sameTop = it.rect.y() == top;
        const bool utf16 = !it.text.isEmpty() && platform::db::keptAsUtf16(it.text);
        const bool pageCount = it.text.contains(totalPagesMark());
        out.number(quint32(*known));
        out.byte((it.checked ? Checked : 0) | (it.text.isEmpty() ? 0 : HasText) | (it.barcode ? HasBarcode : 0) |
                 (pageCount ? HasPageCount : 0) | (firstFrame ? FirstFrame : 0) | (sameTop ? SameTop : 0) |
                 (utf16 ? Utf16 : 0));
        if (!sameTop)
            out.real(it.rect.y());
        if (!firstFrame) {
            out.real(it.rect.x());
            out.real(it.rect.width());
            out.real(it.rect.height());
        }
        top = it.rect.y();
        if (!it.text.isEmpty())
            out.text(it.text);
        if (it.barcode) {
            out.number(quint32(m_barcodes.size()));
            m_barcodes.append(it.barcode);
        }
    }
    // The fastest level: a page of a long list deflates to about a sixth in a fraction of its layout's time.
    m_pages.append(qCompress(packed, 1));
}

Page Document::pageAt(int index) const
{
    Page page;
    if (index < 0 || index >= m_pages.size())
        return page;
    const QByteArray packed = qUncompress(m_pages[index]);
    platform::db::PackReader in(packed);
    page.items.resize(qsizetype(in.number()));
    double top = 0;
    for (PageItem &it : page.items) {
        const quint32 item = quint32(in.number());
        it.source = item < quint32(m_items.size()) ? m_items[item] : nullptr;
        const QRectF frame = item < quint32(m_frames.size()) ? m_frames[item] : QRectF();
        const quint8 holds = in.byte();
        it.checked = holds & Checked;
        if (!(holds & SameTop))
            top = in.real();
        if (holds & FirstFrame) {
            it.rect = QRectF(frame.x(), top, frame.width(), frame.height());
        } else {
            const double x = in.real(), w = in.real(), h = in.real();
            it.rect = QRectF(x, top, w, h);
        }
        if (holds & HasText)
            it.text = in.text(holds & Utf16);
        if (holds & HasPageCount)
            it.text.replace(totalPagesMark(), m_pageCountText);
        if (holds & HasBarcode) {
            const quint32 barcode = quint32(in.number());
            if (barcode < quint32(m_barcodes.size()))
                it.barcode = m_barcodes[barcode];
        }
    }
    return page;
}

qint64 Document::packedBytes() const
{
    qint64 bytes = 0;
    for (const QByteArray &p : m_pages)
        bytes += p.size();
    return bytes;
}

QVector<PageItem> Document::textItems(int page) const
{
    QVector<PageItem> items;
    Page whole = pageAt(page);
    for (PageItem &it : whole.items)
        if (it.source && it.source->kind == Item::Kind::Text && !it.text.isEmpty())
            items.append(std::move(it));
    std::stable_sort(items.begin(), items.end(), [](const PageItem &a, const PageItem &b) {
        const qint64 ya = qRound64(a.rect.top() * 10), yb = qRound64(b.rect.top() * 10);
        return ya != yb ? ya < yb : a.rect.left() < b.rect.left();
    });
    return items;
}

QStringList Document::texts(int page) const
{
    QStringList out;
    for (const PageItem &it : textItems(page))
        out << it.text;
    return out;
}

} // namespace platform::report
