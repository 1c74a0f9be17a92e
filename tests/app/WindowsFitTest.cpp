#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "app/UformUtama.h"
#include "app/WindowRegistry.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WorkWindow.h"
#include "services/ShellServices.h"

#include <QAbstractButton>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollArea>

using namespace platform::ui;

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

TEST_F(WindowsFitTest, EveryWindowShowsItsButtonsOnAnOfficeScreen)
{
    connectBoth();
    testsupport::grantEveryRight();
    // An office screen of 1366 x 768 with the main window maximised.
    main->showNormal();
    main->setGeometry(0, 0, 1366, 768);
    testsupport::processEvents();
    const QSize area = main->mdiArea()->viewport()->size();
    for (const QString &cls : WindowRegistry::windowClasses()) {
        SCOPED_TRACE(cls.toStdString());
        WorkWindow *w = main->openWindow(cls);
        ASSERT_NE(w, nullptr);
        testsupport::processEvents();
        if (w->isWindow()) {
            EXPECT_LE(w->frameGeometry().width(), 1366);
            EXPECT_LE(w->frameGeometry().height(), 768);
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

} // namespace
