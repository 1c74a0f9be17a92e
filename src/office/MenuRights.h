#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Menu rights: the eight rights groups, the items of each, and what each item
// enables in the main menu. A grant is one row of "tblmenu": the operator's
// login name, the group's code and the item's index (0 = the group itself).

struct RightsItem {
    QString label; // the caption in the operator editor
    QString entry; // the main-menu entry it enables; empty when it enables nothing
};

struct RightsGroup {
    QString code;       // "tblmenu_group"
    QString checkGroup; // objectName of the editor's check group
    QString caption;    // caption of the editor's check group
    QString topMenu;    // the group's top menu in the main window
    QList<RightsItem> items;
};

using Grant = QPair<QString, int>; // group code, item index

// The groups in the order rights are stored: "aplikasi", "pdp", "ttp", "str",
// "bk", "tgh", the administration group, "bpd".
const QList<RightsGroup> &RightsGroups();
const RightsGroup *RightsGroupByCode(const QString &code);
// The code of the administration group.
QString AdminGroupCode();

// The main-menu entries that these grants enable (index 0 of "aplikasi"
// enables the application menu; index 0 of the other groups only shows a top
// menu that is always shown). Unknown groups and indexes are ignored.
QStringList EntriesEnabledBy(const QList<Grant> &grants);

// The grants stored for an operator (on ZConnection1), group by group in
// storage order, items ascending. Throws DbError.
QList<Grant> LoadGrants(const QString &operatorId);
// Replaces an operator's grants, in one transaction on ZConnection1. Throws DbError.
// Replaces the operator's rights rows. Refuses (the message for the clerk) to
// take the operator editor from the last operator who can open it; empty when stored.
QString SaveGrants(const QString &operatorId, const QList<Grant> &grants);

// True when the rights open the operator editor: the "Admin" menu and its "Operator" entry.
bool ReachesOperatorEditor(const QList<Grant> &grants);
// True when no operator but `operatorId` can open the operator editor (and he can).
// Run it inside the transaction of the change it guards.
bool IsLastOperatorEditor(const QString &operatorId);

// Enables the main-menu entries that the operator's rights grant; disables nothing.
void ApplyMenuRights(const QString &operatorId);
