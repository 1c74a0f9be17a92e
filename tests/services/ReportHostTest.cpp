/*
 * Runs the report host end to end. The fixture points HOME at the test folder, creates a t_cetak
 * table of printable rows and writes XML templates into the data path's template folder. Tests
 * then fill the main window's shared queries (ZQreport for detail rows, ZQvreport and ZQvreport2
 * for header values) and call PrintTemplate, PrintReport, PrintSmallFormat or ShowReportGrid.
 * PreviewCapture records each preview document, so a page can be compared as the list of its texts
 * in order. Covered are letters with one page per row, page breaks with page sums, group footers,
 * the printer file, template errors, header values of any length, and the result grid's print and
 * export.
 */
#include "support/Fixtures.h"
#include "support/PreviewCapture.h"
#include "support/XlsxCells.h"

#include "app/UformUtama.h"
#include "platform/db/Transaction.h"
#include "platform/report/Export.h"
#include "platform/report/Paint.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Frame.h"
#include "services/HeaderRow.h"
#include "services/ReportHost.h"
#include "services/ShellState.h"
#include "services/reportprintgrid.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using platform::db::Query;
using testsupport::child;

namespace {

// startNewPage gives each row's MasterData band a page of its own. A pipe after a field adds a
// date pattern or a zero-padded number format, while the format attribute formats the amount
// inside the text "Rp [...]".
const char *const LetterTemplate = R"(<Report font="Arial" size="10">
  <Page paper="A4" left="15" top="15" right="15" bottom="15"/>
  <MasterData height="120" startNewPage="true">
    <Text x="0" y="0" w="180" h="8" align="center" style="bold">SURAT TAGIHAN</Text>
    <Text x="0" y="10" w="180" h="6">Tanggal: [frxDBvDataset."TGLset"|date:d MMMM yyyy]</Text>
    <Text x="0" y="20" w="90" h="6">NPWPD [frxDBDataset1."NOPOK"|0000000]</Text>
    <Text x="0" y="30" w="90" h="6">[frxDBDataset1."BNAMA"]</Text>
    <Text x="100" y="30" w="80" h="6" align="right" format="#,##0">Rp [frxDBDataset1."RPSET"]</Text>
    <Text x="0" y="40" w="180" h="12">Terbilang: [frxDBvDataset2."terbilang"]</Text>
  </MasterData>
</Report>
)";

