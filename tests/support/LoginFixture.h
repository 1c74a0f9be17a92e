#pragma once

#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "app/MenuTable.h"
#include "app/UformUtama.h"
#include "app/WindowRegistry.h"
#include "office/MenuRights.h"
#include "office/ulogin.h"

#include <QListWidgetItem>
#include <QPointer>

namespace testsupport {

// The main window with the seeded administrator ("admin", "tavelka"): logging
// in through the login window as an operator does, operators of a test's own,
// and what the menu shows of the login.
class LoginFixture : public MainWindowTest {
protected:
    // The login window, opened through its menu entry (Aplikasi > Login).
    Tformlogin *openLogin() { return openFromMenu<Tformlogin>("Mlogin", "formlogin"); }
    void press(QWidget *w, const char *name)
    {
        testsupport::press(w, name);
        testsupport::processEvents();
    }
    // Types both fields and presses "Login"; the window it used (gone after a success).
    QPointer<Tformlogin> login(const QString &user, const QString &password)
    {
        QPointer<Tformlogin> w = openLogin();
        type(w, "edituser", user);
        type(w, "editpass", password);
        press(w, "cxButton2");
        return w;
    }
    QStringList enabledRightsEntries() const
    {
        QStringList enabled;
        for (const QString &name : MainMenu::rightsControlledEntries())
            if (main->menuEntry(name)->isEnabled())
                enabled << name;
        return enabled;
    }
    // The entries among `names` that this program can open (an entry whose window
    // is not built stays disabled whatever the rights say).
    static QStringList available(const QStringList &names)
    {
        QStringList result;
        for (const QString &name : names) {
            const MenuTable::Row *row = MenuTable::find(name);
            if (!row || !row->acts() || (!row->windowClass.isEmpty() && WindowRegistry::window(row->windowClass)) ||
                (!row->command.isEmpty() && WindowRegistry::command(row->command)))
                result << name;
        }
        return result;
    }
    bool loggedIn() const
    {
        return !main->menuEntry(QStringLiteral("Mlogin"))->isEnabled() &&
               main->menuEntry(QStringLiteral("Mlogout"))->isEnabled() &&
               main->menuEntry(QStringLiteral("btnEditpassword"))->isEnabled() &&
               main->navigationItem(QStringLiteral("Login"))->isHidden() &&
               !main->navigationItem(QStringLiteral("Logout"))->isHidden();
    }
    void addOperator(const QString &id, const QString &name, const QString &stored, const QList<Grant> &grants = {})
    {
        connectBoth();
        exec(QStringLiteral(
                 "insert into \"tblpengguna\" (\"tblpengguna_id\", \"tblpengguna_nama\", \"tblpengguna_password\") "
                 "values (:p0, :p1, :p2)"),
             {id, name, stored});
        for (const Grant &g : grants)
            exec(QStringLiteral("insert into \"tblmenu\" (\"tblpengguna_id\", \"tblmenu_group\", \"tblmenu_indeks\") "
                                "values (:p0, :p1, :p2)"),
                 {id, g.first, g.second});
    }
    QString storedPassword(const QString &id)
    {
        return scalar(QStringLiteral(
                          "select \"tblpengguna_password\" from \"tblpengguna\" where \"tblpengguna_id\" = :p0"),
                      {id})
            .toString();
    }
};

} // namespace testsupport
