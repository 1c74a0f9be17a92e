#include "support/Fixtures.h"

#include "platform/report/Engine.h"
#include "platform/report/Fonts.h"
#include "platform/report/Format.h"
#include "platform/report/Paint.h"

#include <QDate>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QTemporaryDir>

#include <optional>

using namespace platform::report;

namespace {

TEST(ReportFormat, DisplayFormats)
{
    struct Case {
        QVariant value;
        const char *format;
        const char *expected;
    } const cases[] = {
        {1234567, "#,##0", "1.234.567"},
        {1234567.5, "#,##0", "1.234.568"},
        {1234567.5, "#,##0.00", "1.234.567,50"},
        {QStringLiteral("250000"), "#.##0", "250.000"},
        {QStringLiteral("459346000.00"), "#,##0", "459.346.000"},
        {QStringLiteral("-0045000"), "#,##0.00", "-45.000,00"},
        {QStringLiteral("-0.00"), "#,##0", "0"},
        {QStringLiteral("12345678901234567890"), "#,##0", "12.345.678.901.234.567.890"},
        {-1500, "#,##0", "-1.500"},
        {0, "#,##0", "0"},
        {123, "0000000", "0000123"},
        {12345678, "0000", "12345678"},
        {QStringLiteral("Hotel"), "#,##0", "Hotel"},
        {QStringLiteral("2024-03-05"), "date:dd/MM/yyyy", "05/03/2024"},
        {QDate(2024, 8, 17), "date:d MMMM yyyy", "17 Agustus 2024"},
        {QStringLiteral("17/8/2024"), "date:dd-MM-yyyy", "17-08-2024"},
        {1500000.0, "", "1500000"},
        {QDate(2024, 1, 2), "", "02/01/2024"},
        {QVariant(), "#,##0", ""},
        {QVariant(), "0", "0"},
        {QVariant(), "0000000", "0000000"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatValue(c.value, QString::fromLatin1(c.format)), QString::fromLatin1(c.expected)) << c.format;
    for (const char *bad : {"#,##0.0x", "yyyy", "date:"})
        EXPECT_FALSE(isValidFormat(QString::fromLatin1(bad))) << bad;
}

TEST(ReportEngine, SumsAreExactAtTheLargestAmounts)
{
    // Three receipts of 200 trillion rupiah and one sen: a binary floating sum
    // keeps no sen at that size.
    const QByteArray xml = R"(<Report>
      <MasterData height="1"/>
      <Summary height="10">
        <Text x="0" y="0" w="80" h="6">[SUM(frxDBDataset1."RPSET")|#,##0.00] [COUNT()]</Text>
      </Summary>
    </Report>)";
    const auto layout = parseTemplate(xml, QStringLiteral("jumlah.fr3"), QString());
    const QVariant amount = QStringLiteral("200000000000000.01");
    TableDataset rows({QStringLiteral("RPSET")}, {{amount}, {amount}, {amount}, {QVariant()}});
    DataContext data;
    data.add(QStringLiteral("frxDBDataset1"), &rows);
    const Document doc = render(layout, data);
    ASSERT_EQ(doc.pageCount(), 1);
    ASSERT_EQ(doc.pageAt(0).items.size(), 1);
    EXPECT_EQ(doc.pageAt(0).items[0].text, QStringLiteral("600.000.000.000.000,03 4"));
}

TEST(ReportEngine, PaperMarginsAndEveryKindOfObject)
{
    QTemporaryDir dir;
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(dir.filePath(QStringLiteral("logo.png"))));
    const QByteArray xml = R"(<Report>
      <Page paper="F4" orientation="landscape" left="20" top="12" right="5" bottom="5"/>
      <MasterData height="30">
        <Picture x="0" y="0" w="20" h="10" file="logo.png"/>
        <Frame x="25" y="0" w="60" h="20" lineWidth="0.5"/>
        <Line x="25" y="25" w="60" h="0"/>
        <CheckBox x="90" y="0" w="5" h="5" checked='[frxDBDataset1."LUNAS"]'/>
        <BarCode x="100" y="0" w="60" h="15" type="code128" data='SSPD-[frxDBDataset1."NOPOK"|0000000]'/>
        <BarCode x="170" y="0" w="20" h="20" type="qr" data='[frxDBDataset1."NOPOK"]'/>
        <Text x="25" y="2" w="60" h="6" border="1">[[salinan]] [frxDBDataset1."NOPOK"]</Text>
      </MasterData>
    </Report>)";
    const auto layout = parseTemplate(xml, QStringLiteral("objek.fr3"), dir.path());
    TableDataset rows({QStringLiteral("nopok"), QStringLiteral("lunas")},
                      {{12, QStringLiteral("Y")}, {13, QStringLiteral("N")}});
    DataContext data;
    data.add(QStringLiteral("frxDBDataset1"), &rows);
    const Document doc = render(layout, data);

