/*
 * Edits the workstation's database connection values and its data folder in one dialog. The
 * constructor builds the two groups and calls load(), which copies the stored settings into the
 * public Db* fields and the edits and sets the shared ShellState DataPath. The change trackers are
 * connected only after that, so filling the fields does not count as an edit. testConnection tries
 * the typed values without touching the stored settings, and folderLeft only warns. On close,
 * aboutToClose calls save() after asking, and only when m_changed is set.
 */
#include "office/upengaturan.h"

#include "platform/db/DbError.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fields.h"
#include "platform/ui/FolderPicker.h"
#include "platform/ui/Messages.h"
#include "services/Settings.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"

#include <QCompleter>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::Messages;
using platform::ui::named;
using platform::ui::namedButton;
using platform::ui::namedEdit;

namespace {
// The folder name that folderLeft checks for, and that save() requires before it stores the chosen
// folder's own full path.
const QString DataFolderName = QStringLiteral("DataAplikasi");
}

Tformpengaturan::Tformpengaturan(QWidget *parent)
    : WorkWindow(QStringLiteral("formpengaturan"), platform::ui::WindowKind::Dialog, parent)
{
    setWindowTitle(QStringLiteral("Pengaturan"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    auto *group1 = named<QGroupBox>(this, "cxGroupBox1");
    group1->setTitle(QStringLiteral(" Pengaturan Koneksi  Ke AS400"));
    editserver = namedEdit(group1, "editserver");
    // The completer only suggests localhost; any other host can still be typed.
    editserver->setCompleter(new QCompleter(QStringList{QStringLiteral("localhost")}, editserver));
    editdb = namedEdit(group1, "editdb");
    platform::ui::setFieldCaption(editdb, QStringLiteral("Nama Database")); // its row has no label
    edituser = namedEdit(group1, "edituser");
    edituser->setEchoMode(QLineEdit::Password);
    editpass = namedEdit(group1, "editpass");
    editpass->setEchoMode(QLineEdit::Password);
    auto *test = namedButton(group1, "cxButton2", QStringLiteral("Test"));
    auto *form1 = new QFormLayout(group1);
    form1->addRow(QStringLiteral("IP Server"), editserver);
    form1->addRow(QString(), editdb);
    form1->addRow(QStringLiteral("User"), edituser);
    form1->addRow(QStringLiteral("Password"), editpass);
    form1->addRow(QString(), test);

    auto *group2 = named<QGroupBox>(this, "cxGroupBox2");
    group2->setTitle(QStringLiteral("  Folder DataAplikasi   "));
    dir = named<platform::ui::FolderPicker>(group2, "dir");
    auto *form2 = new QFormLayout(group2);
    form2->addRow(QStringLiteral("Browse"), dir);

    auto *close = namedButton(this, "cxButton3", QStringLiteral("Tutup"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group1);
    layout->addWidget(group2);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(420, 300);

    connect(test, &QPushButton::clicked, this, &Tformpengaturan::testConnection);
    connect(close, &QPushButton::clicked, this, &Tformpengaturan::closeWindow);
    connect(dir, &platform::ui::FolderPicker::left, this, &Tformpengaturan::folderLeft);

    // load() runs before the textChanged connections below, so its setText calls leave m_changed
    // false.
    load();
    for (QLineEdit *edit : {editserver, editdb, edituser, editpass})
        connect(edit, &QLineEdit::textChanged, this, [this] { m_changed = true; });
    // The folder picker's own line edit is watched too, so a typed or browsed folder also makes
    // closing ask to save.
    connect(dir->edit(), &QLineEdit::textChanged, this, [this] { m_changed = true; });
}

void Tformpengaturan::load()
{
    const ConnectionSettings s = loadConnectionSettings();
    DbHost = s.host;
    DbName = s.database;
    DbUser = s.user;
    DbPassword = s.password;
    ShellState &state = shellState();
    // The shared data path is recomputed from the program folder and the stored path as soon as
    // the dialog is built.
    state.DataPath = resolveDataPath(state.AppPath, s.path);
    editserver->setText(DbHost);
    editdb->setText(DbName);
    edituser->setText(DbUser);
    editpass->setText(DbPassword);
    dir->setPath(state.DataPath);
    m_changed = false;
}

void Tformpengaturan::folderLeft()
{
    // This only warns. The chosen folder stays in the picker, and save() later stores the relative
    // default for any folder not named DataAplikasi.
    if (dir->folderName() != DataFolderName)
        ShowWarning(QStringLiteral("Direktori yang benar = \"..\\DataAplikasi\\..\n") +
                    QStringLiteral("Silahkan dicari kembali..."));
}

void Tformpengaturan::testConnection()
{
    // The live connections are left alone: the typed values are tried on a
    // connection of their own, closed again at once.
    ConnectionSettings typed;
    typed.host = editserver->text();
    typed.database = editdb->text();
    typed.user = edituser->text();
    typed.password = editpass->text();
    // The data path comes from the picker's path as typed, without the DataAplikasi check that
    // save() applies.
    const QString dataPath = resolveDataPath(shellState().AppPath, dir->path());
    const QString name = QStringLiteral("formpengaturan_test");
    bool connected = false;
    try {
        platform::db::openDatabase(name, connectionParams(typed, dataPath));
        connected = true;
    } catch (const platform::db::DbError &e) {
        // The test connection is closed on the failure path before the messages, and below on
        // success, so every test ends with it closed.
        platform::db::closeDatabase(name);
        ShowStatus(QStringLiteral("Test koneksi gagal.."));
        Messages::error(e.message());
        return;
    }
    platform::db::closeDatabase(name);
    if (connected)
        Messages::information(QStringLiteral(":: Koneksi sukses ::"));
}

void Tformpengaturan::aboutToClose()
{
    // Declining discards the edits; the stored settings and the Db* fields keep their loaded
    // values.
    if (m_changed && Messages::ask(QStringLiteral(":: Simpan pengaturan? ::")))
        save();
}

void Tformpengaturan::save()
{
    DbHost = editserver->text();
    DbName = editdb->text();
    DbUser = edituser->text();
    DbPassword = editpass->text();
    ConnectionSettings s{DbHost, DbName, DbUser, DbPassword, QString()};
    // A folder named DataAplikasi is stored with its full path; any other
    // choice falls back to the program folder's DataAplikasi.
    s.path =
        dir->folderName() == DataFolderName ? QDir::toNativeSeparators(dir->path()) : QStringLiteral("DataAplikasi\\");
    ShellState &state = shellState();
    // DataPath is updated before the settings are written, so the running session uses the new
    // folder even when saving reports a problem.
    state.DataPath = resolveDataPath(state.AppPath, s.path);
    const QString problem = saveConnectionSettings(s);
    if (!problem.isEmpty())
        ShowWarning(problem);
    // m_changed is cleared whatever saveConnectionSettings returned, so a second close does not
    // ask again.
    m_changed = false;
}
