#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "app/UformUtama.h"
#include "app/WindowRegistry.h"
#include "platform/report/Engine.h"
#include "platform/report/Preview.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WorkWindow.h"
#include "services/ShellServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace platform::ui;
using platform::report::Preview;

namespace {

using WindowsFitTest = testsupport::MainWindowTest;

// True when the button can be seen and pressed without scrolling: inside every
// scroll area's visible part and inside the window.
bool reachable(QAbstractButton *button, QWidget *window)
{
    const QRect own(QPoint(0, 0), button->size());
    for (QWidget *w = button->parentWidget(); w && w != window->parentWidget(); w = w->parentWidget()) {
        QWidget *clip = w;
        if (auto *scroll = qobject_cast<QScrollArea *>(w))
            clip = scroll->viewport();
        const QRect shown(button->mapTo(clip, QPoint(0, 0)), button->size());
        if (!QRect(QPoint(0, 0), clip->size()).contains(shown))
            return false;
    }
    return !own.isEmpty();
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
    for (QAbstractButton *button : w->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(w) || qobject_cast<QPushButton *>(button) == nullptr)
            continue;
        EXPECT_TRUE(reachable(button, w)) << button->objectName().toStdString() << " " << button->text().toStdString();
    }
}

// Runs `check` on the modal dialog that the next step opens, then closes it.
void whenModalOpens(const std::function<void(QWidget *)> &check)
{
    QTimer::singleShot(0, [check] {
        QWidget *dialog = QApplication::activeModalWidget();
        EXPECT_NE(dialog, nullptr) << "no dialog opened";
        if (!dialog)
            return;
        check(dialog);
        if (auto *d = qobject_cast<QDialog *>(dialog))
            d->reject();
    });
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
        }
        for (QAbstractButton *button : w->findChildren<QAbstractButton *>()) {
            if (!button->isVisibleTo(w) || qobject_cast<QPushButton *>(button) == nullptr)
                continue;
            EXPECT_TRUE(reachable(button, w))
                << button->objectName().toStdString() << " " << button->text().toStdString();
        }
        CloseOtherForms(QString());
        testsupport::processEvents();
    }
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
