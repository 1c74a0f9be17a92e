#include "Frame.h"

#include "WorkWindow.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>

namespace platform::ui {

namespace {
QPointer<QMainWindow> &mainWin()
{
    static QPointer<QMainWindow> w;
    return w;
}
QPointer<QMdiArea> &area()
{
    static QPointer<QMdiArea> a;
    return a;
}
QList<WorkWindow *> &registry()
{
    static QList<WorkWindow *> windows;
    return windows;
}
} // namespace

void Frame::setMainWindow(QMainWindow *main, QMdiArea *mdi)
{
    mainWin() = main;
    area() = mdi;
}

QMainWindow *Frame::mainWindow() { return mainWin(); }
QMdiArea *Frame::mdiArea() { return area(); }

void Frame::registerWindow(WorkWindow *window)
{
    if (!registry().contains(window))
        registry().append(window);
}

void Frame::unregisterWindow(WorkWindow *window) { registry().removeAll(window); }

void Frame::show(WorkWindow *window)
{
    if (window->kind() == WindowKind::Working && area()) {
        QMdiSubWindow *sub = area()->addSubWindow(window);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setObjectName(window->objectName() + QStringLiteral("_frame"));
        sub->setWindowTitle(window->windowTitle());
        sub->showMaximized();
        window->show();
    } else {
        // A window of its own stands in the middle of the main window unless it placed itself.
        if (!window->testAttribute(Qt::WA_Moved))
            centreOnMainWindow(window);
        window->show();
    }
    bringToFront(window);
}

void Frame::bringToFront(WorkWindow *window)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
        if (area())
            area()->setActiveSubWindow(sub);
    } else {
        window->raise();
        window->activateWindow();
    }
}

QList<WorkWindow *> Frame::openWindows() { return registry(); }

WorkWindow *Frame::find(const QString &name)
{
    for (WorkWindow *w : registry())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

bool Frame::isOpen(const QString &name)
{
    if (mainWin() && mainWin()->objectName() == name)
        return true;
    return find(name) != nullptr;
}

void Frame::closeOthers(const QString &keep)
{
    const QString mainName = mainWin() ? mainWin()->objectName() : QString();
    const QList<WorkWindow *> windows = registry();
    for (WorkWindow *w : windows) {
        if (!registry().contains(w))
            continue;
        if (w->objectName() == mainName || w->objectName() == keep)
            continue;
        w->closeWindow();
    }
}

namespace {
// The main window's working area on the screen: below its menu bar, above its status bar.
QRect workingArea(QMainWindow *main)
{
    const QWidget *area = main->centralWidget() ? main->centralWidget() : main;
    return QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
}
// A window frame's title bar and edges, until the window system tells.
constexpr int FrameAllowance = 40;
} // namespace

QSize Frame::dialogRoom()
{
    if (QMainWindow *main = mainWin(); main && main->isVisible())
        return workingArea(main).size() - QSize(FrameAllowance / 2, FrameAllowance);
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() - QSize(FrameAllowance / 2, FrameAllowance) : QSize(1024, 700);
}

void Frame::centreOnMainWindow(QWidget *dialog)
{
    QMainWindow *main = mainWin();
    if (!main)
        return;
    if (!dialog->isVisible() && !dialog->testAttribute(Qt::WA_Resized))
        dialog->adjustSize();
    const QRect area = workingArea(main);
    // The frame's title bar stands above the dialog's own area.
    const int title = dialog->isVisible() ? dialog->geometry().top() - dialog->frameGeometry().top() : 0;
    QRect placed(QPoint(0, 0), dialog->size());
    placed.moveCenter(area.center());
    placed.moveTop(qMax(placed.top(), area.top() + title));
    if (const QScreen *screen = main->screen()) {
        // On the screen, or on the main window where it reaches beyond the screen.
        const QRect room = screen->availableGeometry().united(area);
        placed.moveRight(qMin(placed.right(), room.right()));
        placed.moveLeft(qMax(placed.left(), room.left()));
        placed.moveBottom(qMin(placed.bottom(), room.bottom()));
        placed.moveTop(qMax(placed.top(), room.top() + title));
    }
    dialog->move(placed.topLeft() - QPoint(0, title));
}

} // namespace platform::ui
