/*
 * Checks that boxes shown through Messages stand in the middle of the main window's working area,
 * and that opening a box's details keeps it on the screen. The test clears the responder so a real
 * QMessageBox runs modally. A zero-delay timer armed before each box fires inside the box's own
 * event loop. It finds the active modal widget, checks its place and optionally clicks the details
 * button. It then ends the box with done(No), and the saved responder is put back at the end.
 */
#include "support/Fixtures.h"

#include "app/UformUtama.h"
#include "platform/ui/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <functional>

using platform::ui::Messages;

namespace {

// The boxes stand in the middle of the main window's working area, also a box
// that sizes itself again when shown; opening its details keeps it on the screen.
using MessageBoxPlacementTest = testsupport::MainWindowTest;

// The box's middle is the working area's, give or take a window frame's edge.
void expectInTheMiddle(const QWidget *box, const QRect &working)
{
    // Allows 4 pixels on each axis; a box centred at (683,400) on a working centre of (683,397) is
    // off by (0,3) and passes.
    const QPoint off = box->geometry().center() - working.center();
    EXPECT_TRUE(qAbs(off.x()) <= 4 && qAbs(off.y()) <= 4) << "off the middle by " << off.x() << "," << off.y();
    // frameGeometry includes the window decoration, so the whole framed box must lie in the
    // working area, not just its client part.
    EXPECT_TRUE(working.contains(box->frameGeometry()));
}

TEST_F(MessageBoxPlacementTest, EveryBoxStandsInTheMiddleOfTheMainWindowAndOpenedDetailsStayOnTheScreen)
{
    // An office screen of 1366 x 768, the main window filling it.
    main->showNormal();
    // showNormal comes first so the explicit 1366 x 768 geometry applies to a normal window rather
    // than a maximised one.
    main->setGeometry(0, 0, 1366, 768);
    testsupport::processEvents();
    // The central widget's rectangle in global coordinates, which is the area below the menu bar.
    const QRect working(main->centralWidget()->mapToGlobal(QPoint(0, 0)), main->centralWidget()->size());
    // The union guarantees that the screen rectangle always contains the working area, even when
    // the reported available geometry is smaller.
    const QRect screen = main->screen()->availableGeometry().united(working);

    QStringList driverLines;
    for (int line = 1; line <= 40; ++line)
        driverLines << QStringLiteral("baris %1 dari teks pengandar database yang panjang").arg(line);
    // Forty driver lines as detailed text make the box offer its details button; both detail cases
    // reuse this lambda.
    const auto lockedFile = [&] {
        Messages::error(QStringLiteral("Berkas database /data/tavelka.db sedang dikunci oleh workstation lain."),
                        driverLines.join(QLatin1Char('\n')));
    };
    enum Details { None, OpenedWhereItStands, OpenedAfterMovingItDown };
    const struct {
        const char *box;
        std::function<void()> show;
        Details details;
    } boxes[] = {
        {"a question", [] { Messages::ask(QStringLiteral("Hapus data ini?")); }, None},
        {"an error", [] { Messages::error(QStringLiteral("Data tidak dapat disimpan.")); }, None},
        {"an error with the driver's text", lockedFile, OpenedWhereItStands},
        {"an error moved to the screen's foot before its details open", lockedFile, OpenedAfterMovingItDown},
    };
    // An empty responder makes Messages show the real box; the previous one is returned here and
    // restored at the end.
    const Messages::Responder script = Messages::setResponder({});
    for (const auto &b : boxes) {
        SCOPED_TRACE(b.box);
        bool seen = false;
        // Armed before show, so the callback runs inside the box's modal loop. If no box opens,
        // seen stays false and the check after show fails. The ASSERT only leaves the lambda.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr) << "no box opened";
            seen = true;
            testsupport::processEvents();
            expectInTheMiddle(box, working);
            QAbstractButton *details = nullptr;
            // The details button is the ActionRole one; if several match, the last wins.
            for (QAbstractButton *button : box->buttons())
                if (box->buttonRole(button) == QMessageBox::ActionRole)
                    details = button;
            EXPECT_EQ(details != nullptr, b.details != None);
            if (details) {
                EXPECT_EQ(details->text(), QStringLiteral("Tampilkan Rincian..."));
                if (b.details == OpenedAfterMovingItDown) {
                    // Puts the frame's bottom on the screen's bottom: with a screen bottom of 767
                    // and a frame height of 200, y becomes 568 and the frame spans 568 to 767.
                    box->move(box->x(), screen.bottom() + 1 - box->frameGeometry().height());
                    testsupport::processEvents();
                }
                const QSize closed = box->size();
                details->click();
                testsupport::processEvents();
                // A growth of more than 50 pixels tells an opened text area apart from small
                // relayout changes.
                EXPECT_GT(box->height(), closed.height() + 50) << "the details did not open";
                EXPECT_TRUE(box->findChild<QTextEdit *>()->isVisible());
                const QRect frame = box->frameGeometry();
                EXPECT_TRUE(screen.contains(frame)) << "at " << frame.y() << "-" << frame.bottom() << " on a screen of "
                                                    << screen.y() << "-" << screen.bottom();
                // A box opened in place must still be centred, while a moved one must stay
                // anchored at the foot instead of being pushed back up.
                if (b.details == OpenedWhereItStands)
                    expectInTheMiddle(box, working);
                else
                    EXPECT_EQ(frame.bottom(), screen.bottom()) << "it stays at the foot where it was put";
            }
            // Ends the modal loop so that b.show() returns and the next box can run.
            box->done(QMessageBox::No);
        });
        b.show();
        EXPECT_TRUE(seen);
    }
    Messages::setResponder(script);
}

} // namespace
