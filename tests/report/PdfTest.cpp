/*
 * Checks that a report written as PDF shows the same marks as the preview, keeps its text readable
 * and embeds its fonts, by running poppler-utils and qpdf on the written file. Each test parses a
 * template, renders it against a DataContext and calls writePdf. It then reads the file back:
 * pdftoppm rasterises the pages for a pixel comparison with pageImage at 300 dpi, pdftotext
 * recovers the text, and pdffonts and a qpdf-normalised copy expose the font entries. Every helper
 * goes through run, so a tool that fails or times out records a test failure and hands its caller
 * empty output.
 */
#include "support/Fixtures.h"

#include "platform/report/Engine.h"
#include "platform/report/Paint.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace platform::report;

namespace {

// Runs a tool of the PDF viewers' library (poppler-utils) or qpdf; its standard output.
QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    // A tool may take sixty seconds at most. A timeout, a crash or a nonzero exit each becomes a
    // non-fatal failure that names the program and its error output, and the caller then gets an
    // empty array.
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
    // pdftoppm writes one greyscale PGM file per page under the "page" prefix. The files are read
    // back sorted by name, which with the page counts used here is page order.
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
    // Only the area both images share is compared, so pages that differ by a pixel in size are
    // never read past their edges.
    const int w = qMin(a.width(), b.width()), h = qMin(a.height(), b.height());
    // A pixel darker than the middle of the 0 to 255 grey range counts as ink.
    const auto inked = [](const QImage &image, int x, int y) { return image.constScanLine(y)[x] < 128; };
    qint64 alone = 0, all = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!inked(a, x, y))
                continue;
            ++all;
            bool near = false;
            // Searches the 5 by 5 square around the pixel and stops at the first inked pixel of b.
            // For example, an inked a pixel at (100,100) is matched by ink of b anywhere from
            // (98,98) to (102,102). Neighbours outside the shared area are skipped by the bounds
            // test.
            for (int dy = -2; dy <= 2 && !near; ++dy)
                for (int dx = -2; dx <= 2 && !near; ++dx)
                    near = x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h && inked(b, x + dx, y + dy);
            alone += !near;
        }
    return {alone, all};
}

