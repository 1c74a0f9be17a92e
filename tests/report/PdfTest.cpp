#include "support/Fixtures.h"

#include "platform/report/Engine.h"
#include "platform/report/Paint.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

using namespace platform::report;

namespace {

// Runs a tool of the PDF viewers' library (poppler-utils); its standard output.
QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << p.errorString().toStdString()
                      << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}

// The pages of a PDF file as a viewer draws them, in grey at the resolution given.
QVector<QImage> viewed(const QString &pdf, int dpi, const QString &folder)
{
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), pdf,
                                     QDir(folder).filePath(QStringLiteral("page"))});
    QVector<QImage> pages;
    for (const QString &file : QDir(folder).entryList({QStringLiteral("page*.pgm")}, QDir::Files, QDir::Name))
        pages << QImage(QDir(folder).filePath(file)).convertToFormat(QImage::Format_Grayscale8);
    return pages;
}

// The inked pixels of `a` that have no inked pixel of `b` within two pixels
// (a sixth of a millimetre at 300 dpi), and all inked pixels of `a`.
std::pair<qint64, qint64> inkWithoutCounterpart(const QImage &a, const QImage &b)
{
    const int w = qMin(a.width(), b.width()), h = qMin(a.height(), b.height());
    const auto inked = [](const QImage &image, int x, int y) { return image.constScanLine(y)[x] < 128; };
    qint64 alone = 0, all = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!inked(a, x, y))
                continue;
            ++all;
            bool near = false;
            for (int dy = -2; dy <= 2 && !near; ++dy)
                for (int dx = -2; dx <= 2 && !near; ++dx)
                    near = x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h && inked(b, x + dx, y + dy);
            alone += !near;
        }
    return {alone, all};
}

// Two pages of every kind of object: texts in each style, alignment and
// script, texts cut by their box and a word written smaller to fit it, lines,
// frames, check boxes, bar codes and a picture.
const char *const EveryObject = R"(<Report font="Arial" size="8">
  <Page paper="A4" orientation="landscape" left="10" top="10" right="10" bottom="10"/>
  <ReportTitle height="42">
    <Text x="0" y="0" w="277" h="8" align="center" style="bold" size="12">DAFTAR OMSET TAHUNAN</Text>
    <Text x="0" y="8" w="90" h="6" style="italic">Miring</Text>
    <Text x="90" y="8" w="90" h="6" style="underline" align="center">Bergaris bawah</Text>
    <Text x="180" y="8" w="97" h="6" style="bold,italic" align="right">Tebal miring</Text>
    <Text x="0" y="14" w="60" h="14" align="justify">Teks rata kiri dan kanan yang cukup panjang untuk dibungkus</Text>
    <Text x="60" y="14" w="60" h="14" align="center" valign="center" border="true">Tengah</Text>
    <Text x="120" y="14" w="70" h="14" valign="bottom">Hôtel Élysée · Ελληνικά · Кириллица · مرحبا</Text>
    <Picture x="190" y="14" w="20" h="10" file="logo.png"/>
    <BarCode x="0" y="30" w="60" h="10" type="code128" data="SSPD-0001"/>
    <Frame x="65" y="30" w="30" h="10" lineWidth="0.5"/>
    <Line x="100" y="35" w="60" h="0"/>
  </ReportTitle>
  <ColumnHeader height="8">
    <Text x="0" y="0" w="10" h="8" border="true" align="center">NO</Text>
    <Text x="10" y="0" w="37" h="8" border="true" align="center">NAMA USAHA</Text>
    <Text x="47" y="0" w="15" h="8" border="true" align="center">JAN</Text>
    <Text x="62" y="0" w="10" h="8" border="true" align="center">LUNAS</Text>
  </ColumnHeader>
  <MasterData height="6">
    <Text x="0" y="0" w="10" h="6" border="true" align="right">[Line]</Text>
    <Text x="10" y="0" w="37" h="6" border="true">[frxDBDataset1."BNAMA"]</Text>
    <Text x="47" y="0" w="15" h="6" border="true" align="right">[frxDBDataset1."JAN"|#,##0]</Text>
    <CheckBox x="65" y="1" w="4" h="4" checked='[frxDBDataset1."LUNAS"]'/>
  </MasterData>
  <PageFooter height="6"><Text x="0" y="0" w="277" h="6" align="right">Halaman [Page] dari [TotalPages]</Text></PageFooter>
</Report>)";

TEST(ReportPdf, ThePagesLookAsThePreviewPaintsThemAndTheirTextCanBeCopied)
{
    QTemporaryDir dir;
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    for (int y = 5; y < 15; ++y)
        for (int x = 10; x < 30; ++x)
            logo.setPixel(x, y, qRgb(255, 255, 255));
    ASSERT_TRUE(logo.save(dir.filePath(QStringLiteral("logo.png"))));
    const auto layout = parseTemplate(EveryObject, QStringLiteral("omset.fr3"), dir.path());
    TableDataset rows({QStringLiteral("BNAMA"), QStringLiteral("JAN"), QStringLiteral("LUNAS")});
    for (int i = 1; i <= 40; ++i)
        rows.appendRow({i % 3 ? QStringLiteral("RUMAH MAKAN SEDERHANA PADANG %1").arg(i) : QStringLiteral("KAFE"),
                        i % 2 ? QVariant(qint64(459346000) + i) : QVariant(QStringLiteral("3312000.00")),
                        i % 2 ? QStringLiteral("Y") : QStringLiteral("N")});
    DataContext data;
    data.add(QStringLiteral("frxDBDataset1"), &rows);
    const Document doc = render(layout, data);
    ASSERT_EQ(doc.pageCount(), 2);
    const QString pdf = dir.filePath(QStringLiteral("omset.pdf"));
    writePdf(doc, pdf);

    // Every mark of each page stands where the preview paints it, and nothing else is there.
    const QVector<QImage> pages = viewed(pdf, 300, dir.path());
    ASSERT_EQ(pages.size(), 2);
    for (int p = 0; p < 2; ++p) {
        const QImage painted = pageImage(doc, p, 300).convertToFormat(QImage::Format_Grayscale8);
        const auto [missing, paintedInk] = inkWithoutCounterpart(painted, pages[p]);
        const auto [extra, viewedInk] = inkWithoutCounterpart(pages[p], painted);
        EXPECT_GT(paintedInk, 100000) << "page " << p + 1;
        EXPECT_LT(missing, paintedInk / 1000) << "page " << p + 1 << ": painted, not in the file";
        EXPECT_LT(extra, viewedInk / 1000) << "page " << p + 1 << ": in the file, not painted";
    }

    // The texts can be searched and copied out of the file.
    const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    for (const char *expected : {"DAFTAR OMSET TAHUNAN", "Hôtel Élysée", "Ελληνικά", "Кириллица", "459.346.001",
                                 "3.312.000", "SEDERHANA PADANG 40", "Halaman 1 dari 2", "Halaman 2 dari 2"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;

    // A file that cannot be written is named, not left half written.
    try {
        writePdf(doc, dir.filePath(QStringLiteral("tidak-ada/omset.pdf")));
        ADD_FAILURE() << "no error";
    } catch (const ReportError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("tidak-ada/omset.pdf"))) << e.message().toStdString();
    }
}

} // namespace
