#pragma once

#include "Barcode.h"
#include "Template.h"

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

// A prepared report: the pages as they print.
struct Document {
    std::shared_ptr<const Template> layout; // keeps the objects of the items alive
    QString title;
    PageSetup page;
    QVector<Page> pages;

    int pageCount() const { return int(pages.size()); }
    // The non-empty texts of a page in reading order (top to bottom, left to right).
    QStringList texts(int page) const;
    // The text items of a page in reading order.
    QVector<const PageItem *> textItems(int page) const;
};

} // namespace platform::report