    EXPECT_EQ(doc.page.size(), QSizeF(330, 215));
    ASSERT_EQ(doc.pageCount(), 1);
    const auto items = doc.pageAt(0).items;
    ASSERT_EQ(items.size(), 14);
    EXPECT_EQ(items[0].rect, QRectF(20, 12, 20, 10));    // inside the margins
    EXPECT_EQ(items[7].rect.topLeft(), QPointF(20, 42)); // the second row below the first
    EXPECT_TRUE(items[3].checked);
    EXPECT_FALSE(items[10].checked);
    EXPECT_EQ(items[4].text, QStringLiteral("SSPD-0000012"));
    ASSERT_TRUE(items[4].barcode && items[5].barcode);
    EXPECT_GT(items[4].barcode->bars.size(), 20);
    EXPECT_GT(items[5].barcode->bars.size(), 20);
    EXPECT_EQ(items[6].text, QStringLiteral("[salinan] 12"));

    // The bar code is painted where it stands: dark modules inside its box, white paper around.
    const QImage page = pageImage(doc, 0, 100);
    const double k = 100 / 25.4;
    int dark = 0;
    for (int x = int(120 * k); x < int(180 * k); ++x)
        dark += qGray(page.pixel(x, int(18 * k))) < 128;
    EXPECT_GT(dark, 50);
    EXPECT_EQ(qGray(page.pixel(int(10 * k), int(100 * k))), 255);

    // Data that the bar code type cannot hold is named, not drawn wrongly.
    const auto ean = parseTemplate(R"(<Report><MasterData height="20">
        <BarCode x="0" y="0" w="40" h="15" type="ean13" data='[frxDBDataset1."LUNAS"]'/></MasterData></Report>)",
                                   QStringLiteral("ean.fr3"), dir.path());
    try {
        render(ean, data);
        ADD_FAILURE() << "no error";
    } catch (const ReportError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral(
            "Template \"ean.fr3\", elemen <BarCode> (baris 2): \"Y\" tidak dapat ditulis sebagai barcode")))
            << e.message().toStdString();
    }
}

TEST(ReportEngine, FieldsMadeFromOtherFieldsWhereADatasetHoldsThem)
{
    const auto layout = parseTemplate(R"(<Report>
      <ReportTitle height="6"><Text x="0" y="0" w="80" h="6">[frxDBvDataset."KODE"]</Text></ReportTitle>
      <MasterData height="6"><Text x="0" y="0" w="80" h="6">[frxDBDataset1."KODE"] [SUM(frxDBDataset1."B")]</Text></MasterData>
    </Report>)",
                                      QStringLiteral("kode.fr3"), QString());
    // KODE is A-B of a row that holds A and B.
    const DerivedField code = [](const Dataset &ds) -> FieldReader {
        const int a = ds.fieldIndex(QStringLiteral("A")), b = ds.fieldIndex(QStringLiteral("B"));
        if (a < 0 || b < 0)
            return {};
        return [&ds, a, b] { return QVariant(ds.value(a).toString() + QLatin1Char('-') + ds.value(b).toString()); };
    };
    TableDataset rows({QStringLiteral("a"), QStringLiteral("b")}, {{QStringLiteral("P"), 1}, {QStringLiteral("R"), 2}});
    TableDataset ownColumn({QStringLiteral("KODE"), QStringLiteral("A"), QStringLiteral("B")},
                           {{QStringLiteral("sendiri"), QStringLiteral("X"), 9}});
    DataContext data;
    data.add(QStringLiteral("frxDBDataset1"), &rows);
    data.add(QStringLiteral("frxDBvDataset"), &ownColumn);
    data.derive(QStringLiteral("kode"), code);
    EXPECT_EQ(render(layout, data).texts(0),
              QStringList({QStringLiteral("sendiri"), QStringLiteral("P-1 1"), QStringLiteral("R-2 3")}))
        << "a column of the dataset's own comes first";

    // A dataset without what the field is made from does not have it.
    TableDataset header({QStringLiteral("A")}, {{QStringLiteral("X")}});
    data.add(QStringLiteral("frxDBvDataset"), &header);
    try {
        render(layout, data);
        ADD_FAILURE() << "no error";
    } catch (const ReportError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Template \"kode.fr3\", elemen <Text> (baris 2): field \"KODE\" tidak "
                                              "ada pada dataset \"frxDBvDataset\""));
    }
}