// The page footer and the summary both sum RPSET. The list test expects the footer to cover only
// that page's rows and the summary to cover every row; [Line] numbers data rows from 1.
const char *const ListTemplate = R"(<Report>
  <Page paper="A4" orientation="portrait" left="10" top="10" right="10" bottom="10"/>
  <PageHeader height="10"><Text x="0" y="0" w="190" h="6">DAFTAR WAJIB PAJAK</Text></PageHeader>
  <ReportTitle height="12"><Text x="0" y="0" w="190" h="6">Per [frxDBvDataset."TGLset"|date:dd/MM/yyyy]</Text></ReportTitle>
  <ColumnHeader height="6">
    <Text x="0" y="0" w="20" h="5">NO</Text><Text x="20" y="0" w="80" h="5">NAMA</Text>
    <Text x="100" y="0" w="40" h="5" align="right">JUMLAH</Text>
  </ColumnHeader>
  <MasterData height="5">
    <Text x="0" y="0" w="20" h="5">[Line]</Text><Text x="20" y="0" w="80" h="5">[frxDBDataset1."BNAMA"]</Text>
    <Text x="100" y="0" w="40" h="5" align="right">[frxDBDataset1."RPSET"|#,##0]</Text>
    <Line x="0" y="5" w="140" h="0"/>
  </MasterData>
  <Summary height="8"><Text x="0" y="0" w="100" h="5">TOTAL</Text>
    <Text x="100" y="0" w="40" h="5" align="right">[SUM(frxDBDataset1."RPSET")|#,##0]</Text></Summary>
  <PageFooter height="8">
    <Text x="0" y="0" w="100" h="5">Halaman [Page] dari [TotalPages]</Text>
    <Text x="100" y="0" w="40" h="5" align="right">[SUM(frxDBDataset1."RPSET")|#,##0]</Text>
  </PageFooter>
</Report>
)";

// Rows are grouped by KEC. The group test's expected page shows a header at each change of KEC and
// footers whose COUNT and SUM cover only that group's rows.
const char *const GroupTemplate = R"(<Report>
  <Page paper="A4"/>
  <GroupHeader height="6" condition='[frxDBDataset1."KEC"]'><Text x="0" y="0" w="100" h="5">Kecamatan [frxDBDataset1."KEC"]</Text></GroupHeader>
  <MasterData height="5">
    <Text x="0" y="0" w="100" h="5">[frxDBDataset1."BNAMA"]</Text>
    <Text x="100" y="0" w="40" h="5" align="right">[frxDBDataset1."RPSET"|#,##0]</Text>
  </MasterData>
  <GroupFooter height="6">
    <Text x="0" y="0" w="100" h="5">Jumlah [COUNT()] WP kecamatan [frxDBDataset1."KEC"]</Text>
    <Text x="100" y="0" w="40" h="5" align="right">[SUM(frxDBDataset1."RPSET")|#,##0]</Text>
  </GroupFooter>
  <Summary height="6"><Text x="0" y="0" w="100" h="5">Total</Text>
    <Text x="100" y="0" w="40" h="5" align="right">[SUM(frxDBDataset1."RPSET")|#,##0]</Text></Summary>
</Report>
)";

class ReportHostTest : public testsupport::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // HOME is saved and redirected so that files written to the home folder, such as nota.prn
        // and the export workbook, land in the test folder; TearDown restores it.
        m_home = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(appPath()));
        exec(QStringLiteral(
            "create table \"t_cetak\" (NOPOK integer, BNAMA varchar(60), RPSET numeric(15,2), KEC integer)"));
    }
    void TearDown() override
    {
        qputenv("HOME", m_home);
        MainWindowTest::TearDown();
    }

    void addRows(const QList<std::tuple<int, QString, double, int>> &rows)
    {
        // All rows go in within one transaction, committed after the last insert.
        platform::db::Transaction tx(platform::db::Connection::record());
        for (const auto &[nopok, name, amount, kec] : rows)
            exec(QStringLiteral("insert into \"t_cetak\" (NOPOK, BNAMA, RPSET, KEC) values (:p0, :p1, :p2, :p3)"),
                 {nopok, name, amount, kec});
        tx.commit();
    }
    void addList(int count)
    {
        QList<std::tuple<int, QString, double, int>> rows;
        for (int i = 1; i <= count; ++i)
            rows.append({i, QStringLiteral("WP %1").arg(i, 3, 10, QLatin1Char('0')), i * 1000.0, (i - 1) / 40 + 1});
        addRows(rows);
    }
    void writeTemplate(const QString &name, const QByteArray &xml)
    {
        // The template folder is appended straight to DataPath, so DataPath has to end in a
        // separator.
        QFile f(shellState().DataPath + QStringLiteral("template/") + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml);
    }
    void openRows(const QString &sql = QStringLiteral("select * from \"t_cetak\" order by NOPOK"))
    {
        main->ZQreport->setSql(sql);
        main->ZQreport->open();
        // TGLset is given as text; the templates' date patterns turn it into the dates the tests
        // expect, such as "5 Maret 2024" and "05/03/2024".
        main->ZQvreport->setSql(QStringLiteral("select '2024-03-05' as TGLset from dual"));
        main->ZQvreport->open();
    }
    // The amount-in-words convention: ZQvreport2 follows the current row of ZQreport.
    void followWithWords(const QHash<int, QString> &words)
    {
        // Each change of ZQreport's current row reopens ZQvreport2 with the words for that row's
        // NOPOK. A negative row leaves it as it is, and an unknown NOPOK binds a
        // default-constructed QString.
        QObject::connect(main->ZQreport, &Query::currentRowChanged, main, [this, words](int row) {
            if (row < 0)
                return;
            main->ZQvreport2->setSql(QStringLiteral("select :w as \"terbilang\" from dual"));
            main->ZQvreport2->bind(QStringLiteral("w"),
                                   words.value(int(main->ZQreport->asInteger(QStringLiteral("NOPOK")))));
            main->ZQvreport2->open();
        });
    }

    // Holds every preview the host would have shown; tests read page texts and the document itself
    // from it.
    testsupport::PreviewCapture previews;

private:
    QByteArray m_home;
};

TEST_F(ReportHostTest, EachLetterCarriesItsOwnRowHeaderAndAmountInWords)
{
    addRows({{12, QStringLiteral("Hotel Mawar"), 1234567, 1},
             {345, QStringLiteral("Rumah Makan Sari"), 250000, 1},
             {6789, QStringLiteral("Parkir Jaya"), 1500000, 2}});
    writeTemplate(QStringLiteral("tagihan.fr3"), LetterTemplate);
    followWithWords(
        {{12, QStringLiteral("satu juta dua ratus tiga puluh empat ribu lima ratus enam puluh tujuh rupiah")},
         {345, QStringLiteral("dua ratus lima puluh ribu rupiah")},
         {6789, QStringLiteral("satu juta lima ratus ribu rupiah")}});
    openRows();
    // The current row is moved to the second row before printing, so the checks after the print
    // can show it comes back.
    main->ZQreport->moveTo(1);

    PrintTemplate(QStringLiteral("tagihan.fr3"));

    // One preview with one page per row in query order, whatever the current row was.
    ASSERT_EQ(previews.count(), 1);
    const auto &doc = previews.last();
    ASSERT_EQ(doc.pageCount(), 3);
    const QString date = QStringLiteral("Tanggal: 5 Maret 2024");
    // NOPOK 12 becomes 0000012 under the 0000000 pattern, and RPSET 1234567 is grouped with dots
    // by #,##0.
    EXPECT_EQ(
        doc.page(0),
        QStringList({QStringLiteral("SURAT TAGIHAN"), date, QStringLiteral("NPWPD 0000012"),
                     QStringLiteral("Hotel Mawar"), QStringLiteral("Rp 1.234.567"),
                     QStringLiteral(
                         "Terbilang: satu juta dua ratus tiga puluh empat ribu lima ratus enam puluh tujuh rupiah")}));
    EXPECT_EQ(doc.page(1), QStringList({QStringLiteral("SURAT TAGIHAN"), date, QStringLiteral("NPWPD 0000345"),
                                        QStringLiteral("Rumah Makan Sari"), QStringLiteral("Rp 250.000"),
                                        QStringLiteral("Terbilang: dua ratus lima puluh ribu rupiah")}));
    EXPECT_EQ(doc.page(2).value(2), QStringLiteral("NPWPD 0006789"));
    EXPECT_EQ(doc.page(2).value(5), QStringLiteral("Terbilang: satu juta lima ratus ribu rupiah"));
    // The operator's row and its words are where they were before the print.
    EXPECT_EQ(main->ZQreport->recNo(), 1);
    EXPECT_EQ(main->ZQvreport2->asString(QStringLiteral("terbilang")),
              QStringLiteral("dua ratus lima puluh ribu rupiah"));

    // The same letters handed over as one job, without the shared queries.
    ReportJob job{QStringLiteral("tagihan.fr3"),
                  {QStringLiteral("NOPOK"), QStringLiteral("BNAMA"), QStringLiteral("RPSET")},
                  {{7, QStringLiteral("Losmen A"), 1000.0}, {8, QStringLiteral("Losmen B"), 2000.0}},
                  {QStringLiteral("TGLset")},
                  {QStringLiteral("2024-12-31")},
                  {QStringLiteral("seribu rupiah"), QStringLiteral("dua ribu rupiah")}};
    // The job carries its own columns and rows, header names and values, and one amount-in-words
    // text per row matched by position: the second row prints the second text.
    PrintReport(job);
    ASSERT_EQ(previews.last().pageCount(), 2);
    EXPECT_EQ(previews.last().page(1),
              QStringList({QStringLiteral("SURAT TAGIHAN"), QStringLiteral("Tanggal: 31 Desember 2024"),
                           QStringLiteral("NPWPD 0000008"), QStringLiteral("Losmen B"), QStringLiteral("Rp 2.000"),
                           QStringLiteral("Terbilang: dua ribu rupiah")}));
}

TEST_F(ReportHostTest, EveryPrintShowsTheRegistrationIdentifierWithAnEmptyDistrictOrVillageAsZero)
{
    // Each case gives the register, return and payment rows the same PR, GOL, NOPOK, district and
    // village. A null QVariant stores NULL, which the identifier is expected to show as 0.
    const struct {
        const char *pr;
        int gol, nopok;
        QVariant district, village;
        const char *identifier;
    } cases[] = {
        {"P", 3, 1, QVariant(), QVariant(), "P.3.0000001.0.0"},
        {"R", 2, 1234, 12, 4, "R.2.0001234.12.4"},
        {"P", 1, 77, 5, QVariant(), "P.1.0000077.5.0"},
    };
    for (const auto &c : cases) {
        const QString pr = QString::fromLatin1(c.pr);
        // GOL goes into wpr as text but into the return and payment tables as a number; the
        // identifier has to come out the same either way.
        exec(QStringLiteral("INSERT INTO \"wpr\" (NOPOK, PR, GOL, BNAMA, BAL, BKEC, BKEL) "
                            "VALUES (:p0, :p1, :p2, 'Toko Sejahtera', 'Jl. Kenari 3', :p3, :p4)"),
             {c.nopok, pr, QString::number(c.gol), c.district, c.village});
        exec(QStringLiteral("INSERT INTO \"sptht\" (THP, BLP, PR, GOL, NOPOK, KEC, KEL, PAJAK) "
                            "VALUES (24, 3, :p0, :p1, :p2, :p3, :p4, 2500000)"),
             {pr, c.gol, c.nopok, c.district, c.village});
        exec(QStringLiteral("INSERT INTO \"setbpd\" (THP, BLP, PR, GOL, NOPOK, KEC, KEL, NOSSP, RPSET, BUSKP, DDSKP) "
                            "VALUES (24, 3, :p0, :p1, :p2, :p3, :p4, '1', 2500000, 0, 0)"),
             {pr, c.gol, c.nopok, c.district, c.village});
    }
    // ZQvreport2 is opened once with fixed words so that any template reading its terbilang field
    // finds an open dataset; the bad-template test shows an unopened one is an error.
    main->ZQvreport2->setSql(QStringLiteral("select 'dua juta lima ratus ribu' as \"terbilang\" from dual"));
    main->ZQvreport2->open();
    // Gives page 0 of the latest preview, or an empty list when nothing was shown, so a failed
    // print fails the checks instead of reading a missing page.
    const auto page = [&] { return previews.count() ? previews.last().page(0) : QStringList(); };

    for (const auto &c : cases) {
        const QString identifier = QStringLiteral(": ") + QString::fromLatin1(c.identifier);
        SCOPED_TRACE(c.identifier);
        // Clearing per case makes page() reflect only this case's print.
        previews.clear();

        // The counter slip: the return row with its taxpayer's register row.
        main->ZQreport->setSql(QStringLiteral("SELECT \"sptht\".*, \"wpr\".* FROM \"sptht\" INNER JOIN \"wpr\" ON "
                                              "\"sptht\".NOPOK = \"wpr\".NOPOK WHERE \"sptht\".NOPOK = :nopok"));
        main->ZQreport->bind(QStringLiteral("nopok"), c.nopok);
        main->ZQreport->open();
        // applyTo sets ZQvreport up as a one-row header of these literal names and values; it
        // still has to be opened afterwards.
        HeaderRow({QStringLiteral("NMREK"), QStringLiteral("berdasar"), QStringLiteral("NOSETOR"),
                   QStringLiteral("POKOK"), QStringLiteral("BUNGA"), QStringLiteral("DENDA"), QStringLiteral("TOTPJK")},
                  {QStringLiteral("Pajak Hotel"), QStringLiteral("SPTPD"), QStringLiteral("SSPD-1"),
                   QStringLiteral("2500000"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("2500000")})
            .applyTo(*main->ZQvreport);
        main->ZQvreport->open();
        PrintTemplate(QStringLiteral("spd.fr3"));
        // The identifier has to appear as a whole text of its own, after the template's ": "
        // prefix.
        EXPECT_TRUE(page().contains(identifier)) << page().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(page().contains(QStringLiteral(": Toko Sejahtera")));

        // The bank receipt: the taxpayer's payment orders, which carry the business's district and village.
        main->ZQreport->setSql(QStringLiteral("SELECT * FROM \"setbpd\" WHERE NOPOK = :nopok ORDER BY NOSSP"));
        main->ZQreport->bind(QStringLiteral("nopok"), c.nopok);
        main->ZQreport->open();
        HeaderRow({QStringLiteral("TGLSKP"), QStringLiteral("RUPIAH"), QStringLiteral("jo"), QStringLiteral("hari"),
                   QStringLiteral("NMREK"), QStringLiteral("berdasar")},
                  {QStringLiteral("XXXX"), QStringLiteral("2500000"), QStringLiteral("O0"), QStringLiteral("106"),
                   QStringLiteral("Pajak Hotel"), QStringLiteral("SPTPD")})
            .applyTo(*main->ZQvreport);
        main->ZQvreport->open();
        PrintTemplate(QStringLiteral("sspd_bank.fr3"));
        EXPECT_TRUE(page().contains(identifier)) << page().join(QLatin1Char('\n')).toStdString();
        // The payment amount prints with dot grouping.
        EXPECT_TRUE(page().contains(QStringLiteral("2.500.000")));

        // A header row of literal values gives it as well.
        writeTemplate(QStringLiteral("kop.fr3"), R"(<Report><ReportTitle height="6">
            <Text x="0" y="0" w="90" h="6">: [frxDBvDataset."NPWPD"]</Text></ReportTitle></Report>)");
        // This header has no NPWPD column, yet the template reads NPWPD, so that field has to be
        // derived from PR, GOL, NOPOK, BKEC and BKEL, with nulls passed as they are.
        HeaderRow({QStringLiteral("PR"), QStringLiteral("GOL"), QStringLiteral("NOPOK"), QStringLiteral("BKEC"),
                   QStringLiteral("BKEL")},
                  {QString::fromLatin1(c.pr), c.gol, c.nopok, c.district, c.village})
            .applyTo(*main->ZQvreport);
        main->ZQvreport->open();
        PrintTemplate(QStringLiteral("kop.fr3"));
        EXPECT_EQ(page(), QStringList{identifier});
    }
    // No case may raise a message, such as one for a missing field.
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ReportHostTest, LongListBreaksPagesNumbersThemAndSumsEachPage)
{
    addList(120);
    writeTemplate(QStringLiteral("daftar.fr3"), ListTemplate);
    openRows();
    PrintTemplate(QStringLiteral("daftar.fr3"));
    ASSERT_EQ(previews.count(), 1);
    const auto &doc = previews.last();
    // The count of three follows from ListTemplate's band heights and margins; changing them
    // changes this and how many rows each page holds.
    ASSERT_EQ(doc.pageCount(), 3);

    const QLocale id(QLocale::Indonesian, QLocale::Indonesia);
    int expectedRow = 1;
    for (int p = 0; p < doc.pageCount(); ++p) {
        const QStringList texts = doc.page(p);
        SCOPED_TRACE(p);
        EXPECT_EQ(texts.first(), QStringLiteral("DAFTAR WAJIB PAJAK"));
        // The report title prints on the first page only, while the page header repeats on every
        // page.
        EXPECT_EQ(texts.contains(QStringLiteral("Per 05/03/2024")), p == 0);
        EXPECT_EQ(texts.mid(texts.indexOf(QStringLiteral("NO")), 3),
                  QStringList({QStringLiteral("NO"), QStringLiteral("NAMA"), QStringLiteral("JUMLAH")}));
        // Rows continue in order from page to page; the footer sums this page's rows.
        double pageSum = 0;
        // Walks the rows as triples of number, name and amount, starting after the column header.
        // It stops at the first text that is not the next row number, where the summary or footer
        // begins.
        for (qsizetype i = texts.indexOf(QStringLiteral("JUMLAH")) + 1;
             i + 2 < texts.size() && texts[i] == QString::number(expectedRow); i += 3) {
            EXPECT_EQ(texts[i + 1], QStringLiteral("WP %1").arg(expectedRow, 3, 10, QLatin1Char('0')));
            // Amounts use Indonesian grouping with no decimals, so 41000 prints as 41.000.
            EXPECT_EQ(texts[i + 2], id.toString(expectedRow * 1000.0, 'f', 0));
            pageSum += expectedRow * 1000.0;
            ++expectedRow;
        }
        EXPECT_GT(pageSum, 0);
        // The last two texts of each page are its footer: the page number out of three, then the
        // sum of only that page's rows.
        EXPECT_EQ(texts.mid(texts.size() - 2),
                  QStringList({QStringLiteral("Halaman %1 dari 3").arg(p + 1), id.toString(pageSum, 'f', 0)}));
    }
    // 121 means each of the 120 rows printed exactly once, in order, across the pages.
    EXPECT_EQ(expectedRow, 121);
    const QStringList last = doc.page(2);
    // The summary comes just before the footer on the last page; its total is 1000 × (1 + … + 120)
    // = 1000 × 7260 = 7.260.000.
    EXPECT_EQ(last.mid(last.size() - 4, 2), QStringList({QStringLiteral("TOTAL"), QStringLiteral("7.260.000")}));

    // The PDF has the same pages; the Excel export of the preview has its lines.
    const QString pdf = appPath() + QStringLiteral("daftar.pdf");
    platform::report::writePdf(doc.document, pdf);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Counts the page objects in the PDF; the lookahead excludes the /Pages tree node.
    EXPECT_EQ(QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 3);

    const QString xlsx = appPath() + QStringLiteral("daftar.xlsx");
    // The preview's texts are expected as workbook lines: page header in A1, title in A2, column
    // header in row 3 and the first data row from row 4.
    platform::report::writeXlsx(doc.document, xlsx);
    const auto cells = readXlsxCells(xlsx);
    EXPECT_EQ(cells.value(QStringLiteral("A1")), QStringLiteral("DAFTAR WAJIB PAJAK"));
    EXPECT_EQ(cells.value(QStringLiteral("A2")), QStringLiteral("Per 05/03/2024"));
    EXPECT_EQ(cells.value(QStringLiteral("C3")), QStringLiteral("JUMLAH"));
    EXPECT_EQ(cells.value(QStringLiteral("B4")), QStringLiteral("WP 001"));
}

TEST_F(ReportHostTest, GroupFootersSumTheirRowsAndTheSmallFormatWritesNotaPrn)
{
    addRows({{1, QStringLiteral("A"), 1000, 1},
             {2, QStringLiteral("B"), 2500, 1},
             {3, QStringLiteral("C"), 100, 2},
             {4, QStringLiteral("D"), 200, 2},
             {5, QStringLiteral("E"), 1000000, 2}});
    writeTemplate(QStringLiteral("kecamatan.fr3"), GroupTemplate);
    openRows();
    // PrintSmallFormat shows a preview and also writes a plain-text printer file, returning its
    // path.
    const QString written = PrintSmallFormat(QStringLiteral("kecamatan.fr3"));
    ASSERT_EQ(previews.count(), 1);
    // Group 1 sums 1000 + 2500 = 3.500, group 2 sums 100 + 200 + 1000000 = 1.000.300, and the
    // summary totals 1.003.800.
    EXPECT_EQ(previews.last().page(0),
              QStringList({QStringLiteral("Kecamatan 1"), QStringLiteral("A"), QStringLiteral("1.000"),
                           QStringLiteral("B"), QStringLiteral("2.500"), QStringLiteral("Jumlah 2 WP kecamatan 1"),
                           QStringLiteral("3.500"), QStringLiteral("Kecamatan 2"), QStringLiteral("C"),
                           QStringLiteral("100"), QStringLiteral("D"), QStringLiteral("200"), QStringLiteral("E"),
                           QStringLiteral("1.000.000"), QStringLiteral("Jumlah 3 WP kecamatan 2"),
                           QStringLiteral("1.000.300"), QStringLiteral("Total"), QStringLiteral("1.003.800")}));

    // The file lands in the home folder, which SetUp pointed at the test folder.
    ASSERT_EQ(written, QDir::home().filePath(QStringLiteral("nota.prn")));
    QFile prn(written);
    ASSERT_TRUE(prn.open(QIODevice::ReadOnly));
    // Lines in the printer file end in CR LF.
    const QStringList lines = QString::fromLatin1(prn.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("Kecamatan 1"));
    // Amounts end at the right edge of their column (140 mm = 55 characters at 10 per inch).
    const QString rowE = lines.filter(QRegularExpression(QStringLiteral("^E "))).value(0);
    // Worked number: the amount box ends at x = 100 + 40 = 140 mm, and 140 / 25.4 × 10 ≈ 55
    // characters. "1.000.000" is nine characters long, so it follows 46 columns of padding.
    EXPECT_EQ(rowE, QStringLiteral("E").leftJustified(46) + QStringLiteral("1.000.000"));
    // The last line starts with a form feed, which ends the page.
    EXPECT_TRUE(lines.last().startsWith(QLatin1Char('\f')));
}

TEST_F(ReportHostTest, MissingTemplateGivesAnEmptyPreviewAndNamesTheFileInTheStatusBar)
{
    openRows();
    // A missing template raises no message box: the host still shows an empty preview and puts the
    // full path into status panel 1.
    PrintTemplate(QStringLiteral("tidakada.fr3"));
    ASSERT_EQ(previews.count(), 1);
    EXPECT_EQ(previews.last().pageCount(), 0);
    EXPECT_EQ(main->statusPanelText(1), QStringLiteral("Template tidak ditemukan: ") + shellState().DataPath +
                                            QStringLiteral("template/tidakada.fr3"));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ReportHostTest, BadTemplatesGiveAMessageNamingTemplateAndElementAndNoDocument)
{
    openRows();
    struct Case {
        const char *xml;
        const char *expected;
    };
    const Case cases[] = {
        {"<Report><MasterData height=\"5\"><Text x=\"0\">[frxDBDataset1.\"BNAMA\"]</MasterData></Report>",
         "bukan file XML yang valid (baris 1"},
        {"<Report>\n<MasterData height=\"5\">\n<Text>[frxDBDatasetX.\"BNAMA\"]</Text></MasterData></Report>",
         "elemen <Text> (baris 3): dataset \"frxDBDatasetX\" tidak ada"},
        {"<Report>\n<MasterData height=\"5\">\n<Text>[frxDBDataset1.\"NAMA_WP\"]</Text></MasterData></Report>",
         "elemen <Text> (baris 3): field \"NAMA_WP\" tidak ada pada dataset \"frxDBDataset1\""},
        {"<Report>\n<Summary height=\"5\">\n<Text>[frxDBvDataset2.\"terbilang\"]</Text></Summary></Report>",
         "elemen <Text> (baris 3): dataset \"frxDBvDataset2\" belum dibuka"},
        {"<Report>\n<Summary height=\"5\">\n<Text format=\"#,##0.0x\">1</Text></Summary></Report>",
         "elemen <Text> (baris 3): format tampilan \"#,##0.0x\" tidak dikenal"},
        {"<Report>\n<MasterData height=\"5\" dataset=\"rows\"/></Report>",
         "elemen <MasterData> (baris 2): dataset \"rows\" tidak ada"},
        {"<Report>\n<Summary height=\"5\">\n<Blink/></Summary></Report>",
         "elemen <Blink> (baris 3): elemen tidak dikenal di dalam band"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.xml);
        messages.clear();
        writeTemplate(QStringLiteral("rusak.fr3"), c.xml);
        PrintTemplate(QStringLiteral("rusak.fr3"));
        // Unlike a missing template, a bad one gives no preview at all and exactly one error
        // message, starting with the template's name.
        EXPECT_EQ(previews.count(), 0);
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown().first().kind, platform::ui::MessageKind::Error);
        EXPECT_TRUE(messages.shown().first().text.startsWith(QStringLiteral("Template \"rusak.fr3\"")));
        EXPECT_TRUE(messages.shown().first().text.contains(QString::fromLatin1(c.expected)))
            << messages.shown().first().text.toStdString();
    }
}

TEST_F(ReportHostTest, ResultGridPrintsTheRowsOfAClosedCallerAndExportsWhatIsShown)
{
    addRows({{1, QStringLiteral("Hotel A"), 5000, 1},
             {2, QStringLiteral("Hotel B"), 75000, 1},
             {3, QStringLiteral("Hotel C"), 300, 2}});
    writeTemplate(QStringLiteral("kecamatan.fr3"), GroupTemplate);
    // Opens a working window named fcetaklaporan as the caller; the grid still lists its rows
    // after ShowReportGrid has closed it.
    auto *caller = new platform::ui::WorkWindow(QStringLiteral("fcetaklaporan"), platform::ui::WindowKind::Working);
    platform::ui::Frame::show(caller);
    openRows(QStringLiteral("select NOPOK, BNAMA, RPSET, KEC from \"t_cetak\" order by NOPOK"));
    ShowReportGrid(QStringLiteral("kecamatan.fr3"));
    testsupport::processEvents();
    EXPECT_FALSE(platform::ui::Frame::isOpen(QStringLiteral("fcetaklaporan")));
    // The template name is kept in the shell state, and the grid's print button later prints with
    // it.
    EXPECT_EQ(shellState().ReportTemplateName, QStringLiteral("kecamatan.fr3"));

    auto *grid = qobject_cast<Tfreportprintgrid *>(platform::ui::Frame::find(QStringLiteral("freportprintgrid")));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->windowTitle(), QStringLiteral("Data Pendaftaran WP/WR"));
    auto *view = child<platform::ui::DataGrid>(grid, QStringLiteral("cxGrid1DBTableView1"));
    ASSERT_EQ(view->model()->columnCount(), 4);
    QStringList headers;
    // Headers are compared upper-cased, so only the letters of the column names count.
    for (int c = 0; c < 4; ++c)
        headers << view->model()->headerData(c, Qt::Horizontal).toString().toUpper();
    EXPECT_EQ(headers, QStringList({QStringLiteral("NOPOK"), QStringLiteral("BNAMA"), QStringLiteral("RPSET"),
                                    QStringLiteral("KEC")}));
    EXPECT_EQ(child<QLabel>(grid, QStringLiteral("lbljumlahdata"))->text(), QStringLiteral("Jumlah data: 3"));
    // Called with the template name alone, ShowReportGrid leaves cxButton3 hidden; the data-card
    // test passes two flags and finds it shown.
    EXPECT_FALSE(child<QPushButton>(grid, QStringLiteral("cxButton3"))->isVisible());

    QTest::mouseClick(child<QPushButton>(grid, QStringLiteral("btcetak")), Qt::LeftButton);
    ASSERT_EQ(previews.count(), 1);
    EXPECT_EQ(previews.last().page(0).mid(0, 3),
              QStringList({QStringLiteral("Kecamatan 1"), QStringLiteral("Hotel A"), QStringLiteral("5.000")}));

    // The export follows the clerk's sort; a second export replaces the file.
    view->sortByColumn(2, Qt::DescendingOrder);
    QTest::mouseClick(child<QPushButton>(grid, QStringLiteral("cxButton5")), Qt::LeftButton);
    const QString file = QDir::home().filePath(QStringLiteral("Export_reporttemplate.xlsx"));
    auto cells = readXlsxCells(file);
    EXPECT_EQ(cells.value(QStringLiteral("A1")).toUpper(), QStringLiteral("NOPOK"));
    EXPECT_EQ(cells.value(QStringLiteral("B2")), QStringLiteral("Hotel B"));
    EXPECT_EQ(cells.value(QStringLiteral("C2")).toDouble(), 75000);
    EXPECT_EQ(cells.value(QStringLiteral("B4")), QStringLiteral("Hotel C"));

    // Reopening ZQreport with one row updates the open grid's count label, and the next export
    // replaces the file so that only that row is left.
    main->ZQreport->setSql(QStringLiteral("select NOPOK, BNAMA from \"t_cetak\" where NOPOK = 1"));
    main->ZQreport->open();
    EXPECT_EQ(child<QLabel>(grid, QStringLiteral("lbljumlahdata"))->text(), QStringLiteral("Jumlah data: 1"));
    QTest::mouseClick(child<QPushButton>(grid, QStringLiteral("cxButton5")), Qt::LeftButton);
    cells = readXlsxCells(file);
    EXPECT_EQ(cells.value(QStringLiteral("B2")), QStringLiteral("Hotel A"));
    EXPECT_FALSE(cells.contains(QStringLiteral("B3")));
    EXPECT_TRUE(messages.shown().isEmpty());

    // A missing folder gives the error box naming it and the grid stays.
    qputenv("HOME", QFile::encodeName(appPath() + QStringLiteral("tidak/ada")));
    QTest::mouseClick(child<QPushButton>(grid, QStringLiteral("cxButton5")), Qt::LeftButton);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().first().kind, platform::ui::MessageKind::Error);
    EXPECT_EQ(messages.shown().first().text,
              QStringLiteral("Folder %1 tidak ada: %2 tidak dapat disimpan.")
                  .arg(QDir::toNativeSeparators(QDir::homePath()),
                       QDir::toNativeSeparators(QDir::home().filePath(QStringLiteral("Export_reporttemplate.xlsx")))));
    EXPECT_TRUE(platform::ui::Frame::isOpen(QStringLiteral("freportprintgrid")));
}