// Every page of the file, drawn by a viewer, holds the marks the preview paints and no others.
void expectPagesAsPainted(const Document &doc, const QString &pdf, const QString &folder, qint64 leastInk)
{
    // The viewer and the preview both work at 300 dpi, so a pixel of one page lies at the same
    // coordinates on the other.
    const QVector<QImage> pages = viewed(pdf, 300, folder);
    ASSERT_EQ(pages.size(), doc.pageCount());
    for (int p = 0; p < doc.pageCount(); ++p) {
        const QImage painted = pageImage(doc, p, 300).convertToFormat(QImage::Format_Grayscale8);
        // The check runs both ways: missing counts ink the preview painted that the viewer did not
        // draw, and extra counts the reverse.
        const auto [missing, paintedInk] = inkWithoutCounterpart(painted, pages[p]);
        const auto [extra, viewedInk] = inkWithoutCounterpart(pages[p], painted);
        // A page with almost no ink would have nothing to miss, so each painted page must carry
        // more than leastInk inked pixels.
        EXPECT_GT(paintedInk, leastInk) << "page " << p + 1;
        // Less than a thousandth of the ink may stand unmatched. For example, 150000 painted
        // pixels give a limit of 150, so at most 149 may be missing.
        EXPECT_LT(missing, paintedInk / 1000) << "page " << p + 1 << ": painted, not in the file";
        EXPECT_LT(extra, viewedInk / 1000) << "page " << p + 1 << ": in the file, not painted";
    }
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

// Forty data rows fill two landscape A4 pages. The test then compares the file's pages with the
// preview, extracts accented, Greek and Cyrillic words and formatted amounts as text, and makes
// sure a write into a missing folder throws a ReportError naming that path.
TEST(ReportPdf, ThePagesLookAsThePreviewPaintsThemAndTheirTextCanBeCopied)
{
    QTemporaryDir dir;
    // The picture is a 40 by 20 dark blue field with a white 20 by 10 block in its middle, so it
    // has edges between ink and blank to compare.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    for (int y = 5; y < 15; ++y)
        for (int x = 10; x < 30; ++x)
            logo.setPixel(x, y, qRgb(255, 255, 255));
    ASSERT_TRUE(logo.save(dir.filePath(QStringLiteral("logo.png"))));
    // parseTemplate is given the temporary folder, which holds the logo.png that the Picture
    // names.
    const auto layout = parseTemplate(EveryObject, QStringLiteral("omset.fr3"), dir.path());
    TableDataset rows({QStringLiteral("BNAMA"), QStringLiteral("JAN"), QStringLiteral("LUNAS")});
    // Rows whose i is a multiple of 3 are named "KAFE" and the others take a long name ending in
    // i. Odd rows hold an integer JAN, such as 459346001 for i = 1, and LUNAS "Y". Even rows hold
    // the string "3312000.00" and "N", so both value kinds pass through the #,##0 format.
    for (int i = 1; i <= 40; ++i)
        rows.appendRow({i % 3 ? QStringLiteral("RUMAH MAKAN SEDERHANA PADANG %1").arg(i) : QStringLiteral("KAFE"),
                        i % 2 ? QVariant(qint64(459346000) + i) : QVariant(QStringLiteral("3312000.00")),
                        i % 2 ? QStringLiteral("Y") : QStringLiteral("N")});
    DataContext data;
    data.add(QStringLiteral("frxDBDataset1"), &rows);
    const Document doc = render(layout, data);
    // The report needs two pages so that the footer renders as both "Halaman 1 dari 2" and
    // "Halaman 2 dari 2".
    ASSERT_EQ(doc.pageCount(), 2);
    const QString pdf = dir.filePath(QStringLiteral("omset.pdf"));
    writePdf(doc, pdf);

    // Every mark of each page stands where the preview paints it, and nothing else is there.
    expectPagesAsPainted(doc, pdf, dir.path(), 100000);

    // The texts can be searched and copied out of the file.
    const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    // "459.346.001" is row 1's JAN with dot grouping and "3.312.000" is the string amount of the
    // even rows. "PADANG 40" comes from the last row, since 40 % 3 is 1 and that row takes the
    // long name.
    for (const char *expected : {"DAFTAR OMSET TAHUNAN", "Hôtel Élysée", "Ελληνικά", "Кириллица", "459.346.001",
                                 "3.312.000", "PADANG 40", "Halaman 1 dari 2", "Halaman 2 dari 2"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;

    // A file that cannot be written is named, not left half written.
    try {
        // The "tidak-ada" subfolder is never created, so writePdf must throw, and reaching the
        // next line means it did not.
        writePdf(doc, dir.filePath(QStringLiteral("tidak-ada/omset.pdf")));
        ADD_FAILURE() << "no error";
    } catch (const ReportError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("tidak-ada/omset.pdf"))) << e.message().toStdString();
    }
}

// A font of the file as pdffonts lists it.
struct ListedFont {
    // The name is printed as pdffonts gives it, with a six-capital tag and '+' in front when the
    // font is a subset. The type may be several words, such as "CID Type 0C (OT)".
    QString name, type;
    bool embedded, subset, toUnicode;
};

// Skips pdffonts' two heading lines and reads every other line with the pattern below. Any
// non-empty line the pattern cannot read fails the test, so fonts are never dropped without
// notice.
QVector<ListedFont> listedFonts(const QString &pdf)
{
    // name, type (words), encoding, emb, sub, uni, object, generation
    static const QRegularExpression row(
        QStringLiteral(R"(^(\S+)\s+(.+?)\s+(\S+)\s+(yes|no)\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+$)"));
    QVector<ListedFont> fonts;
    const QStringList lines = QString::fromUtf8(run(QStringLiteral("pdffonts"), {pdf})).split(QLatin1Char('\n'));
    for (const QString &line : lines.mid(2)) {
        const QRegularExpressionMatch m = row.match(line.trimmed());
        if (m.hasMatch())
            fonts.append({m.captured(1), m.captured(2), m.captured(4) == QLatin1String("yes"),
                          m.captured(5) == QLatin1String("yes"), m.captured(6) == QLatin1String("yes")});
        else if (!line.trimmed().isEmpty())
            ADD_FAILURE() << "unread line of pdffonts: " << line.toStdString();
    }
    return fonts;
}

// The /Flags and /ItalicAngle of each font descriptor, by the font's name without its subset tag.
QMap<QString, std::pair<int, double>> descriptors(const QString &pdf, const QString &folder)
{
    // qpdf's --qdf form, with object streams disabled, writes each object uncompressed, so the
    // descriptor dictionaries can be found as text.
    const QString plain = QDir(folder).filePath(QStringLiteral("plain.pdf"));
    run(QStringLiteral("qpdf"), {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), pdf, plain});
    QFile file(plain);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 maps every byte to one character, so binary stream data cannot break the decoding.
    const QString text = QString::fromLatin1(file.readAll());
    // Matches a dictionary with no << or >> inside it that holds /Type /FontDescriptor. Excluding
    // brackets keeps each match to one innermost dictionary rather than a page or resource
    // dictionary around it.
    static const QRegularExpression dictionary(
        QStringLiteral(R"(<<((?:(?!<<|>>).)*?/Type\s*/FontDescriptor(?:(?!<<|>>).)*)>>)"),
        QRegularExpression::DotMatchesEverythingOption);
    // The optional tag of six capitals and '+' is dropped, so "ABCDEF+NimbusSans-Bold" is keyed as
    // "NimbusSans-Bold".
    static const QRegularExpression name(QStringLiteral(R"(/FontName\s*/(?:[A-Z]{6}\+)?([^\s/\[<>]+))")),
        flags(QStringLiteral(R"(/Flags\s+(\d+))")), angle(QStringLiteral(R"(/ItalicAngle\s+(-?[\d.]+))"));
    QMap<QString, std::pair<int, double>> out;
    for (auto it = dictionary.globalMatch(text); it.hasNext();) {
        const QString d = it.next().captured(1);
        // A later descriptor with the same name replaces an earlier one. A missing /Flags or
        // /ItalicAngle captures an empty string, which converts to 0.
        out.insert(name.match(d).captured(1),
                   {flags.match(d).captured(1).toInt(), angle.match(d).captured(1).toDouble()});
    }
    return out;
}

