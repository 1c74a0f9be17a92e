/*
 * Builds the main window and keeps its login state. The MDI area is handed to Frame as the host of
 * working windows, and MainMenu fills the menu bar. A four-slot status bar and a right-hand
 * navigation pane are added, along with three report queries the window owns. A file-static
 * pointer records the last window constructed, for instance(). enterLoggedInState and logout flip
 * the same menu entries and pane items in opposite directions. logout also disables the
 * rights-controlled entries again, closes the other forms and clears the operator. The first
 * showEvent repeats the rights and folder set-up.
 */
#include "app/UformUtama.h"

#include "app/MainMenu.h"
#include "app/WindowRegistry.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WorkWindow.h"
#include "services/Settings.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>

namespace {
// A function-local static, so the pointer exists before any window does. The constructor sets it,
// and the destructor clears it only if it still points at that window.
Tformutama *&current()
{
    static Tformutama *window = nullptr;
    return window;
}
} // namespace

void InitialiseShellFolders(const QString &appPath)
{
    ShellState &state = shellState();
    // Guarantees a trailing slash so names can be appended directly, e.g. "/opt/app" becomes
    // "/opt/app/" while "/opt/app/" is kept as is.
    state.AppPath = appPath.endsWith(QLatin1Char('/')) ? appPath : appPath + QLatin1Char('/');
    state.DataPath = resolveDataPath(state.AppPath, loadConnectionSettings().path);
    QDir(state.AppPath).mkdir(QStringLiteral("Outfile")); // a failure is of no consequence
}

Tformutama::Tformutama(QWidget *parent) : QMainWindow(parent)
{
    // Set first, so instance() already answers while the menu and other parts are being built
    // below.
    current() = this;
    setObjectName(QStringLiteral("formutama"));
    setWindowTitle(
        QStringLiteral("SIM TAVELKA KOTA BENTARAN  16:07 11.56 Penerapan Perda Baru dan Surat Teguran Air Tanah"));

    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("Image2"));
    m_mdi->setBackground(QColor(0x2f, 0x4f, 0x6f));
    setCentralWidget(m_mdi);
    platform::ui::Frame::setMainWindow(this, m_mdi);

    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("main"));
    setMenuBar(bar);
    // Must run before connectMenu and the menuEntry calls below, which find actions by objectName
    // and dereference the result without a null check.
    MainMenu::build(bar, this);

    // Status bar: connection state, status text, an idle progress bar, server date.
    auto *sb = new QStatusBar(this);
    sb->setObjectName(QStringLiteral("sb"));
    setStatusBar(sb);
    // Slot 2's label is created but never placed: a progress bar of width 200 stands in its place,
    // which is why the panel accessors reject index 2.
    const int widths[4] = {150, 300, 200, 200};
    for (int i = 0; i < 4; ++i) {
        m_panels[i] = new QLabel(sb);
        m_panels[i]->setObjectName(QStringLiteral("sbPanel%1").arg(i));
        m_panels[i]->setMinimumWidth(widths[i]);
    }
    sb->addWidget(m_panels[0]);
    // The stretch factor 1 lets the status text take the width the other panels leave.
    sb->addWidget(m_panels[1], 1);
    auto *progress = new QProgressBar(sb);
    progress->setMaximumWidth(widths[2]);
    progress->setTextVisible(false);
    sb->addPermanentWidget(progress);
    sb->addPermanentWidget(m_panels[3]);
    m_panels[3]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_panels[1]->setText(QStringLiteral("<b>SIM Pajak Daerah Kota Bentaran</b>"));
    // Rich text renders the bold title. Switching back to AutoText afterwards lets later texts be
    // shown as plain or rich by their content.
    m_panels[1]->setTextFormat(Qt::RichText);
    setStatusPanel(0, QStringLiteral("Belum Login"));
    setStatusPanel(3, QStringLiteral("Waktu Server : Belum terhubung"));
    m_panels[1]->setTextFormat(Qt::AutoText);

    // Navigation pane on the right with its "Main Menu" group.
    auto *dock = new QDockWidget(QStringLiteral("Main Menu"), this);
    dock->setObjectName(QStringLiteral("FA"));
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_navigation = new QListWidget(dock);
    m_navigation->setObjectName(QStringLiteral("FAMainMenu"));
    for (const char *caption : {"Login", "Logout", "Buku Panduan", "Keluar"})
        m_navigation->addItem(QString::fromLatin1(caption));
    // Logout is shown only after a login, and because activateNavigationItem ignores hidden items,
    // it does nothing until then.
    navigationItem(QStringLiteral("Logout"))->setHidden(true);
    dock->setWidget(m_navigation);
    addDockWidget(Qt::RightDockWidgetArea, dock);
    connect(m_navigation, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { activateNavigationItem(item->text()); });
    connect(m_navigation, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { activateNavigationItem(item->text()); });

    connectMenu();
    // Disabled until login. enterLoggedInState re-enables Mlogout and btnEditpassword, but not
    // Mpengaturan.
    menuEntry(QStringLiteral("Mpengaturan"))->setEnabled(false);
    menuEntry(QStringLiteral("Mlogout"))->setEnabled(false);
    menuEntry(QStringLiteral("btnEditpassword"))->setEnabled(false);

    ZQreport = new platform::db::Query(this);
    ZQreport->setObjectName(QStringLiteral("ZQreport"));
    ZQvreport = new platform::db::Query(this);
    ZQvreport->setObjectName(QStringLiteral("ZQvreport"));
    ZQvreport2 = new platform::db::Query(this);
    ZQvreport2->setObjectName(QStringLiteral("ZQvreport2"));
}