TEST_F(ReportHostTest, ALongListShowsItsFirstRowsAtOnceAndPrintsAndExportsEveryRow)
{
    addList(120);
    writeTemplate(QStringLiteral("daftar.fr3"), ListTemplate);
    const auto openLongList = [this] {
        main->ZQreport->setSql(QStringLiteral("select NOPOK, BNAMA, RPSET from \"t_cetak\" order by NOPOK"));
        // openStreamed(50) reads the first 50 rows now and the rest later, so the grid can appear
        // before the whole result is in.
        main->ZQreport->openStreamed(50);
        main->ZQvreport->setSql(QStringLiteral("select '2024-03-05' as TGLset from dual"));
        main->ZQvreport->open();
        ShowReportGrid(QStringLiteral("daftar.fr3"));
    };
    openLongList();
    auto *grid = qobject_cast<Tfreportprintgrid *>(platform::ui::Frame::find(QStringLiteral("freportprintgrid")));
    ASSERT_NE(grid, nullptr);
    auto *count = child<QLabel>(grid, QStringLiteral("lbljumlahdata"));
    auto *view = child<platform::ui::DataGrid>(grid, QStringLiteral("cxGrid1DBTableView1"));
    // The first rows, and the clerk told that more are coming.
    EXPECT_EQ(view->rowCountShown(), 50);
    EXPECT_EQ(count->text(), QStringLiteral("Jumlah data: 50 (masih dibaca...)"));

    // The export takes every row, also those not read yet.
    QTest::mouseClick(child<QPushButton>(grid, QStringLiteral("cxButton5")), Qt::LeftButton);
    const auto cells = readXlsxCells(QDir::home().filePath(QStringLiteral("Export_reporttemplate.xlsx")));
    EXPECT_EQ(cells.value(QStringLiteral("B121")), QStringLiteral("WP 120"));
    EXPECT_FALSE(cells.contains(QStringLiteral("B122")));
    EXPECT_EQ(view->rowCountShown(), 120);
    EXPECT_EQ(count->text(), QStringLiteral("Jumlah data: 120"));

    // So does the print.
    openLongList();
    ASSERT_TRUE(main->ZQreport->isLoading());
    QTest::mouseClick(child<QPushButton>(grid, QStringLiteral("btcetak")), Qt::LeftButton);
    ASSERT_EQ(previews.count(), 1);
    const auto &doc = previews.last();
    const QStringList last = doc.page(doc.pageCount() - 1);
    EXPECT_TRUE(last.contains(QStringLiteral("WP 120"))) << last.join(QLatin1Char('\n')).toStdString();
    // The summary total of all 120 rows on the last page shows the print saw every row.
    EXPECT_TRUE(last.contains(QStringLiteral("7.260.000")));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ReportHostTest, LeavingTheGridReturnsToTheDataCardWindowWhenItIsOpen)
{
    openRows();
    auto *cards = new platform::ui::WorkWindow(QStringLiteral("Formcetakkartudata"), platform::ui::WindowKind::Working);
    platform::ui::Frame::show(cards);
    // With these two flags the calling data-card window stays open and cxButton3 is shown.
    ShowReportGrid(QStringLiteral("kartu.fr3"), true, false);
    testsupport::processEvents();
    auto *grid = platform::ui::Frame::find(QStringLiteral("freportprintgrid"));
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(platform::ui::Frame::isOpen(QStringLiteral("Formcetakkartudata")));
    EXPECT_FALSE(child<QPushButton>(grid, QStringLiteral("cxButton3"))->isHidden());

    // cxButton4 closes the grid; because Formcetakkartudata is still open, it becomes the active
    // subwindow again.
    QTest::mouseClick(child<QPushButton>(grid, QStringLiteral("cxButton4")), Qt::LeftButton);
    testsupport::processEvents();
    EXPECT_FALSE(platform::ui::Frame::isOpen(QStringLiteral("freportprintgrid")));
    ASSERT_NE(main->mdiArea()->activeSubWindow(), nullptr);
    EXPECT_EQ(main->mdiArea()->activeSubWindow()->widget(), cards);
}