// Whether anything is painted in a strip of the page, millimetres.
bool inkIn(const QImage &page, double k, double left, double right, double top, double bottom)
{
    for (int x = qRound(left * k); x <= qRound(right * k); ++x)
        for (int y = qRound(top * k); y <= qRound(bottom * k); ++y)
            if (qGray(page.pixel(x, y)) < 160)
                return true;
    return false;
}

TEST(ReportEngine, TheTextOfABorderedCellStandsClearOfItsLines)
{
    // The receipts book's row: a number left-aligned and an amount
    // right-aligned, each in a bordered cell from 10 to 30 and 30 to 60 mm.
    const auto cells = [](const char *padding) {
        return parseTemplate(QByteArray(R"(<Report size="10" )") + padding + R"(>
          <Page paper="A5" left="0" top="0" right="0" bottom="0"/>
          <ReportTitle height="20">
            <Text x="10" y="10" w="20" h="6" border="true">1</Text>
            <Text x="30" y="10" w="30" h="6" border="true" align="right">2.500.000</Text>
          </ReportTitle>
        </Report>)",
                             QStringLiteral("buku.fr3"), QString());
    };
    const double dpi = 300, k = dpi / 25.4;
    // Between each border and its text: 0.3 mm past the line to 0.8 mm, over the text's height.
    const auto clear = [&](const QImage &page) {
        return !inkIn(page, k, 10.3, 10.8, 10.6, 15.4) && !inkIn(page, k, 59.2, 59.7, 10.6, 15.4);
    };
    DataContext none;
    const QImage padded = pageImage(render(cells(""), none), 0, dpi);
    EXPECT_TRUE(clear(padded));
    EXPECT_TRUE(inkIn(padded, k, 10.8, 14, 10.6, 15.4)) << "the number is there";
    EXPECT_TRUE(inkIn(padded, k, 50, 59.2, 10.6, 15.4)) << "the amount is there";
    // Without the inner margin the amount touches the line: the strip above sees it.
    EXPECT_FALSE(clear(pageImage(render(cells(R"(padding="0")"), none), 0, dpi)));

    // A text's own margin, and margins that are no margins.
    const auto own = parseTemplate(R"(<Report><ReportTitle height="6">
        <Text x="0" y="0" w="20" h="6" padding="2 0.5">a</Text><Text x="20" y="0" w="20" h="6">b</Text>
        </ReportTitle></Report>)",
                                   QStringLiteral("a.fr3"), QString());
    EXPECT_EQ(own->bands[0].items[0].padding, QMarginsF(2, 0.5, 2, 0.5));
    EXPECT_EQ(own->bands[0].items[1].padding,
              QMarginsF(DefaultPaddingSides, DefaultPaddingEnds, DefaultPaddingSides, DefaultPaddingEnds));
    for (const char *bad : {"a", "1 2 3", "-1", "1,5"}) {
        try {
            parseTemplate(QByteArray(R"(<Report padding=")") + bad + R"("/>)", QStringLiteral("b.fr3"), QString());
            ADD_FAILURE() << bad;
        } catch (const ReportError &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("padding"))) << e.message().toStdString();
        }
    }
}

// The box around what is inked in a part of the page, millimetres; nothing when it is blank.
std::optional<QRectF> inkBox(const QImage &page, double k, double left, double right, double top, double bottom)
{
    std::optional<QRectF> box;
    for (int x = qRound(left * k); x <= qRound(right * k); ++x)
        for (int y = qRound(top * k); y <= qRound(bottom * k); ++y)
            if (qGray(page.pixel(x, y)) < 160) {
                const QRectF dot(x / k, y / k, 1 / k, 1 / k);
                box = box ? box->united(dot) : dot;
            }
    return box;
}