Tformutama::~Tformutama()
{
    // Working windows go with the main window.
    const auto windows = platform::ui::Frame::openWindows();
    // Working windows are deleted before Frame is told the main window is gone.
    for (auto *w : windows)
        delete w;
    platform::ui::Frame::setMainWindow(nullptr, nullptr);
    if (current() == this)
        current() = nullptr;
}

Tformutama *Tformutama::instance() { return current(); }

QAction *Tformutama::menuEntry(const QString &name) const { return findChild<QAction *>(name); }

void Tformutama::setStatusPanel(int panel, const QString &text, const QColor &color)
{
    // Rejects indexes outside 0 to 3, and 2, which has no label.
    if (panel < 0 || panel > 3 || panel == 2)
        return;
    m_panels[panel]->setText(text);
    QPalette p = m_panels[panel]->palette();
    // The colour goes through the label's palette, and the default argument resets it to black.
    p.setColor(QPalette::WindowText, color);
    m_panels[panel]->setPalette(p);
}

QString Tformutama::statusPanelText(int panel) const
{
    if (panel < 0 || panel > 3 || panel == 2)
        return {};
    return m_panels[panel]->text();
}

QListWidgetItem *Tformutama::navigationItem(const QString &caption) const
{
    const auto items = m_navigation->findItems(caption, Qt::MatchExactly);
    // With duplicate captions the first match is used; an unknown caption gives nullptr.
    return items.isEmpty() ? nullptr : items.first();
}

void Tformutama::activateNavigationItem(const QString &caption)
{
    QListWidgetItem *item = navigationItem(caption);
    if (!item || item->isHidden())
        return;
    // Login triggers the menu's own action, so both routes take the same path.
    if (caption == QLatin1String("Login"))
        menuEntry(QStringLiteral("Mlogin"))->trigger();
    else if (caption == QLatin1String("Logout"))
        logout();
    // "Buku Panduan" and "Keluar" of the pane carry no action.
}

void Tformutama::connectMenu()
{
    connect(menuEntry(QStringLiteral("Mkeluar")), &QAction::triggered, this, &QWidget::close);
    connect(menuEntry(QStringLiteral("Mlogout")), &QAction::triggered, this, &Tformutama::logout);
    // Every other entry that acts is connected by the menu table.
}

void Tformutama::disableRightsControlledEntries()
{
    // Names missing from the menu are skipped. applyAvailability then disables entries whose
    // window is not registered.
    for (const QString &name : MainMenu::rightsControlledEntries())
        if (QAction *a = menuEntry(name))
            a->setEnabled(false);
    applyAvailability();
}

void Tformutama::applyAvailability() { MainMenu::applyAvailability(this); }

platform::ui::WorkWindow *Tformutama::openWindow(const QString &className, OpenOptions options)
{
    const auto create = WindowRegistry::window(className);
    // An unregistered class opens nothing and returns nullptr.
    if (!create)
        return nullptr;
    // A window's Name is its class name without the leading "T".
    return OpenChildWindow(className.mid(1), create, {}, options);
}

void Tformutama::enterLoggedInState()
{
    menuEntry(QStringLiteral("Mlogin"))->setEnabled(false);
    navigationItem(QStringLiteral("Login"))->setHidden(true);
    menuEntry(QStringLiteral("Mlogout"))->setEnabled(true);
    navigationItem(QStringLiteral("Logout"))->setHidden(false);
    menuEntry(QStringLiteral("btnEditpassword"))->setEnabled(true);
}

void Tformutama::logout()
{
    menuEntry(QStringLiteral("Mlogin"))->setEnabled(true);
    menuEntry(QStringLiteral("Mlogout"))->setEnabled(false);
    menuEntry(QStringLiteral("btnEditpassword"))->setEnabled(false);
    navigationItem(QStringLiteral("Login"))->setHidden(false);
    navigationItem(QStringLiteral("Logout"))->setHidden(true);
    disableRightsControlledEntries();
    // Passes the main window's own name, "formutama", so every other form is closed.
    CloseOtherForms(objectName());
    // Nobody is logged in any more: the operator-name guards must not pass.
    shellState().OperatorId.clear();
    shellState().OperatorName.clear();
}

void Tformutama::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // showEvent fires on every show, so the first-show work is guarded to run once.
    if (m_shown)
        return;
    m_shown = true;
    disableRightsControlledEntries();
    const QString appPath = shellState().AppPath;
    // Reuses an AppPath already set, e.g. by main, and falls back to the application folder
    // otherwise.
    InitialiseShellFolders(appPath.isEmpty() ? QCoreApplication::applicationDirPath() : appPath);
}
