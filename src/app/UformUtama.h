#pragma once

#include "platform/db/Query.h"
#include "services/ShellHost.h"

#include <QColor>
#include <QMainWindow>

class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMdiArea;

// The main window: the MDI frame of every working window, owner of the menu,
// the navigation pane, the status bar and the report datasets.
class Tformutama : public QMainWindow, public ShellHost {
    Q_OBJECT
public:
    explicit Tformutama(QWidget *parent = nullptr);
    ~Tformutama() override;
    static Tformutama *instance();

    QMdiArea *mdiArea() const { return m_mdi; }
    // A menu entry by its component name (nullptr when there is none).
    QAction *menuEntry(const QString &name) const override;
    // Status bar panels 0 to 3.
    void setStatusPanel(int panel, const QString &text, const QColor &color = Qt::black) override;
    QString statusPanelText(int panel) const override;
    // The navigation pane's item with this caption.
    QListWidgetItem *navigationItem(const QString &caption) const;
    void activateNavigationItem(const QString &caption);

    // Disables the rights-controlled entries (at start and at every logout),
    // and every entry whose window this program does not have.
    void disableRightsControlledEntries();
    void applyAvailability() override;
    // The state change of a successful login.
    void enterLoggedInState() override;
    // Logging out: closes every working window and returns to the login state.
    void logout() override;
    platform::ui::WorkWindow *openWindow(const QString &className, OpenOptions options = {}) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void connectMenu();

    QMdiArea *m_mdi;
    QLabel *m_panels[4];
    QListWidget *m_navigation;
    bool m_shown = false;
};

// The main window's start-up steps that do not need a window: the program
// folder, the data folder from the settings file and the "Outfile" folder.
void InitialiseShellFolders(const QString &appPath);
