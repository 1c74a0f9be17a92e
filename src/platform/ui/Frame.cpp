#include "Frame.h"

#include "WorkWindow.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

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

void Frame::centreOnMainWindow(QWidget *dialog)
{
    if (QMainWindow *main = mainWin())
        dialog->move(main->geometry().center() - dialog->rect().center());
}

} // namespace platform::ui