// The header reaches the print as the caller gave it: a long text whole (on
// the server too), numbers and dates as the template formats them.
TEST_F(ReportHostTest, HeaderValuesPrintWholeWhateverTheirLength)
{
    // 300 characters over three lines, its end unlike its start.
    QString place = QStringLiteral("Ruang Rapat Seksi Penagihan\nGedung Badan Pendapatan Daerah Lantai 2\n");
    // Builds exactly 300 characters. The loop runs past 292, left(292) trims it and " (AKHIR)"
    // adds 8, so the end differs from the start and any cut would show.
    while (place.size() < 292)
        place += QStringLiteral("Jalan Merdeka ");
    place = place.left(292) + QStringLiteral(" (AKHIR)");
    ASSERT_EQ(place.size(), 300);
    writeTemplate(QStringLiteral("kop.fr3"), R"(<Report><ReportTitle height="60">
        <Text x="0" y="0" w="190" h="30">[frxDBvDataset."tempat"]</Text>
        <Text x="0" y="30" w="90" h="6">Rp [frxDBvDataset."pokok"|#,##0]</Text>
        <Text x="0" y="36" w="90" h="6">Rp [frxDBvDataset."denda"|#,##0.00]</Text>
        <Text x="0" y="42" w="90" h="6">Tanggal [frxDBvDataset."tanggal"|date:d MMMM yyyy]</Text>
        <Text x="0" y="48" w="90" h="6">Nomor [frxDBvDataset."nomor"|0000000]</Text>
        <Text x="0" y="54" w="90" h="6">[frxDBvDataset."kosong"]</Text>
        </ReportTitle></Report>)");
    // The values are of several types: an integer amount, a decimal given as text, a QDate, an int
    // and an empty QString, each formatted by its field's pattern in the template.
    HeaderRow({QStringLiteral("tempat"), QStringLiteral("pokok"), QStringLiteral("denda"), QStringLiteral("tanggal"),
               QStringLiteral("nomor"), QStringLiteral("kosong")},
              {place, 2500000, QStringLiteral("1500000.75"), QDate(2024, 3, 5), 42, QString()})
        .applyTo(*main->ZQvreport);
    main->ZQvreport->open();
    // The header query hands back the long text unchanged before any printing.
    EXPECT_EQ(main->ZQvreport->asString(QStringLiteral("tempat")), place);

    PrintTemplate(QStringLiteral("kop.fr3"));

    ASSERT_EQ(previews.count(), 1);
    // The empty kosong field yields no text, so only five texts appear; 1500000.75 prints with a
    // comma before its decimals under #,##0.00.
    EXPECT_EQ(previews.last().page(0),
              QStringList({place, QStringLiteral("Rp 2.500.000"), QStringLiteral("Rp 1.500.000,75"),
                           QStringLiteral("Tanggal 5 Maret 2024"), QStringLiteral("Nomor 0000042")}));
}

} // namespace