TEST(ReportEngine, AWordWiderThanItsCellIsWrittenSmallerNotCut)
{
    // Right-aligned amounts as the yearly turnover list prints them, in
    // Liberation Sans (Arial's widths, what the list's "Arial" prints in), in
    // bordered columns 15 mm wide and 45 mm wide: thirteen characters do not
    // fit 15 mm at 7 points; text with spaces wraps as before.
    const auto layout = parseTemplate(R"(<Report font="Liberation Sans" size="7">
      <Page paper="A5" left="0" top="0" right="0" bottom="0"/>
      <ReportTitle height="40">
        <Text x="10" y="10" w="15" h="6" border="true" align="right">1.459.346.000</Text>
        <Text x="30" y="10" w="45" h="6" border="true" align="right">1.459.346.000</Text>
        <Text x="10" y="20" w="15" h="6" border="true" align="right">3.312.000</Text>
        <Text x="30" y="20" w="45" h="6" border="true" align="right">3.312.000</Text>
        <Text x="10" y="30" w="15" h="9" border="true">RM SARI MURNI</Text>
      </ReportTitle>
    </Report>)",
                                      QStringLiteral("omset.fr3"), QString());
    const double dpi = 300, k = dpi / 25.4;
    const QImage page = pageImage(render(layout, DataContext()), 0, dpi);
    const auto narrow = inkBox(page, k, 10.3, 24.7, 10.6, 15.4), wide = inkBox(page, k, 30.3, 74.7, 10.6, 15.4);
    ASSERT_TRUE(narrow && wide);
    // Every digit is there, the whole amount smaller in proportion and inside its cell's margin.
    EXPECT_LT(narrow->height(), 0.9 * wide->height());
    EXPECT_NEAR(narrow->width() / wide->width(), narrow->height() / wide->height(), 0.05);
    EXPECT_GE(narrow->left(), 10.8);
    EXPECT_LE(narrow->right(), 24.3);
    // An amount that fits keeps its size.
    const auto small = inkBox(page, k, 10.3, 24.7, 20.6, 25.4), roomy = inkBox(page, k, 30.3, 74.7, 20.6, 25.4);
    ASSERT_TRUE(small && roomy);
    EXPECT_NEAR(small->width(), roomy->width(), 0.1);
    EXPECT_NEAR(small->height(), roomy->height(), 0.1);
    // A name breaks into lines at its spaces, in the size of its template.
    const auto name = inkBox(page, k, 10.8, 24.2, 30.6, 38.5);
    ASSERT_TRUE(name);
    EXPECT_GT(name->height(), 1.5 * roomy->height()) << "two lines";

    // In a list of one column, the amount under one written smaller keeps its size.
    const auto column = parseTemplate(R"(<Report font="Liberation Sans" size="7">
      <Page paper="A5" left="0" top="0" right="0" bottom="0"/>
      <MasterData height="6"><Text x="10" y="0" w="15" h="6" align="right">[frxDBDataset1."JAN"]</Text></MasterData>
    </Report>)",
                                      QStringLiteral("kolom.fr3"), QString());
    TableDataset amounts({QStringLiteral("JAN")}, {{QStringLiteral("1.459.346.000")}, {QStringLiteral("3.312.000")}});
    DataContext data;
    data.add(QStringLiteral("frxDBDataset1"), &amounts);
    const QImage list = pageImage(render(column, data), 0, dpi);
    const auto first = inkBox(list, k, 10.3, 24.7, 0.1, 5.9), second = inkBox(list, k, 10.3, 24.7, 6.1, 11.9);
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(first->height(), narrow->height(), 0.1);
    EXPECT_NEAR(second->height(), roomy->height(), 0.1);
}