// Texts in faces with PostScript (CFF) outlines and in TrueType faces, each
// in its own style, over two sizes.
const char *const OutlineKinds = R"(<Report font="Nimbus Sans" size="10">
  <Page paper="A4" left="10" top="10" right="10" bottom="10"/>
  <ReportTitle height="60">
    <Text x="0" y="0" w="190" h="8" size="14" style="bold">DAFTAR OMSET TAHUNAN</Text>
    <Text x="0" y="8" w="190" h="6">Rumah Makan Sederhana 459.346.001</Text>
    <Text x="0" y="14" w="190" h="6" style="italic">Kedai Kopi Sentosa Minang</Text>
    <Text x="0" y="20" w="190" h="6" font="Nimbus Roman">Hôtel Élysée Jakarta</Text>
    <Text x="0" y="26" w="190" h="6" font="Nimbus Mono PS">NPWPD P.3.0000044.01.02</Text>
    <Text x="0" y="32" w="190" h="6" font="Liberation Serif">Surat Setoran Pajak Daerah</Text>
    <Text x="0" y="38" w="190" h="6" font="Liberation Mono">Kode Rekening 4.1.1.02</Text>
    <Text x="0" y="44" w="190" h="6" font="Liberation Sans" style="italic">Tanggal Jatuh Tempo</Text>
  </ReportTitle>
  <PageFooter height="6"><Text x="0" y="0" w="190" h="6" align="right" size="8">Halaman [Page] dari [TotalPages]</Text></PageFooter>
</Report>)";

