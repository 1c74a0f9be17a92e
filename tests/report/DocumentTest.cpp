#include "platform/report/Document.h"

#include <gtest/gtest.h>

using namespace platform::report;

namespace {

// The pages of a list as the engine lays them out: rows of items that keep
// their object's left edge and size at a new top, a text grown taller than
// its object, texts of every kind, a check box, a bar code and the page count.
TEST(ReportDocument, PagesReadBackExactlyAsTheyWereAdded)
{
    Item number, name, check, code, footer;
    const auto barcode = std::make_shared<const BarcodeModules>(BarcodeModules{{QRectF(0, 0, 0.3, 10)}, {}});
    Document doc;
    QVector<Page> pages(2);
    for (int p = 0; p < pages.size(); ++p) {
        for (int row = 0; row < 40; ++row) {
            const double top = 20.3 + row * 4.23 + p * 0.001;
            pages[p].items.append({&number, QRectF(10.5, top, 15.25, 4.23), QString::number(row + 1), false, {}});
            // Every seventh name wraps onto a second line and stands taller.
            pages[p].items.append({&name,
                                   QRectF(25.75, top, 60.1, row % 7 ? 4.23 : 8.46),
                                   QStringLiteral("WAJIB PAJAK Ñusa — 日本 😀 %1").arg(row),
                                   false,
                                   {}});
            pages[p].items.append({&check, QRectF(90, top, 4, 4), QString(), row % 2 == 0, {}});
        }
        pages[p].items.append({&code, QRectF(-1.5, -0.0, 60, 15), QStringLiteral("SSPD-%1").arg(p), false, barcode});
        pages[p].items.append({&name, QRectF(25.75, 290, 60.1, 4.23), QString(QChar(0xDC00)) + u'x', false, {}});
        pages[p].items.append({&footer,
                               QRectF(150, 290, 40, 5),
                               QStringLiteral("Halaman %1 dari ").arg(p + 1) + Document::totalPagesMark(),
                               false,
                               {}});
        doc.appendPage(pages[p]);
    }
    doc.setPageCountText(QStringLiteral("2"));

    ASSERT_EQ(doc.pageCount(), 2);
    for (int p = 0; p < pages.size(); ++p) {
        const Page read = doc.pageAt(p);
        ASSERT_EQ(read.items.size(), pages[p].items.size());
        for (int i = 0; i < read.items.size(); ++i) {
            const PageItem &got = read.items[i], &given = pages[p].items[i];
            SCOPED_TRACE(QStringLiteral("page %1, item %2").arg(p).arg(i).toStdString());
            EXPECT_EQ(got.source, given.source);
            EXPECT_EQ(got.rect.x(), given.rect.x());
            EXPECT_EQ(got.rect.y(), given.rect.y());
            EXPECT_EQ(got.rect.width(), given.rect.width());
            EXPECT_EQ(got.rect.height(), given.rect.height());
            EXPECT_EQ(got.text, QString(given.text).replace(Document::totalPagesMark(), QStringLiteral("2")));
            EXPECT_EQ(got.checked, given.checked);
            EXPECT_EQ(got.barcode, given.barcode);
        }
    }
    EXPECT_EQ(doc.pageAt(1).items.last().text, QStringLiteral("Halaman 2 dari 2"));
    EXPECT_TRUE(doc.pageAt(2).items.isEmpty());
    EXPECT_TRUE(doc.pageAt(-1).items.isEmpty());
}

} // namespace
