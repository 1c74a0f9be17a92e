/*
 * A frameless dialog where the logged-in operator changes their own password. On first show it
 * loads the operator's id and full name from "tblpengguna" into two disabled fields and puts focus
 * on the current-password field. Saving checks the typed current password with
 * OperatorPasswordMatches, which also hands back the stored value. That stored value goes to
 * ReplacePassword, so the change only goes through against the password just checked. Except when
 * the check fails or the new password is empty, it then offers to log out through the ShellHost
 * instance.
 */
#include "office/UUbahPasswordUser.h"

#include "office/Operators.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "services/ShellHost.h"
#include "services/ShellState.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::Messages;
using platform::ui::named;
using platform::ui::namedButton;
using platform::ui::namedEdit;

namespace {
const QString WrongPassword = QStringLiteral("Password yang dimasukkan salah");
}

TFormUbahPasswordUser::TFormUbahPasswordUser(QWidget *parent)
    : WorkWindow(QStringLiteral("FormUbahPasswordUser"), platform::ui::WindowKind::Dialog, parent)
{
    setWindowTitle(QStringLiteral("Ubah Password User"));
    setWindowFlag(Qt::FramelessWindowHint);

    ZQoperator = named<platform::db::Query>(this, "ZQoperator");

    auto *group = new QGroupBox(QStringLiteral("Form Ubah Password"), this);
    cxDBTextEdit2 = namedEdit(group, "cxDBTextEdit2");
    cxDBTextEdit2->setEnabled(false);
    cxDBTextEdit3 = namedEdit(group, "cxDBTextEdit3");
    cxDBTextEdit3->setEnabled(false);
    Edtpassword1 = namedEdit(group, "Edtpassword1");
    Edtpassword1->setEchoMode(QLineEdit::Password);
    Edtpassword2 = namedEdit(group, "Edtpassword2");
    Edtpassword2->setEchoMode(QLineEdit::Password);
    auto *form = new QFormLayout(group);
    form->addRow(QStringLiteral("NAMA LENGKAP"), cxDBTextEdit2);
    form->addRow(QStringLiteral("USER"), cxDBTextEdit3);
    form->addRow(QStringLiteral("PASSWORD"), Edtpassword1);
    form->addRow(QStringLiteral("PASSWORD BARU"), Edtpassword2);

    auto *saveButton = namedButton(this, "btsimpan", QStringLiteral("&Simpan"));
    auto *closeButton = namedButton(this, "cxButton5", QStringLiteral("&Keluar"));
    auto *buttons = platform::ui::buttonRow({saveButton, closeButton});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    resize(380, 200);

    connect(saveButton, &QPushButton::clicked, this, &TFormUbahPasswordUser::save);
    connect(closeButton, &QPushButton::clicked, this, &TFormUbahPasswordUser::closeWindow);
}

void TFormUbahPasswordUser::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    // The load and the focus run once per window instance, so showing the window again keeps
    // whatever the operator has typed.
    if (m_loaded)
        return;
    m_loaded = true;
    showOperator();
    Edtpassword1->setFocus();
}

void TFormUbahPasswordUser::showOperator()
{
    // The logged-in operator's row, as the login found it; no password column.
    ZQoperator->setSql(QStringLiteral("select \"tblpengguna_id\", \"tblpengguna_nama\" from \"tblpengguna\" "
                                      "where \"tblpengguna_id\" = :id"));
    // The row is looked up by the id held in the shell state, so the form always shows the
    // session's operator.
    ZQoperator->bind(QStringLiteral("id"), shellState().OperatorId);
    ZQoperator->open();
    cxDBTextEdit2->setText(ZQoperator->asString(QStringLiteral("tblpengguna_nama")));
    cxDBTextEdit3->setText(ZQoperator->asString(QStringLiteral("tblpengguna_id")));
}

void TFormUbahPasswordUser::save()
{
    const ShellState &state = shellState();
    QString stored;
    if (!OperatorPasswordMatches(state.OperatorId, state.OperatorName, Edtpassword1->text(), &stored)) {
        Messages::show(WrongPassword);
        return;
    }
    // An empty new password is refused only after the current one has matched, so a wrong current
    // password always gets the wrong-password message first.
    if (Edtpassword2->text().isEmpty()) {
        Messages::warning(QStringLiteral("Password baru belum diisi."));
        Edtpassword2->setFocus();
        return;
    }
    if (Messages::ask(QStringLiteral("Apakah Anda yakin Password akan diubah ?"))) {
        if (!ReplacePassword(state.OperatorId, state.OperatorName, stored, Edtpassword2->text())) {
            // Changed or removed at another workstation since the check.
            Messages::show(WrongPassword);
            return;
        }
        // Both fields are emptied, so another change must start again from the current password.
        Edtpassword1->clear();
        Edtpassword2->clear();
        showOperator();
    }
    // This question is reached both after a change and after the operator declined one. It is
    // skipped only by the early returns above. Without a ShellHost instance nothing happens.
    if (Messages::ask(QStringLiteral("Apakah akan Log Out Sekarang ?")))
        if (ShellHost *main = ShellHost::instance())
            main->logout();
}
