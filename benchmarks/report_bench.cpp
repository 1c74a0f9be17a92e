// Times two long lists without a database: preparing the pages and painting
// the first one (what the preview needs before it opens), and writing the
// whole PDF.
//   - a 10,000-row list of four columns (the argument changes the rows);
//   - the yearly turnover list as shipped ("omset.fr3": sixteen bordered
//     cells a line, landscape) for 20,000 taxpayers (the second argument).
#include "platform/report/Engine.h"
#include "platform/report/Paint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using namespace platform::report;

namespace {

// Prepares, shows the first page and writes the PDF, printing the times.
bool timeList(const char *what, const std::shared_ptr<const Template> &layout, const DataContext &data)
{
    // One timer measures cumulatively, so firstPage includes the preparing time. The restart then
    // gives the PDF its own time.
    QElapsedTimer timer;
    timer.start();
    const Document doc = render(layout, data);
    const qint64 prepared = timer.elapsed();
    // Page 0 is painted at 96 dots per inch, as the preview shows it first; a null image makes the
    // result false.
    const QImage first = pageImage(doc, 0, 96);
    const qint64 firstPage = timer.elapsed();

    // The PDF goes into a temporary folder, which is removed with dir when the function returns.
    QTemporaryDir dir;
    timer.restart();
    writePdf(doc, dir.filePath(QStringLiteral("bench.pdf")));
    const qint64 pdf = timer.elapsed();

    std::printf("%s: %d pages\n", what, doc.pageCount());
    std::printf("  pages prepared:        %lld ms\n", static_cast<long long>(prepared));
    std::printf("  first preview page:    %lld ms\n", static_cast<long long>(firstPage));
    // qMax keeps an empty document from dividing by zero: with 0 pages the total is divided by 1.
    std::printf("  whole PDF:             %lld ms (%.2f ms a page)\n", static_cast<long long>(pdf),
                double(pdf) / qMax(1, doc.pageCount()));
    return !first.isNull();
}

bool receiptsList(int rowCount)
{
    // The four columns' widths, 15, 25, 90 and 60, add up to the 190 of the page header and
    // footer.
    const QByteArray xml = R"(<Report>
      <Page paper="A4" left="10" top="10" right="10" bottom="10"/>
      <PageHeader height="10"><Text x="0" y="0" w="190" h="6">DAFTAR PENERIMAAN</Text></PageHeader>
      <ColumnHeader height="6"><Text x="0" y="0" w="15" h="5">NO</Text><Text x="15" y="0" w="25" h="5">NPWPD</Text>
        <Text x="40" y="0" w="90" h="5">NAMA</Text><Text x="130" y="0" w="60" h="5" align="right">JUMLAH</Text></ColumnHeader>
      <MasterData height="5">
        <Text x="0" y="0" w="15" h="5">[Line]</Text><Text x="15" y="0" w="25" h="5">[frxDBDataset1."NOPOK"|0000000]</Text>
        <Text x="40" y="0" w="90" h="5">[frxDBDataset1."BNAMA"]</Text>
        <Text x="130" y="0" w="60" h="5" align="right">[frxDBDataset1."RPSET"|#,##0]</Text>
      </MasterData>
      <Summary height="6"><Text x="130" y="0" w="60" h="5" align="right">[SUM(frxDBDataset1."RPSET")|#,##0]</Text></Summary>
      <PageFooter height="6"><Text x="0" y="0" w="190" h="5" align="right">Halaman [Page] dari [TotalPages]</Text></PageFooter>
    </Report>)";

    // Row i holds i, a name carrying i, and i times 1250 as the amount: row 3 is 3, "Wajib Pajak
    // 3", 3750.0.
    TableDataset rows({QStringLiteral("NOPOK"), QStringLiteral("BNAMA"), QStringLiteral("RPSET")});
    for (int i = 1; i <= rowCount; ++i)
        rows.appendRow({i, QStringLiteral("Wajib Pajak %1").arg(i), i * 1250.0});
    DataContext data;
    // The dataset is added under the name the template's fields use. data keeps only the address
    // of rows, which lives until timeList returns.
    data.add(QStringLiteral("frxDBDataset1"), &rows);
    return timeList("receipts list", parseTemplate(xml, QStringLiteral("bench.fr3"), QString()), data);
}

bool turnoverList(int taxpayers)
{
    // The twelve month column names in calendar order, spelled as the dataset's columns. They sit
    // between BAL and NPWPD.
    const QStringList months = {QStringLiteral("januari"), QStringLiteral("febuari"),  QStringLiteral("maret"),
                                QStringLiteral("april"),   QStringLiteral("mei"),      QStringLiteral("juni"),
                                QStringLiteral("juli"),    QStringLiteral("agustus"),  QStringLiteral("september"),
                                QStringLiteral("oktober"), QStringLiteral("november"), QStringLiteral("desember")};
    // NPWPD as the report host makes it from PR, GOL, NOPOK, BKEC and BKEL.
    TableDataset rows(QStringList{QStringLiteral("GOL"), QStringLiteral("NOPOK"), QStringLiteral("BKEC"),
                                  QStringLiteral("BKEL"), QStringLiteral("BNAMA"), QStringLiteral("BAL")} +
                      months + QStringList{QStringLiteral("NPWPD")});
    // GOL is always 3. BKEC cycles through 1 to 9 and BKEL through 1 to 13 as i grows.
    for (int i = 1; i <= taxpayers; ++i) {
        // Amounts as the server gives a NUMERIC: decimal text.
        QVector<QVariant> row = {3,
                                 i,
                                 1 + i % 9,
                                 1 + i % 13,
                                 QStringLiteral("RUMAH MAKAN SEDERHANA %1").arg(i),
                                 QStringLiteral("JL. MERDEKA NO. %1 RT 0%2").arg(i % 300).arg(i % 9)};
        // Each month's amount is 4,000,000 plus a remainder below 90,000,000, spread by i and m,
        // written as text with ".00". For example, i 1 and m 0 give 4007919.00.
        for (int m = 0; m < 12; ++m)
            row << QVariant(QString::number(qint64(4000000) + (i * 7919LL + m * 104729LL) % 90000000) +
                            QStringLiteral(".00"));
        // NPWPD is built from the same numbers: i 5 gives P.3.0000005.6.6.
        row << QStringLiteral("P.3.%1.%2.%3").arg(i, 7, 10, QLatin1Char('0')).arg(1 + i % 9).arg(1 + i % 13);
        rows.appendRow(row);
    }
    // A single header row, read by the template under the second dataset name.
    TableDataset header(QStringList{QStringLiteral("JUDUL"), QStringLiteral("tahun"), QStringLiteral("bulan"),
                                    QStringLiteral("CARA1"), QStringLiteral("TGLSPT"), QStringLiteral("petugas"),
                                    QStringLiteral("nip")});
    header.appendRow({QStringLiteral("PAJAK RESTORAN"), QStringLiteral("2025"), QString(), QStringLiteral("S"),
                      QString(), QStringLiteral("PETUGAS"), QStringLiteral("19700101 199001 1 001")});
    DataContext data;
    data.add(QStringLiteral("frxDBDataset1"), &rows);
    data.add(QStringLiteral("frxDBvDataset"), &header);
    // This template is loaded from the templates folder the build names, unlike the inline
    // receipts list.
    return timeList("yearly turnover list", loadTemplate(QStringLiteral(TAVELKA_TEMPLATES "/omset.fr3")), data);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Arguments are read with toInt, so text that is not a number gives 0. A count of 0 or less
    // skips that list and counts as passed.
    const int rowCount = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    const int taxpayers = argc > 2 ? QByteArray(argv[2]).toInt() : 20000;
    const bool receipts = rowCount <= 0 || receiptsList(rowCount);
    const bool turnover = taxpayers <= 0 || turnoverList(taxpayers);
    // Exit 1 when either list's first page came out as a null image.
    return receipts && turnover ? 0 : 1;
}
