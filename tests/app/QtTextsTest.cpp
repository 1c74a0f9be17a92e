/*
 * Checks that texts Qt draws itself read in Indonesian. The first test builds the standard context
 * menus of a line edit and a plain text edit, plus the system menu of the working window's MDI
 * frame. It compares their normalised captions with expected lists and requires that no mnemonic
 * letter repeats within a menu. The second test renders a one-row report and shows the real
 * preview. Nested whenModalOpens handlers inspect the save dialog's sidebar places and the print
 * dialog's title, buttons and labels, reached by clicking the preview's buttons.
 */
#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "platform/report/Engine.h"
#include "platform/report/Preview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <functional>
#include <memory>

using platform::report::Preview;

namespace {

using testsupport::whenModalOpens;

// What Qt draws itself (a field's context menu, a working window's system
// menu, the file and print dialogs) reads in Indonesian.
using QtTextsTest = testsupport::MainWindowTest;

// The actions of a menu as the clerk reads them, without the separators, the
// mnemonic marks and the shortcut written after a tab.
QStringList shown(const QList<QAction *> &actions)
{
    // Each caption keeps only the part before a tab and drops every '&': "&Urungkan\tCtrl+Z"
    // becomes "Urungkan".
    QStringList texts;
    for (const QAction *a : actions)
        if (!a->isSeparator())
            texts << a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    return texts;
}

// The letters underlined in a menu, one per action that has one.
QStringList mnemonics(const QList<QAction *> &actions)
{
    QStringList letters;
    // Takes the letter after the first '&', lower-cased, so "&Urungkan" gives "u"; actions without
    // '&' add nothing.
    for (const QAction *a : actions)
        if (const qsizetype at = a->text().indexOf(QLatin1Char('&')); at >= 0)
            letters << a->text().mid(at + 1, 1).toLower();
    return letters;
}

// The texts of a dialog's buttons, in alphabetical order.
QStringList buttonTexts(QWidget *dialog)
{
    QStringList texts;
    // Takes the first button box found under the dialog.
    for (QAbstractButton *b : dialog->findChild<QDialogButtonBox *>()->buttons())
        texts << b->text();
    // Sorting makes the comparison independent of the order in which the platform lays out the
    // buttons.
    texts.sort();
    return texts;
}

TEST_F(QtTextsTest, TheMenusOfTheFieldsAndOfAWorkingWindowReadInIndonesian)
{
    connectBoth();
    testsupport::grantEveryRight();
    QWidget *w = testsupport::openFromMenu("pdp1_EntryPendaftaranWPPribadi", "fpendaftaran");
    ASSERT_NE(w, nullptr);

    const QStringList editing{QStringLiteral("Urungkan"),   QStringLiteral("Ulangi"), QStringLiteral("Potong"),
                              QStringLiteral("Salin"),      QStringLiteral("Tempel"), QStringLiteral("Hapus"),
                              QStringLiteral("Pilih Semua")};
    // The name (one line) and the address (several lines).
    const std::unique_ptr<QMenu> field(
        testsupport::child<QLineEdit>(w, QStringLiteral("enama"))->createStandardContextMenu());
    const std::unique_ptr<QMenu> address(
        testsupport::child<QPlainTextEdit>(w, QStringLiteral("ealamat"))->createStandardContextMenu());
    // The working window's own menu, maximised in the main window.
    auto *frame = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isMaximized());
    // The action lists are taken from menus that the unique_ptrs keep alive until the test ends.
    const struct {
        const char *menu;
        QList<QAction *> actions;
        QStringList texts;
    } menus[] = {
        {"a text field", field->actions(), editing},
        {"an address field", address->actions(), editing},
        {"the window's system menu",
         frame->systemMenu()->actions(),
         {QStringLiteral("Pulihkan"), QStringLiteral("Pindahkan"), QStringLiteral("Ubah Ukuran"),
          QStringLiteral("Perkecil"), QStringLiteral("Perbesar"), QStringLiteral("Selalu di Atas"),
          QStringLiteral("Tutup")}},
    };
    for (const auto &m : menus) {
        SCOPED_TRACE(m.menu);
        EXPECT_EQ(shown(m.actions), m.texts);
        const QStringList letters = mnemonics(m.actions);
        // The set removes repeats, so any duplicate makes it smaller: two entries both underlining
        // "p" in a seven-entry menu give 6 against 7.
        EXPECT_EQ(QSet<QString>(letters.begin(), letters.end()).size(), letters.size())
            << "one letter underlined twice: " << letters.join(QLatin1Char(' ')).toStdString();
    }
    // The shortcuts stay beside the texts.
    EXPECT_EQ(field->actions().constFirst()->text(), QStringLiteral("&Urungkan\tCtrl+Z"));
}

