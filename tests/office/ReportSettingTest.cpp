#include "support/Fixtures.h"

#include "app/UformUtama.h"
#include "office/ReportSetting.h"
#include "services/ReportHost.h"
#include "services/ShellState.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using testsupport::child;

namespace {

// A letter per row: its title, the taxpayer's name and the amount in words.
const char *const LetterTemplate = R"(<Report>
  <Page paper="A4"/>
  <MasterData height="40" startNewPage="true">
    <Text x="0" y="0" w="180" h="8" style="bold">SURAT TAGIHAN</Text>
    <Text x="0" y="10" w="180" h="6">[frxDBDataset1."BNAMA"]</Text>
    <Text x="0" y="20" w="180" h="12">Terbilang: [frxDBvDataset2."terbilang"]</Text>
  </MasterData>
</Report>
)";

// "Setting Report": the editor of the template the last print loaded, with a
// preview filled from the report datasets that print left.
class ReportSettingTest : public testsupport::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        QFile f(shellState().DataPath + QStringLiteral("template/tagihan.fr3"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(LetterTemplate);
    }
    // What a window leaves in the report datasets when it prints the letter of one taxpayer.
    void printLetter()
    {
        main->ZQreport->setSql(QStringLiteral("select 12 as NOPOK, 'Hotel Mawar' as BNAMA from dual"));
        main->ZQreport->open();
        main->ZQvreport2->setSql(QStringLiteral("select 'nol' as \"terbilang\" from dual"));
        main->ZQvreport2->open();
        PrintTemplate(QStringLiteral("tagihan.fr3"));
    }
};

TEST_F(ReportSettingTest, EditsTheLoadedTemplateWithAPreviewAndSavesIt)
{
    printLetter();
    const QString path = shellState().DataPath + QStringLiteral("template/tagihan.fr3");
    ASSERT_EQ(LoadedTemplatePath(), path);

    TReportSetting editor(LoadedTemplatePath());
    ASSERT_TRUE(editor.document().has_value());
    EXPECT_EQ(editor.document()->texts(0).value(1), QStringLiteral("Hotel Mawar"));

    auto *text = child<QPlainTextEdit>(&editor, QStringLiteral("edtemplate"));
    text->setPlainText(text->toPlainText().replace(QStringLiteral("SURAT TAGIHAN"), QStringLiteral("SURAT TEGURAN")));
    editor.refreshPreview();
    ASSERT_TRUE(editor.document().has_value());
    EXPECT_EQ(editor.document()->texts(0).value(0), QStringLiteral("SURAT TEGURAN"));
    EXPECT_EQ(child<QLabel>(&editor, QStringLiteral("lblstatus"))->text(), QStringLiteral("1 halaman"));

    QTest::mouseClick(child<QPushButton>(&editor, QStringLiteral("btsimpan")), Qt::LeftButton);
    PrintTemplate(QStringLiteral("tagihan.fr3"));
    EXPECT_EQ(previews.last().page(0).value(0), QStringLiteral("SURAT TEGURAN"));

    // A broken text is reported in the editor, not printed.
    text->setPlainText(
        QStringLiteral("<Report><Summary height=\"5\"><Text>[frxDBDataset1.\"X\"]</Text></Summary></Report>"));
    editor.refreshPreview();
    EXPECT_FALSE(editor.document().has_value());
    EXPECT_TRUE(
        child<QLabel>(&editor, QStringLiteral("lblstatus"))->text().contains(QStringLiteral("field \"X\" tidak ada")));
}

} // namespace