TEST(ReportEngine, TemplateFontsPrintInTheSameFacesOnEveryMachine)
{
    // Whatever the machine's font configuration would answer: the families the
    // templates were drawn in print in the faces of their widths; a family the
    // machine has prints as named, one it lacks in Liberation Sans.
    struct Case {
        const char *family;
        const char *face;
    } const cases[] = {
        {"Arial", "Liberation Sans"},
        {"arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Liberation Serif", "Liberation Serif"},
        {"DejaVu Sans", "DejaVu Sans"},
        {"Comic Sans MS", "Liberation Sans"},
        {"", "Liberation Sans"},
    };
    for (const Case &c : cases) {
        const QString family = QString::fromLatin1(c.family), face = QString::fromLatin1(c.face);
        EXPECT_EQ(printedFamily(family), face) << c.family;
        EXPECT_EQ(QFontInfo(printedFont(family)).family(), face) << c.family;
    }
    // A face with PostScript outlines where the machine has it (Debian's standard PostScript fonts).
    if (QFontDatabase::hasFamily(QStringLiteral("Nimbus Sans")))
        EXPECT_TRUE(QFontInfo(printedFont(QStringLiteral("Nimbus Sans"))).family().startsWith(u"Nimbus Sans"));

    // On the page: "Arial" and a family the machine lacks are written as Liberation Sans is.
    const auto layout = parseTemplate(R"(<Report size="10">
      <Page paper="A5" left="0" top="0" right="0" bottom="0"/>
      <ReportTitle height="40">
        <Text x="10" y="10" w="100" h="6" font="Liberation Sans">KEDAI KOPI SENTOSA 459.346.000</Text>
        <Text x="10" y="20" w="100" h="6" font="Arial">KEDAI KOPI SENTOSA 459.346.000</Text>
        <Text x="10" y="30" w="100" h="6" font="Comic Sans MS">KEDAI KOPI SENTOSA 459.346.000</Text>
      </ReportTitle>
    </Report>)",
                                      QStringLiteral("huruf.fr3"), QString());
    const double dpi = 300, k = dpi / 25.4;
    const QImage page = pageImage(render(layout, DataContext()), 0, dpi);
    const auto named = inkBox(page, k, 10, 110, 10, 16), arial = inkBox(page, k, 10, 110, 20, 26),
               lacking = inkBox(page, k, 10, 110, 30, 36);
    ASSERT_TRUE(named && arial && lacking);
    for (const QRectF &other : {*arial, *lacking}) {
        EXPECT_NEAR(other.width(), named->width(), 0.05);
        EXPECT_NEAR(other.height(), named->height(), 0.05);
    }
}

TEST(ReportEngine, ANameThatWrapsPastItsRowIsWrittenSmallerNotCut)
{
    // The yearly turnover list's name column (37 mm, one line's height) in
    // Liberation Sans: at 7 points the name breaks into two lines, which the
    // row's 6 mm do not hold; a little smaller it stands on one line. Beside
    // it the name in a cell tall enough for both lines, and on one line in a
    // wide cell.
    const auto layout = parseTemplate(R"(<Report font="Liberation Sans" size="7">
      <Page paper="A4" left="0" top="0" right="0" bottom="0"/>
      <ReportTitle height="50">
        <Text x="10" y="10" w="37" h="6" border="true">KEDAI KOPI SENTOSA MINANG</Text>
        <Text x="60" y="10" w="37" h="20" border="true">KEDAI KOPI SENTOSA MINANG</Text>
        <Text x="10" y="40" w="100" h="6" border="true">KEDAI KOPI SENTOSA MINANG</Text>
        <Text x="120" y="40" w="37" h="6" border="true">KEDAI KOPI SENTOSA</Text>
      </ReportTitle>
    </Report>)",
                                      QStringLiteral("omset.fr3"), QString());
    const double dpi = 300, k = dpi / 25.4;
    const QImage page = pageImage(render(layout, DataContext()), 0, dpi);
    const auto row = inkBox(page, k, 10.3, 46.7, 10.2, 15.8), tall = inkBox(page, k, 60.3, 96.7, 10.2, 29.8);
    const auto line = inkBox(page, k, 10.3, 109.7, 40.2, 45.8), shorter = inkBox(page, k, 120.3, 156.7, 40.2, 45.8);
    ASSERT_TRUE(row && tall && line && shorter);
    ASSERT_GT(tall->height(), 1.8 * line->height()) << "two lines at the template's size";
    // Every letter there, smaller in proportion, inside the row's inner margin.
    EXPECT_LT(row->height(), 0.97 * line->height());
    EXPECT_NEAR(row->width() / line->width(), row->height() / line->height(), 0.03);
    EXPECT_GE(row->left(), 10.9);
    EXPECT_LE(row->right(), 46.1);
    EXPECT_GE(row->top(), 10.3);
    EXPECT_LE(row->bottom(), 15.7);
    // A shorter name in the same column keeps the template's size.
    EXPECT_NEAR(shorter->height(), line->height(), 0.05);
}

} // namespace

