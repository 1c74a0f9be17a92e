/*
 * Base window that registers with Frame when built and unregisters when closed and when destroyed.
 * Its kind picks the window flags; a Working window stays a plain widget that Frame puts in an MDI
 * sub-window, and closeWindow goes through that sub-window when there is one. A ModalDialog
 * disables the main window when shown and enables it again when closed.
 */
#include "WorkWindow.h"

#include "Fields.h"
#include "Frame.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>

namespace platform::ui {

WorkWindow::WorkWindow(const QString &name, WindowKind kind, QWidget *parent) : QWidget(parent), m_kind(kind)
{
    setObjectName(name);
    // The window deletes itself after closing, so callers must not keep using the pointer after
    // closeWindow.
    setAttribute(Qt::WA_DeleteOnClose);
    if (kind == WindowKind::Dialog || kind == WindowKind::ModalDialog)
        setWindowFlags(windowFlags() | Qt::Window | Qt::WindowStaysOnTopHint);
    else if (kind == WindowKind::Report)
        setWindowFlags(windowFlags() | Qt::Window);
    Frame::registerWindow(this);
}

WorkWindow::~WorkWindow() { Frame::unregisterWindow(this); }

bool WorkWindow::closeWindow()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        return sub->close();
    return close();
}

void WorkWindow::digitsOnly(QLineEdit *edit, int maxLength) { guardDigits(edit, maxLength); }

void WorkWindow::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget *focused = focusWidget();
    // Widgets given to keepEnter get Enter as usual; others move focus forward, or backward with
    // Shift.
    if (enter && focused && !m_keepEnter.contains(focused)) {
        focusNextPrevChild(!(event->modifiers() & Qt::ShiftModifier));
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void WorkWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    guardTextFields(this);
    // m_disabledMain keeps a second show from disabling again and lets closeEvent know to
    // re-enable; the window itself is enabled again in case it is a child of the main window.
    if (m_kind == WindowKind::ModalDialog && !m_disabledMain && Frame::mainWindow()) {
        Frame::mainWindow()->setEnabled(false);
        setEnabled(true);
        m_disabledMain = true;
    }
}

void WorkWindow::closeEvent(QCloseEvent *event)
{
    // aboutToClose runs once even when closeEvent arrives a second time.
    if (!m_closing) {
        m_closing = true;
        aboutToClose();
    }
    // The close is always accepted, so a subclass cannot refuse it.
    event->accept();
    if (m_disabledMain && Frame::mainWindow()) {
        Frame::mainWindow()->setEnabled(true);
        m_disabledMain = false;
    }
    Frame::unregisterWindow(this);
    // A window closed directly also closes its MDI frame while the frame is still visible.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()); sub && sub->isVisible())
        sub->close();
}

} // namespace platform::ui
