#pragma once

#include <QApplication>

namespace platform::ui {

// The program's application object. A database error (or any other exception)
// that leaves an event handler uncaught is shown in the standard error box
// instead of ending the program: one box per failure, the message with the
// driver's text as its detail, buttons in Indonesian.
//
// The mouse wheel over a drop-down, a spin box or a date edit that the clerk
// has not clicked or tabbed into scrolls the form it stands in and leaves its
// value alone: a clerk scrolling a long form never changes a value unseen. A
// box with the keyboard takes the wheel as usual. Every box of every window
// behaves so, whoever made it.
class Application : public QApplication {
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    // The standard error box for an uncaught failure.
    static void showUncaught(const QString &message, const QString &detail = {});
};

} // namespace platform::ui