// Five faces with CFF outlines and three TrueType faces must each appear embedded as a subset with
// a ToUnicode map and have the expected CID type. Their descriptors must also match their own
// tables, and the pages must match the preview.
TEST(ReportPdf, EveryOutlineFaceIsEmbeddedAsASubsetWhoseTextReadsBack)
{
    QTemporaryDir dir;
    const auto layout = parseTemplate(OutlineKinds, QStringLiteral("faces.fr3"), dir.path());
    DataContext data;
    const Document doc = render(layout, data);
    const QString pdf = dir.filePath(QStringLiteral("faces.pdf"));
    writePdf(doc, pdf);

    // A second reader finds the file sound (warnings fail the check as errors do).
    run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});

    const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    for (const char *expected :
         {"DAFTAR OMSET TAHUNAN", "Rumah Makan Sederhana 459.346.001", "Kedai Kopi Sentosa Minang",
          "Hôtel Élysée Jakarta", "NPWPD P.3.0000044.01.02", "Surat Setoran Pajak Daerah", "Kode Rekening 4.1.1.02",
          "Tanggal Jatuh Tempo", "Halaman 1 dari 1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " in\n" << text.toStdString();

    // Each face is one font at each size, embedded as a subset with its character map.
    QMap<QString, QString> types;
    for (const ListedFont &f : listedFonts(pdf)) {
        EXPECT_TRUE(f.embedded && f.subset && f.toUnicode) << f.name.toStdString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z]{6}\\+")).match(f.name).hasMatch())
            << f.name.toStdString();
        // mid(7) drops the six-capital tag and its '+', whose presence is checked just above.
        types.insert(f.name.mid(7), f.type);
    }
    const QMap<QString, QString> expected = {
        {QStringLiteral("NimbusSans-Bold"), QStringLiteral("CID Type 0C (OT)")},
        {QStringLiteral("NimbusSans-Regular"), QStringLiteral("CID Type 0C (OT)")},
        {QStringLiteral("NimbusSans-Italic"), QStringLiteral("CID Type 0C (OT)")},
        {QStringLiteral("NimbusRoman-Regular"), QStringLiteral("CID Type 0C (OT)")},
        {QStringLiteral("NimbusMonoPS-Regular"), QStringLiteral("CID Type 0C (OT)")},
        {QStringLiteral("LiberationSerif"), QStringLiteral("CID TrueType")},
        {QStringLiteral("LiberationMono"), QStringLiteral("CID TrueType")},
        {QStringLiteral("LiberationSans-Italic"), QStringLiteral("CID TrueType")},
    };
    EXPECT_EQ(types, expected);

    // The descriptors say what the faces' own tables say.
    const QMap<QString, std::pair<int, double>> described = descriptors(pdf, dir.path());
    // In PDF font flags, 1 marks fixed pitch, 2 serif, 32 nonsymbolic and 64 italic. So 33 is a
    // monospaced face, 34 a serif one and 96 an italic one, and -12 is the italic angle in
    // degrees.
    const QMap<QString, std::pair<int, double>> own = {
        {QStringLiteral("NimbusSans-Bold"), {32, 0}},      {QStringLiteral("NimbusSans-Regular"), {32, 0}},
        {QStringLiteral("NimbusSans-Italic"), {96, -12}},  {QStringLiteral("NimbusRoman-Regular"), {32, 0}},
        {QStringLiteral("NimbusMonoPS-Regular"), {33, 0}}, {QStringLiteral("LiberationSerif"), {34, 0}},
        {QStringLiteral("LiberationMono"), {33, 0}},       {QStringLiteral("LiberationSans-Italic"), {96, -12}},
    };
    EXPECT_EQ(described, own);

    // The glyphs the pages name are the glyphs the layout placed.
    expectPagesAsPainted(doc, pdf, dir.path(), 10000);
}

