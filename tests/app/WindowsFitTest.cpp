#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "app/MenuTable.h"
#include "app/UformUtama.h"
#include "app/WindowRegistry.h"
#include "platform/report/Engine.h"
#include "platform/report/Preview.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WorkWindow.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace platform::ui;
using platform::report::Preview;

namespace {

using testsupport::whenModalOpens;

using WindowsFitTest = testsupport::MainWindowTest;

// True when the button can be seen and pressed without scrolling or moving a
// window: inside every widget that holds it (so inside each scroll area's
// visible part, the main window's working area and its own window) and inside
// `visible`, the part of the screen that the windows may take.
bool reachable(QAbstractButton *button, const QRect &visible)
{
    const QRect shown(button->mapToGlobal(QPoint(0, 0)), button->size());
    if (shown.isEmpty() || !visible.contains(shown))
        return false;
    for (QWidget *w = button->parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (!QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).contains(shown))
            return false;
    return true;
}

// Every push button the window shows lies in view.
void expectButtonsInView(QWidget *w, const QRect &visible)
{
    for (QPushButton *button : w->findChildren<QPushButton *>()) {
        if (button->isVisibleTo(w)) {
            EXPECT_TRUE(reachable(button, visible))
                << w->objectName().toStdString() << ": " << button->objectName().toStdString() << " \""
                << button->text().toStdString() << "\"";
        }
    }
}

// An office screen of 1366 x 768 with the main window filling it: its working
// area below the menu bar, on the screen.
QRect officeScreen(QMainWindow *main)
{
    main->showNormal();
    main->setGeometry(0, 0, 1366, 768);
    testsupport::processEvents();
    QWidget *central = main->centralWidget();
    return QRect(central->mapToGlobal(QPoint(0, 0)), central->size());
}

// A window of its own stands inside the main window's working area (so not
// over its menu bar), in its middle, with every push button in view.
void expectPlacedOnTheMainWindow(QWidget *w, const QRect &working)
{
    const QRect frame = w->frameGeometry();
    EXPECT_LE(frame.width(), 1366);
    EXPECT_LE(frame.height(), 768);
    EXPECT_TRUE(working.contains(frame)) << "at " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                         << frame.height() << " outside the working area " << working.y() << "-"
                                         << working.bottom();
    const QPoint off = w->geometry().center() - working.center();
    EXPECT_LE(qAbs(off.x()), 30) << "not in the middle";
    EXPECT_LE(qAbs(off.y()), 30) << "not in the middle";
    expectButtonsInView(w, working);
}

// A window opened inside the main window fills its working area and no more,
// with every push button in view.
void expectFittingTheWorkingArea(WorkWindow *w, const QRect &working)
{
    QMdiArea *area = Frame::mdiArea();
    const QRect shown(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
    EXPECT_TRUE(QRect(QPoint(0, 0), area->viewport()->size()).contains(shown))
        << w->objectName().toStdString() << " needs " << shown.width() << "x" << shown.height() << " where "
        << area->viewport()->width() << "x" << area->viewport()->height() << " are shown";
    expectButtonsInView(w, working);
}

TEST_F(WindowsFitTest, EveryWindowShowsItsButtonsOnAnOfficeScreen)
{
    connectBoth();
    testsupport::grantEveryRight();
    const QRect working = officeScreen(main);
    const QSize area = main->mdiArea()->viewport()->size();
    for (const QString &cls : WindowRegistry::windowClasses()) {
        SCOPED_TRACE(cls.toStdString());
        WorkWindow *w = main->openWindow(cls);
        ASSERT_NE(w, nullptr);
        testsupport::processEvents();
        if (w->isWindow()) {
            expectPlacedOnTheMainWindow(w, working);
        } else {
            EXPECT_LE(w->minimumSizeHint().height(), area.height())
                << "the window needs more height than the screen has";
            EXPECT_LE(w->minimumSizeHint().width(), area.width());
            expectFittingTheWorkingArea(w, working);
        }
        CloseOtherForms(QString());
        testsupport::processEvents();
    }
}

// Every entry of the menu, in menu order, that a clerk sees: the action and
// its captions from the menu bar down, joined by ">".
void forEachShownEntry(const QList<QAction *> &actions, const QString &path,
                       const std::function<void(QAction *, const QString &)> &visit)
{
    for (QAction *a : actions) {
        if (!a->isVisible())
            continue;
        const QString captions = path.isEmpty() ? a->text() : path + QLatin1Char('>') + a->text();
        if (a->menu())
            forEachShownEntry(a->menu()->actions(), captions, visit);
        else
            visit(a, captions);
    }
}

// Checks each dialog that runs modally while the watch is on (before the step
// that opens it returns), then closes it; records its Name.
class ModalWatch {
public:
    ModalWatch(const QRect &working, QStringList &seen)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [working, &seen] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible())
                return;
            seen << dialog->objectName();
            expectPlacedOnTheMainWindow(dialog, working);
            if (auto *d = qobject_cast<QDialog *>(dialog))
                d->reject();
            else
                dialog->close();
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

TEST_F(WindowsFitTest, EveryMenuEntryOpensItsWindowWithItsButtonsInView)
{
    connectBoth();
    testsupport::grantEveryRight();
    // What the login window's F12 and a login enable besides the rights.
    for (const char *name : {"Mpengaturan", "btnEditpassword"})
        main->menuEntry(QString::fromLatin1(name))->setEnabled(true);
    const QRect working = officeScreen(main);
    const QString clerk = shellState().OperatorName;
    int opened = 0;
    forEachShownEntry(main->menuBar()->actions(), QString(), [&](QAction *entry, const QString &captions) {
        const MenuTable::Row *row = MenuTable::find(entry->objectName());
        ASSERT_NE(row, nullptr) << captions.toStdString();
        // Left out on purpose: the entries that do nothing when chosen (the
        // README lists them), and "Logout" and "Keluar", which end the session
        // and the program and open no window.
        if (!row->acts())
            return;
        SCOPED_TRACE(captions.toStdString());
        // An entry of one administrator is chosen by that administrator.
        shellState().OperatorName = row->operatorName.isEmpty() ? clerk : row->operatorName;
        QStringList seen;
        {
            const ModalWatch watch(working, seen);
            testsupport::chooseEntry(entry);
        }
        testsupport::processEvents();
        for (WorkWindow *w : Frame::openWindows()) {
            seen << w->objectName();
            if (w->isWindow())
                expectPlacedOnTheMainWindow(w, working);
            else
                expectFittingTheWorkingArea(w, working);
        }
        EXPECT_FALSE(seen.isEmpty()) << "the entry opened nothing";
        opened += int(!seen.isEmpty());
        CloseOtherForms(main->objectName());
        testsupport::processEvents();
        EXPECT_TRUE(main->isEnabled());
    });
    shellState().OperatorName = clerk;
    int acting = 0;
    for (const MenuTable::Row &row : MenuTable::rows())
        acting += int(row.acts() && !row.is(MenuTable::NotShown) && !row.is(MenuTable::NotPlaced));
    EXPECT_EQ(opened, acting) << "every entry that acts opened a window";
}

TEST_F(WindowsFitTest, ThePreviewItsSaveDialogAndTheBoxesStandOnTheMainWindowInIndonesian)
{
    const QRect working = officeScreen(main);
    using namespace platform::report;
    const auto layout = parseTemplate(R"(<Report><MasterData height="250" startNewPage="true">
        <Text x="0" y="0" w="100" h="6">[frxDBDataset1."BNAMA"]</Text></MasterData></Report>)",
                                      QStringLiteral("surat.fr3"), QString());
    TableDataset rows({QStringLiteral("BNAMA")}, {{QStringLiteral("Hotel Mawar")}, {QStringLiteral("Losmen Jaya")}});
    DataContext data;
    data.add(QStringLiteral("frxDBDataset1"), &rows);
    const Document doc = render(layout, data);

    // The real dialogs instead of the test's capture and script.
    const Preview::Interceptor capture = Preview::setInterceptor({});
    const Messages::Responder script = Messages::setResponder({});
    bool previewSeen = false, saveSeen = false, boxSeen = false;
    whenModalOpens([&](QWidget *preview) {
        previewSeen = true;
        EXPECT_EQ(preview->objectName(), QStringLiteral("reportpreview"));
        expectPlacedOnTheMainWindow(preview, working);

        // Its save dialog: Qt's own, with Indonesian labels and buttons.
        whenModalOpens([&](QWidget *shown) {
            saveSeen = true;
            auto *dialog = qobject_cast<QFileDialog *>(shown);
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
            QStringList labels;
            for (QLabel *label : dialog->findChildren<QLabel *>())
                if (label->isVisibleTo(dialog) && !label->text().isEmpty())
                    labels << label->text();
            for (const char *label : {"Lihat di:", "Nama file:", "Jenis file:"})
                EXPECT_TRUE(labels.contains(QString::fromUtf8(label)))
                    << label << " among " << labels.join(QLatin1Char('|')).toStdString();
            QStringList buttons;
            for (QAbstractButton *b : dialog->findChild<QDialogButtonBox *>()->buttons())
                buttons << b->text();
            EXPECT_EQ(buttons.size(), 2);
            EXPECT_TRUE(buttons.contains(QStringLiteral("&Simpan"))) << buttons.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(buttons.contains(QStringLiteral("Batal"))) << buttons.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(dialog->selectedFiles().value(0).endsWith(QStringLiteral("surat.pdf")));
        });
        QTest::mouseClick(testsupport::child<QPushButton>(preview, QStringLiteral("btpdf")), Qt::LeftButton);
    });
    Preview::show(doc);

    whenModalOpens([&](QWidget *box) {
        boxSeen = true;
        EXPECT_NE(qobject_cast<QMessageBox *>(box), nullptr);
        expectPlacedOnTheMainWindow(box, working);
    });
    Messages::warning(QStringLiteral("Data SSPD sudah pernah di inputkan...!!!"));

    Preview::setInterceptor(capture);
    Messages::setResponder(script);
    EXPECT_TRUE(previewSeen);
    EXPECT_TRUE(saveSeen);
    EXPECT_TRUE(boxSeen);
}

} // namespace
