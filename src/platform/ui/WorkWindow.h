#pragma once

#include <QSet>
#include <QWidget>

class QLineEdit;

namespace platform::ui {

// The three kinds of window: a working window opens maximised inside the main
// window; a dialog is a stay-on-top top-level window (and the search and pick
// dialogs disable the main window while they are shown); a report window is an
// ordinary top-level window.
enum class WindowKind { Working, Dialog, ModalDialog, Report };

// The base of every window the menu opens. Its objectName is the window's
// Name; it frees itself when closed; Enter moves to the next field and
// Shift+Enter to the previous one. When it is shown, its text fields refuse
// control characters and marks of writing direction (guardTextFields, Fields.h).
class WorkWindow : public QWidget {
    Q_OBJECT
public:
    WorkWindow(const QString &name, WindowKind kind, QWidget *parent = nullptr);
    ~WorkWindow() override;

    WindowKind kind() const { return m_kind; }
    // Closes the window (and its frame inside the main window); it frees itself afterwards.
    bool closeWindow();
    bool isClosing() const { return m_closing; }

    // Number fields take digits only, at most maxLength of them (0: any): a
    // sign, a letter or a longer number typed or pasted is refused with a
    // message naming the field (guardDigits, Fields.h).
    static void digitsOnly(QLineEdit *edit, int maxLength = 0);
    // Enter in this widget is handled by the window itself, not moved on.
    void keepEnter(QWidget *widget) { m_keepEnter.insert(widget); }

protected:
    // Called when the window is about to close; it cannot refuse.
    virtual void aboutToClose() {}
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    WindowKind m_kind;
    bool m_closing = false;
    bool m_disabledMain = false;
    QSet<QWidget *> m_keepEnter;
};

} // namespace platform::ui
