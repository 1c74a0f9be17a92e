#pragma once

#include "Barcode.h"
#include "Template.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <memory>

namespace platform::report {

// One object placed on a prepared page.
struct PageItem {
    const Item *source = nullptr; // the template object (style, kind)
    QRectF rect;                  // millimetres from the paper's top left corner
    QString text;                 // Text: the filled text; BarCode: the data
    bool checked = false;         // CheckBox
    std::shared_ptr<const BarcodeModules> barcode;
};

struct Page {
    QVector<PageItem> items;
};

// A prepared report: the pages as they print. A long list has tens of
// thousands of pages, so each page is kept packed (its items one after the
// other, a rectangle written only where it differs from its object's first
// item's or the item before it, texts as UTF-8, then deflated) and unpacked
// when it is read: pageAt() gives the page's items.
struct Document {
    std::shared_ptr<const Template> layout; // keeps the objects of the items alive
    QString title;
    PageSetup page;

    int pageCount() const { return int(m_pages.size()); }
    // The items of a page as they print; an empty page outside the document.
    Page pageAt(int index) const;
    // Adds a page at the end. A text item may hold totalPagesMark(): it
    // reads as the page count given to setPageCountText() (the whole
    // document's, known after its last page).
    void appendPage(const Page &page);
    void setPageCountText(const QString &count) { m_pageCountText = count; }
    static QChar totalPagesMark() { return QChar(0xE000); }

    // The non-empty texts of a page in reading order (top to bottom, left to right).
    QStringList texts(int page) const;
    // The text items of a page in reading order.
    QVector<PageItem> textItems(int page) const;
    // The bytes the pages take.
    qint64 packedBytes() const;

private:
    QVector<QByteArray> m_pages;
    // The template objects and bar codes of the items, by their number in a page.
    QVector<const Item *> m_items;
    // The rectangle of each template object's first item (most of its items share its left edge and size).
    QVector<QRectF> m_frames;
    QHash<const Item *, int> m_itemNumbers;
    QVector<std::shared_ptr<const BarcodeModules>> m_barcodes;
    QString m_pageCountText;
};

} // namespace platform::report
