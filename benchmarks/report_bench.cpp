// Times a 10,000-row list: preparing the pages and painting the first one (what
// the preview needs before it opens), and writing the whole PDF.
#include "platform/report/Engine.h"
#include "platform/report/Paint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using namespace platform::report;

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rowCount = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;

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

    TableDataset rows({QStringLiteral("NOPOK"), QStringLiteral("BNAMA"), QStringLiteral("RPSET")});
    for (int i = 1; i <= rowCount; ++i)
        rows.appendRow({i, QStringLiteral("Wajib Pajak %1").arg(i), i * 1250.0});
    DataContext data;
    data.add(QStringLiteral("frxDBDataset1"), &rows);

    QElapsedTimer timer;
    timer.start();
    const Document doc = render(parseTemplate(xml, QStringLiteral("bench.fr3"), QString()), data);
    const qint64 prepared = timer.elapsed();
    const QImage first = pageImage(doc, 0, 96);
    const qint64 firstPage = timer.elapsed();

    QTemporaryDir dir;
    timer.restart();
    writePdf(doc, dir.filePath(QStringLiteral("bench.pdf")));
    const qint64 pdf = timer.elapsed();

    std::printf("rows: %d, pages: %d\n", rowCount, doc.pageCount());
    std::printf("pages prepared:        %lld ms\n", static_cast<long long>(prepared));
    std::printf("first preview page:    %lld ms\n", static_cast<long long>(firstPage));
    std::printf("whole PDF:             %lld ms\n", static_cast<long long>(pdf));
    return first.isNull() ? 1 : 0;
}
