#include "Frame.h"

#include "WorkWindow.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QResizeEvent>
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

namespace {
// The window frame around a shown dialog's own area (none known before it is shown).
QMargins frameMargins(const QWidget *dialog)
{
    if (!dialog->isVisible())
        return {};
    const QRect own = dialog->geometry(), frame = dialog->frameGeometry();
    return {own.left() - frame.left(), own.top() - frame.top(), frame.right() - own.right(),
            frame.bottom() - own.bottom()};
}

// Moves a dialog to `placed` (its own area) with its frame kept on the screen,
// or on the main window where that reaches beyond the screen, and below the
// top of `area` when given.
void moveOnScreen(QWidget *dialog, QMainWindow *main, const QRect &placed, const QRect &area)
{
    QRect framed = placed.marginsAdded(frameMargins(dialog));
    if (area.isValid())
        framed.moveTop(qMax(framed.top(), area.top()));
    if (const QScreen *screen = main->screen()) {
        const QRect room = screen->availableGeometry().united(workingArea(main));
        framed.moveRight(qMin(framed.right(), room.right()));
        framed.moveLeft(qMax(framed.left(), room.left()));
        framed.moveBottom(qMin(framed.bottom(), room.bottom()));
        framed.moveTop(qMax(framed.top(), room.top()));
    }
    dialog->move(framed.topLeft());
}

// Keeps the middle of a dialog where it stands when the dialog changes its own
// size, and the dialog on the screen.
class MiddleKeeper : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QWidget *>(watched);
        QMainWindow *main = mainWin();
        if (event->type() != QEvent::Resize || !dialog || !dialog->isVisible() || !main)
            return false;
        const auto *resize = static_cast<QResizeEvent *>(event);
        if (!resize->oldSize().isValid())
            return false;
        // The top left moves by half the change, so the middle stays.
        const QSize change = resize->size() - resize->oldSize();
        const QPoint topLeft = dialog->geometry().topLeft() - QPoint(change.width() / 2, change.height() / 2);
        moveOnScreen(dialog, main, QRect(topLeft, resize->size()), QRect());
        return false;
    }
};
} // namespace

void Frame::centreOnMainWindow(QWidget *dialog)
{
    QMainWindow *main = mainWin();
    if (!main)
        return;
    if (!dialog->isVisible() && !dialog->testAttribute(Qt::WA_Resized))
        dialog->adjustSize();
    const QRect area = workingArea(main);
    QRect placed(QPoint(0, 0), dialog->size());
    placed.moveCenter(area.center());
    moveOnScreen(dialog, main, placed, area);
}

void Frame::keepCentredOnMainWindow(QWidget *dialog)
{
    centreOnMainWindow(dialog);
    dialog->installEventFilter(new MiddleKeeper(dialog));
}

} // namespace platform::ui