TEST_F(QtTextsTest, TheSaveAndPrintDialogsOfThePreviewReadInIndonesian)
{
    using namespace platform::report;
    // A single master band with one text bound to the dataset's BNAMA field; the one row fills it.
    const auto layout = parseTemplate(R"(<Report><MasterData height="250">
        <Text x="0" y="0" w="100" h="6">[frxDBDataset1."BNAMA"]</Text></MasterData></Report>)",
                                      QStringLiteral("surat.fr3"), QString());
    TableDataset rows({QStringLiteral("BNAMA")}, {{QStringLiteral("Hotel Mawar")}});
    DataContext data;
    data.add(QStringLiteral("frxDBDataset1"), &rows);
    const Document doc = render(layout, data);

    // An empty interceptor lets Preview::show open the real preview; the previous interceptor is
    // restored after show.
    const Preview::Interceptor capture = Preview::setInterceptor({});
    bool saveSeen = false, printSeen = false;
    // The outer handler runs when the preview opens. Each inner handler is registered just before
    // the click that opens its modal dialog.
    whenModalOpens([&](QWidget *preview) {
        whenModalOpens([&](QWidget *dialog) {
            saveSeen = true;
            // The places beside the folders: the computer, by its Indonesian name.
            QStringList places;
            // Collects every row of each list view named "sidebar"; the messages print the whole
            // list when the check fails.
            for (QListView *list : dialog->findChildren<QListView *>(QStringLiteral("sidebar")))
                for (int row = 0; row < list->model()->rowCount(); ++row)
                    places << list->model()->index(row, 0).data().toString();
            EXPECT_TRUE(places.contains(QStringLiteral("Komputer"))) << places.join(QLatin1Char('|')).toStdString();
            EXPECT_FALSE(places.contains(QStringLiteral("Computer")));
        });
        QTest::mouseClick(testsupport::child<QPushButton>(preview, QStringLiteral("btpdf")), Qt::LeftButton);

        whenModalOpens([&](QWidget *dialog) {
            printSeen = true;
            // The print button must open Qt's own QPrintDialog, not another dialog type.
            EXPECT_NE(qobject_cast<QPrintDialog *>(dialog), nullptr);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Cetak"));
            EXPECT_EQ(buttonTexts(dialog),
                      (QStringList{QStringLiteral("&Cetak"), QStringLiteral("&Pilihan >>"), QStringLiteral("Batal")}));
            QStringList labels;
            // Only labels that would be shown and carry text are compared, so hidden or empty
            // labels cannot match.
            for (QLabel *label : dialog->findChildren<QLabel *>())
                if (label->isVisibleTo(dialog) && !label->text().isEmpty())
                    labels << label->text();
            for (const char *label : {"&Nama:", "Lokasi:", "Jenis:"})
                EXPECT_TRUE(labels.contains(QString::fromUtf8(label)))
                    << label << " among " << labels.join(QLatin1Char('|')).toStdString();
        });
        QTest::mouseClick(testsupport::child<QPushButton>(preview, QStringLiteral("btprint")), Qt::LeftButton);
    });
    Preview::show(doc);
    Preview::setInterceptor(capture);
    // Both flags prove that the nested handlers actually ran; without them, a dialog that never
    // opened would pass silently.
    EXPECT_TRUE(saveSeen);
    EXPECT_TRUE(printSeen);
}

} // namespace
