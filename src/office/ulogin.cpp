/*
 * The login dialog shows where the connection settings point and, on "Login", connects, finds the
 * typed user in tblpengguna through the data module's operator query and checks the typed password
 * against the stored one. On a match it records the operator in the shell state, applies his menu
 * rights, puts the main window into its logged-in state and closes. The user and password edits
 * route their keys through eventFilter. Enter in the user edit moves to the password, and Enter in
 * the password edit logs in. F1, F12 and Esc enable the settings menu and close the dialog.
 */
#include "office/ulogin.h"

#include "office/MenuRights.h"
#include "office/Operators.h"
#include "office/Passwords.h"
#include "platform/db/DbError.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"
#include "services/Settings.h"
#include "services/ShellHost.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"
#include "services/udatamodul.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>

using platform::db::Connection;
using platform::ui::Messages;
using platform::ui::named;
using platform::ui::namedButton;
using platform::ui::namedEdit;

Tformlogin::Tformlogin(QWidget *parent)
    : WorkWindow(QStringLiteral("formlogin"), platform::ui::WindowKind::Dialog, parent)
{
    setWindowTitle(QStringLiteral("Login"));
    setWindowFlag(Qt::FramelessWindowHint);
    // Opacity runs from 0 to 1, and 200 of 255 is about 0.78, so the dialog is slightly
    // see-through.
    setWindowOpacity(200.0 / 255.0);

    auto *title = named<QLabel>(this, "lbltitle");
    title->setText(QStringLiteral("LOGIN  OPERATOR"));
    QFont f = title->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    title->setFont(f);
    title->setAlignment(Qt::AlignCenter);

    edituser = namedEdit(this, "edituser");
    editpass = namedEdit(this, "editpass");
    editpass->setEchoMode(QLineEdit::Password);
    auto *loginButton = namedButton(this, "cxButton2", QStringLiteral("Login"));
    auto *closeButton = namedButton(this, "cxButton1", QStringLiteral("Tutup"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Username"), edituser);
    form->addRow(QStringLiteral("Password"), editpass);
    lbldatabase = named<QLabel>(this, "lbldatabase");
    lbldatabase->setWordWrap(true);
    auto *buttons = platform::ui::buttonRow({loginButton, closeButton});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(form);
    layout->addWidget(lbldatabase);
    layout->addLayout(buttons);
    resize(360, 210);

    // The filter on both edits lets eventFilter catch Enter and the F-keys before the edits handle
    // them.
    for (QLineEdit *edit : {edituser, editpass}) {
        keepEnter(edit);
        edit->installEventFilter(this);
    }
    connect(loginButton, &QPushButton::clicked, this, &Tformlogin::login);
    connect(closeButton, &QPushButton::clicked, this, &Tformlogin::closeWindow);
}

void Tformlogin::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    // Reading the connection settings can throw a DbError; the label then carries that message
    // instead of the location.
    try {
        lbldatabase->setText(QStringLiteral("Database: ") + settingsConnectionParams().where());
    } catch (const platform::db::DbError &e) {
        lbldatabase->setText(e.message()); // the login says it once more, in its box
    }
    // It is centred on every show, and focus goes to the user edit so the operator can type at
    // once.
    platform::ui::Frame::centreOnMainWindow(this);
    edituser->setFocus();
}

bool Tformlogin::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Returning true keeps the key from the edit; the settings menu stays enabled after the
        // dialog closes.
        if (key == Qt::Key_F1 || key == Qt::Key_F12 || key == Qt::Key_Escape) {
            enableSettings();
            closeWindow();
            return true;
        }
        // Return and the keypad Enter both count; in the user edit Enter only moves focus, so a
        // login starts only from the password edit.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == edituser)
                editpass->setFocus();
            else
                login();
            return true;
        }
    }
    return WorkWindow::eventFilter(watched, event);
}

void Tformlogin::keyPressEvent(QKeyEvent *event)
{
    // F12 with no control focused: the same enabling, the window stays open.
    if (event->key() == Qt::Key_F12) {
        enableSettings();
        event->accept();
        return;
    }
    WorkWindow::keyPressEvent(event);
}

void Tformlogin::enableSettings()
{
    ShowStatus(QStringLiteral("Menu Aplikasi -> Pengaturan Diaktifkan"));
    // Without a main window, only the status text changes.
    if (ShellHost *main = ShellHost::instance())
        main->menuEntry(QStringLiteral("Mpengaturan"))->setEnabled(true);
}

void Tformlogin::login()
{
    // The connection is made before any field is checked, so a click with an empty user still
    // reports a connection failure first.
    try {
        ConnectDatabase();
        Connection::login().ensureConnected();
    } catch (const platform::db::DbError &e) {
        // One box for the failure: what cannot be reached (the database file
        // or the server), with the driver's text as its detail.
        Messages::error(e.message(), e.detail());
        return;
    }

    // An empty user name is refused without a message, by returning focus to the user edit.
    if (edituser->text().isEmpty()) {
        edituser->setFocus();
        return;
    }

    try {
        // The shared operator query is closed and reused, and the typed name is bound as the id
        // parameter rather than joined into the SQL text.
        platform::db::Query *zqoperator = dm()->zqoperator;
        zqoperator->close();
        zqoperator->setSql(QStringLiteral("select * from \"tblpengguna\" where \"tblpengguna_id\" = :id"));
        zqoperator->bind(QStringLiteral("id"), edituser->text());
        zqoperator->open();
        // For an unknown user there is no message: focus goes back to the user edit and the
        // password is cleared.
        if (zqoperator->isEmpty()) {
            edituser->setFocus();
            editpass->clear();
            return;
        }
        const QString id = zqoperator->asString(QStringLiteral("tblpengguna_id"));
        const QString stored = zqoperator->asString(QStringLiteral("tblpengguna_password"));
        const PasswordMatch match = CheckPassword(editpass->text(), stored);
        if (match == PasswordMatch::Wrong) {
            Messages::show(QStringLiteral("Password yang dimasukkan salah"));
            editpass->setFocus();
            editpass->clear();
            return;
        }
        // A password that matched as plain text is handed, with the operator's id and the stored
        // value, to RehashPlainPassword before the login goes on.
        if (match == PasswordMatch::MatchesPlain)
            RehashPlainPassword(id, stored);

        // The id and name go into the shared shell state before the menu rights are applied for
        // that id.
        ShellState &state = shellState();
        state.OperatorId = id;
        state.OperatorName = zqoperator->asString(QStringLiteral("tblpengguna_nama"));
        ApplyMenuRights(state.OperatorId);
        // The main window may be absent; the dialog closes either way, and only afterwards is
        // status panel 1 set again with its own text in black.
        ShellHost *main = ShellHost::instance();
        if (main)
            main->enterLoggedInState();
        closeWindow();
        if (main)
            main->setStatusPanel(1, main->statusPanelText(1), Qt::black);
    } catch (const platform::db::DbError &e) {
        Messages::show(e.message());
    }
}
