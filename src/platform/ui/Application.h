#pragma once

#include <QApplication>

namespace platform::ui {

// The program's application object. A database error (or any other exception)
// that leaves an event handler uncaught is shown in the standard error box
// instead of ending the program.
class Application : public QApplication {
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    // The text of the standard error box for an uncaught failure.
    static void showUncaught(const QString &message);
};

} // namespace platform::ui
