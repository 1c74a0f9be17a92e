#pragma once

#include "platform/ui/WorkWindow.h"

class QLineEdit;
namespace platform::db {
class Query;
}

// The password change of the logged-in operator; afterwards it offers to log out.
class TFormUbahPasswordUser : public platform::ui::WorkWindow {
    Q_OBJECT
public:
    explicit TFormUbahPasswordUser(QWidget *parent = nullptr);

    // "&Simpan".
    void save();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showOperator();

    platform::db::Query *ZQoperator;
    QLineEdit *cxDBTextEdit2, *cxDBTextEdit3, *Edtpassword1, *Edtpassword2;
    bool m_loaded = false;
};