namespace {

// A list printed from the program's own dataset that a grid shows.
class ReportRowsTest : public testsupport::DbTest {};

TEST_F(ReportRowsTest, TheProgramsDatasetFollowsTheRowsOnlyWhereWhatPrintsBesideThemReadsItsCurrentRow)
{
    connectBoth();
    platform::db::Query rows, words;
    rows.setSql(QStringLiteral("SELECT 1 AS N, 'A' AS BNAMA UNION ALL SELECT 2, 'B' UNION ALL SELECT 3, 'C'"));
    rows.open();
    rows.moveTo(1);
    words.setSql(QStringLiteral("SELECT 'dua' AS TERBILANG"));
    words.open();
    int moves = 0;
    QObject::connect(&rows, &platform::db::Query::currentRowChanged, [&moves] { ++moves; });
    QueryDataset master(&rows), other(&words);
    DataContext data;
    data.add(QStringLiteral("frxDBDataset1"), &master);
    data.add(QStringLiteral("frxDBvDataset2"), &other);
    const QString master5 = QStringLiteral(R"(<Text x="0" y="0" w="50" h="5">[frxDBDataset1."BNAMA"]</Text>)");
    const QString words5 = QStringLiteral(R"(<Text x="50" y="0" w="50" h="5">[frxDBvDataset2."TERBILANG"]</Text>)");
    const struct {
        QString bands;
        bool follows; // each row becomes the dataset's current row before it prints
    } cases[] = {
        {QStringLiteral("<MasterData height=\"5\">%1</MasterData><Summary height=\"5\">%2</Summary>")
             .arg(master5, words5),
         false},
        {QStringLiteral("<MasterData height=\"5\">%1%2</MasterData>").arg(master5, words5), true},
        {QStringLiteral("<MasterData height=\"5\">%1</MasterData><PageFooter height=\"5\">%2</PageFooter>")
             .arg(master5, words5),
         true},
        {QStringLiteral("<MasterData height=\"5\">%1</MasterData><Summary height=\"5\"><Text x=\"0\" y=\"0\" w=\"50\" "
                        "h=\"5\">[SUM(frxDBvDataset2.\"TERBILANG\")]</Text></Summary>")
             .arg(master5),
         true},
    };
    for (const auto &c : cases) {
        moves = 0;
        const Document doc = render(
            parseTemplate(QStringLiteral("<Report>%1</Report>").arg(c.bands).toUtf8(), QStringLiteral("a.fr3"), {}),
            data);
        const QStringList texts = doc.texts(0);
        EXPECT_EQ(texts.mid(0, 1), QStringList{QStringLiteral("A")}) << c.bands.toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("C"))) << c.bands.toStdString();
        EXPECT_EQ(moves > 0, c.follows) << c.bands.toStdString();
        // The operator's row is where it was.
        EXPECT_EQ(rows.recNo(), 1) << c.bands.toStdString();
    }
}

} // namespace

#include "platform/report/PreviewDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

TEST(ReportPreview, PagesThroughTheDocument)
{
    const auto layout = parseTemplate(R"(<Report><MasterData height="10" startNewPage="true">
        <Text x="0" y="0" w="50" h="6">[frxDBDataset1."BNAMA"]</Text></MasterData></Report>)",
                                      QStringLiteral("surat.fr3"), QString());
    TableDataset rows({QStringLiteral("BNAMA")}, {{QStringLiteral("A")}, {QStringLiteral("B")}});
    DataContext data;
    data.add(QStringLiteral("frxDBDataset1"), &rows);
    const Document doc = render(layout, data);
    PreviewDialog dialog(doc);
    auto *label = testsupport::child<QLabel>(&dialog, QStringLiteral("lblhalaman"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Halaman 1 dari 2"));
    QTest::mouseClick(testsupport::child<QPushButton>(&dialog, QStringLiteral("btnext")), Qt::LeftButton);
    QTest::mouseClick(testsupport::child<QPushButton>(&dialog, QStringLiteral("btnext")), Qt::LeftButton);
    EXPECT_EQ(dialog.currentPage(), 1);
    EXPECT_EQ(label->text(), QStringLiteral("Halaman 2 dari 2"));
}

} // namespace
