#pragma once

#include <QList>
#include <QSize>
#include <QString>

class QMainWindow;
class QMdiArea;
class QWidget;

namespace platform::ui {

class WorkWindow;

// The MDI frame services: where windows are shown, which are open, closing
// them. The main window registers itself once at start.
class Frame {
public:
    static void setMainWindow(QMainWindow *main, QMdiArea *area);
    static QMainWindow *mainWindow();
    static QMdiArea *mdiArea();

    // Shows a newly created window as its kind asks.
    static void show(WorkWindow *window);
    static void bringToFront(WorkWindow *window);

    // The open windows (not the main window), in the order they were opened.
    static QList<WorkWindow *> openWindows();
    static WorkWindow *find(const QString &name);
    // True when the main window or an open window has exactly this Name.
    static bool isOpen(const QString &name);
    // Closes every open window whose Name is neither the main window's nor `keep`.
    static void closeOthers(const QString &keep);
    // Moves a dialog (a message box, the print preview, a window of its own)
    // to the middle of the main window's working area, below its menu bar,
    // and keeps it on the screen; a dialog not yet shown first takes its size.
    static void centreOnMainWindow(QWidget *dialog);
    // As centreOnMainWindow, for a dialog that sets its own size when it is
    // shown and again later (a message box: its details open below it): its
    // middle stays where it stands as it grows or shrinks, on the screen.
    static void keepCentredOnMainWindow(QWidget *dialog);
    // The room a dialog may take: the main window's working area (or the
    // screen's when there is no main window), less a window frame.
    static QSize dialogRoom();

    // Used by WorkWindow.
    static void registerWindow(WorkWindow *window);
    static void unregisterWindow(WorkWindow *window);
};

} // namespace platform::ui
