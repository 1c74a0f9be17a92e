#include "support/DesktopLocale.h"
#include "support/XlsxCells.h"

#include "platform/report/Export.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <clocale>
#include <gtest/gtest.h>

namespace {

// Set for the run of this test program that plays the desktop's program.
constexpr char WorkbookOnDesktop[] = "TAVELKA_WORKBOOK_ON_DESKTOP";

// A grid's rows as the grids hand them to the export: the shown text, and the
// stored number behind it.
void writeGridWorkbook(const QString &path)
{
    QStandardItemModel grid(1, 3);
    grid.setHorizontalHeaderLabels({QStringLiteral("LUAS"), QStringLiteral("TARIF"), QStringLiteral("SELISIH")});
    const double values[] = {12.5, 1234.75, -0.25};
    for (int c = 0; c < 3; ++c) {
        grid.setData(grid.index(0, c), QLocale().toString(values[c]));
        grid.setData(grid.index(0, c), values[c], Qt::UserRole);
    }
    platform::report::writeXlsx(grid, path);
}

// The workbook is written by this test program started anew under an
// Indonesian desktop's environment, so its application object meets the
// desktop's locale as the program's does, whatever locale this run has.
TEST(ProgramTest, AWorkbookWrittenUnderAnIndonesianDesktopKeepsTheDecimalPoint)
{
    if (const QString path = qEnvironmentVariable(WorkbookOnDesktop); !path.isEmpty()) {
        // The desktop's program: numbers of C code with a point, its messages still the desktop's.
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
        EXPECT_STREQ(std::setlocale(LC_MESSAGES, nullptr), testsupport::IndonesianDesktop);
        writeGridWorkbook(path);
        return;
    }
    if (!testsupport::indonesianLocaleInstalled())
        GTEST_SKIP() << "the locale " << testsupport::IndonesianDesktop << " is not installed (scripts/setup.sh)";

    QTemporaryDir dir;
    const QString book = dir.filePath(QStringLiteral("grid.xlsx"));
    QProcessEnvironment env = testsupport::onIndonesianDesktop();
    env.insert(QString::fromLatin1(WorkbookOnDesktop), book);
    QProcess desktop;
    desktop.setProcessEnvironment(env);
    desktop.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=ProgramTest.AWorkbookWrittenUnderAnIndonesianDesktopKeepsTheDecimalPoint")});
    ASSERT_TRUE(desktop.waitForFinished(60000));
    EXPECT_EQ(desktop.exitCode(), 0) << desktop.readAllStandardOutput().toStdString();

    const auto cells = readXlsxCells(book);
    EXPECT_EQ(cells.value(QStringLiteral("A2")), QStringLiteral("12.5"));
    EXPECT_EQ(cells.value(QStringLiteral("B2")), QStringLiteral("1234.75"));
    EXPECT_EQ(cells.value(QStringLiteral("C2")), QStringLiteral("-0.25"));

    // Every workbook has page margins, whole amounts or not.
    QXmlStreamReader sheet(readXlsxPart(book, "xl/worksheets/sheet1.xml"));
    int margins = 0;
    while (!sheet.atEnd())
        if (sheet.readNext() == QXmlStreamReader::StartElement && sheet.name() == QLatin1String("pageMargins"))
            for (const QXmlStreamAttribute &a : sheet.attributes()) {
                bool ok = false;
                a.value().toDouble(&ok);
                EXPECT_TRUE(ok) << a.name().toString().toStdString() << "=\"" << a.value().toString().toStdString()
                                << "\"";
                ++margins;
            }
    EXPECT_EQ(margins, 6);
}

} // namespace
