#pragma once

#include "platform/ui/WorkWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The login window: connects, finds the operator, checks the password and
// makes him the logged-in operator with his menu rights. F1, F12 or Esc
// enable "Pengaturan" so that the connection can be set up first.
class Tformlogin : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    explicit Tformlogin(QWidget *parent = nullptr);

    // "Login".
    void login();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void enableSettings();

    QLineEdit *edituser, *editpass;
    QLabel *lbldatabase; // which database the login connects to
};