// Liberation Sans renamed "Restricted Sans", with the licence of a face that may not be embedded.
QString restrictedFace()
{
    // The static lambda loads and registers the face once per process, and later calls return the
    // same name. If the Liberation file is not at that path, the name is empty and the calling
    // test's assertion fails.
    static const QString family = [] {
        QFile file(QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        QByteArray font = file.readAll();
        // Turns ASCII into big-endian UTF-16, a zero byte before each character, which is the form
        // the font's name table uses for its Unicode names.
        const auto utf16 = [](const char *text) {
            QByteArray out;
            for (const char *c = text; *c; ++c)
                out += QByteArray(1, '\0') + *c;
            return out;
        };
        for (const char *from : {"Liberation Sans", "LiberationSans"}) {
            // "Restricted" has the same ten letters as "Liberation", so each replacement keeps the
            // file's length and every table offset valid.
            const QByteArray to = QByteArray(from).replace("Liberation", "Restricted");
            font.replace(from, to);
            font.replace(utf16(from), utf16(to.constData()));
        }
        // The table directory's entry of OS/2; its fsType at 8: usage permissions 2, a restricted licence.
        const int tables = (uchar(font[4]) << 8) | uchar(font[5]);
        for (int i = 0; i < tables; ++i)
            if (font.mid(12 + 16 * i, 4) == "OS/2") {
                const QByteArray at = font.mid(12 + 16 * i + 8, 4);
                const int offset = (uchar(at[0]) << 24) | (uchar(at[1]) << 16) | (uchar(at[2]) << 8) | uchar(at[3]);
                // fsType is a big-endian 16-bit field, so a high byte of 0 and a low byte of 2
                // store the value 2.
                font[offset + 8] = 0;
                font[offset + 9] = 2;
            }
        const QStringList families =
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(font));
        // Takes the first family of the added font. If Qt rejects the data, the font id is -1, the
        // family list is empty and value(0) gives an empty name.
        return families.value(0);
    }();
    return family;
}

// Collected by keepWarning only while it is the installed handler.
QStringList warnings;
void keepWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        warnings << message;
}

// The renamed face's licence forbids embedding. writePdf must therefore warn exactly once, naming
// the face, embed Liberation Sans alone, and still draw the restricted text so the pages match the
// preview.
TEST(ReportPdf, AFaceThatMayNotBeEmbeddedIsDrawnAsOutlinesAndSaidSoOnce)
{
    ASSERT_EQ(restrictedFace(), QStringLiteral("Restricted Sans"));
    const char *const xml = R"(<Report font="Restricted Sans" size="10">
      <Page paper="A4" left="10" top="10" right="10" bottom="10"/>
      <ReportTitle height="30">
        <Text x="0" y="0" w="190" h="8" size="14">SURAT TEGURAN</Text>
        <Text x="0" y="8" w="190" h="6">Kedai Kopi Sentosa Minang</Text>
        <Text x="0" y="14" w="190" h="6">Rumah Makan Sederhana</Text>
        <Text x="0" y="20" w="190" h="6" font="Liberation Sans">Halaman satu</Text>
      </ReportTitle>
    </Report>)";
    QTemporaryDir dir;
    const auto layout = parseTemplate(xml, QStringLiteral("teguran.fr3"), dir.path());
    DataContext data;
    const Document doc = render(layout, data);
    const QString pdf = dir.filePath(QStringLiteral("teguran.pdf"));
    warnings.clear();
    // The handler is installed only around writePdf, so warnings from parsing or rendering are not
    // counted, and the earlier handler is put back right after.
    const QtMessageHandler before = qInstallMessageHandler(keepWarning);
    writePdf(doc, pdf);
    qInstallMessageHandler(before);

    ASSERT_EQ(warnings.size(), 1) << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("Restricted Sans"))) << warnings[0].toStdString();
    QStringList names;
    for (const ListedFont &f : listedFonts(pdf))
        names << f.name.mid(7);
    // Only the last Text's font is listed, so the three texts in the restricted face add no font
    // entry to the file.
    EXPECT_EQ(names, QStringList{QStringLiteral("LiberationSans")});
    expectPagesAsPainted(doc, pdf, dir.path(), 5000);
}

} // namespace
