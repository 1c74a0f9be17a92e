/*
 * Maps an operator's menu rights between the tblmenu table and the shell's menu actions. A right
 * is a Grant, a pair of a group code and an index into that group's items in the fixed
 * RightsGroups table; an item with an empty entry names no action. LoadGrants reads an operator's
 * pairs, EntriesEnabledBy turns pairs into action names, and ApplyMenuRights shows and enables
 * those actions. SaveGrants replaces an operator's rows but refuses to remove the operator editor
 * from the only operator who reaches it. All queries run on the login connection.
 */
#include "office/MenuRights.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "services/ShellHost.h"

#include <QAction>

using platform::db::Connection;
using platform::db::Query;

namespace {

RightsGroup group(const char *code, const char *checkGroup, const char *caption, const char *topMenu,
                  std::initializer_list<std::pair<const char *, const char *>> items)
{
    RightsGroup g{QString::fromUtf8(code),
                  QString::fromUtf8(checkGroup),
                  QString::fromUtf8(caption),
                  QString::fromUtf8(topMenu),
                  {}};
    for (const auto &[label, entry] : items)
        g.items.append({QString::fromUtf8(label), QString::fromUtf8(entry)});
    return g;
}

Query loginQuery() { return Query(QString::fromLatin1(Connection::Login)); }

} // namespace

QString AdminGroupCode() { return QStringLiteral("admin"); }

const QList<RightsGroup> &RightsGroups()
{
    // The table is built once on first use and never changed, so the pointers that
    // RightsGroupByCode returns stay valid for the whole run. Item 0 of each group is the group's
    // own line, and a grant of index 0 makes the group's top menu visible.
    static const QList<RightsGroup> groups = {
        group("aplikasi", "grop1", "  Aplikasi ", "Maplikasi",
              {{"Aplikasi", "Maplikasi"},
               {"Pengaturan", ""},
               {"Login", "Mlogin"},
               {"Logout", ""},
               {"Buku Manual", "Mbukupanduan"}}),
        group("pdp", "grop2", "  Pendaftaran dan Pendataan", "Mpdp",
              {{"Menu Pendafaran", ""},
               {"Pendaftaran", "pdp1"},
               {"Pendataan", "pdp2"},
               {"Keringanan", "pdp3"},
               {"Jaminan Bongkar", "pdp4"}}),
        group("ttp", "grop3", "  Penetapan", "MPenetapan",
              {{"Menu Penetapan", ""},
               {"Penghitungan", "ttp1"},
               {"Penerbit", "ttp2"},
               {"Menu SPT", "ttp3"},
               {"Cetak SPM dan SK Izin", "ttp4"},
               {"Angsuran", "ttp5"},
               {"Daftar WP/WR", "ttp6"},
               {"Cetak Daftar SPT", ""}}),
        group("str", "grop4", "  Penyetoran ", "MPenyetoran",
              {{"Menu Penyetoran", ""},
               {"Setoran Pajak Langsung", "str1"},
               {"Setoran Pajak Transfer", "str2"},
               {"Buku / Daftar Setoran", "str3"},
               {"Entry Kekurangan Setoran BKP", "str4"},
               {"Validasi Jabong", "str5"},
               {"Validasi Sewa Aset", "str6"},
               {"Ketik BG", "str7"}}),
        group("bk", "grop5", "  Pembukuan dan Pelaporan", "Mbukulapor",
              {{"Menu Pembukuan", ""}, {"Pembukuan", "bk1"}, {"Pelaporan", "bk2"}}),
        group("tgh", "grop6", "  Penagihan", "Mpenagihan",
              {{"Penagihan", ""},
               {"Surat Teguran", "tgh1"},
               {"Surat Tagihan", "tgh2"},
               {"Daftar ketetapan", "tgh3"},
               {"Daftar Setoran", "tgh4"},
               {"Daftar Tunggakan", "tgh5"},
               {"Daftar WP/WR", "tgh6"},
               {"Daftar Buku WP", "tgh7"},
               {"Setoran harian", "tgh8"},
               {"Lihat Setoran Reklame", "tgh9"}}),
        group("admin", "grop7", "  Admin  ", "Madmin",
              {{"Admin", ""},
               {"Operator", "ad1"},
               {"Data Izin", "ad2"},
               {"Data Lokasi", "ad3"},
               {"Data Pejabat", "ad5"},
               {"Backup Database", ""},
               {"Restore Database", ""},
               {"Query Data", ""}}),
        group("bpd", "grop8", "  Penyetoran Pajak (BPD)", "Mbpd",
              {{"Menu Penyetoran BPD", ""},
               {"Entry Setoran Pajak", "bpd1"},
               {"Entry Setoran Pajak V2", "bpd2"},
               {"Validasi Penerimaan Jabong", "bpd3"},
               {"Validasi Sewa Aset", "bpd4"},
               {"Cetak Laporan Realisasi Penerimaan", "bpd5"}}),
    };
    return groups;
}

const RightsGroup *RightsGroupByCode(const QString &code)
{
    for (const RightsGroup &g : RightsGroups())
        if (g.code == code) // exact, case-sensitive
            return &g;
    return nullptr;
}

QStringList EntriesEnabledBy(const QList<Grant> &grants)
{
    QStringList entries;
    for (const Grant &grant : grants) {
        const RightsGroup *g = RightsGroupByCode(grant.first);
        // Grants of unknown groups, or with an index outside the group's items, are skipped. A
        // repeated entry keeps only its first place, so (admin, 1) given twice yields "ad1" once,
        // and (aplikasi, 0) yields "Maplikasi".
        if (!g || grant.second < 0 || grant.second >= g->items.size())
            continue;
        const QString &entry = g->items[grant.second].entry;
        if (!entry.isEmpty() && !entries.contains(entry))
            entries << entry;
    }
    return entries;
}

QList<Grant> LoadGrants(const QString &operatorId)
{
    Query q = loginQuery();
    q.setSql(QStringLiteral("select \"tblmenu_group\", \"tblmenu_indeks\" from \"tblmenu\" "
                            "where \"tblpengguna_id\" = :id order by \"tblmenu_group\", \"tblmenu_indeks\""));
    q.bind(QStringLiteral("id"), operatorId);
    q.open();
    QList<Grant> stored;
    // The query sorts group codes as text, which puts "admin" before "aplikasi"; the loops below
    // restore the order of the table.
    for (; !q.eof(); q.next())
        stored.append(
            {q.asString(QStringLiteral("tblmenu_group")), int(q.asInteger(QStringLiteral("tblmenu_indeks")))});
    // Storage order: group by group as the groups are listed, items ascending.
    QList<Grant> grants;
    for (const RightsGroup &g : RightsGroups())
        for (const Grant &grant : stored)
            if (grant.first == g.code)
                grants << grant;
    // Codes that no longer appear in the table are kept at the end, in query order, so a caller
    // that saves this list back keeps those rows.
    for (const Grant &grant : stored)
        if (!RightsGroupByCode(grant.first))
            grants << grant;
    return grants;
}

bool ReachesOperatorEditor(const QList<Grant> &grants)
{
    // Requires both the group's own line (admin, 0) and an item whose entry is ad1, which in the
    // table as listed is (admin, 1).
    return grants.contains(Grant(AdminGroupCode(), 0)) && EntriesEnabledBy(grants).contains(QStringLiteral("ad1"));
}

bool IsLastOperatorEditor(const QString &operatorId)
{
    // An operator who cannot reach the editor is never the last one, so no other operator's rows
    // are read.
    if (!ReachesOperatorEditor(LoadGrants(operatorId)))
        return false;
    Query q = loginQuery();
    // Operators without any tblmenu row cannot reach the editor, so only operators with rows are
    // checked, each with its own LoadGrants query. The first other operator who reaches the editor
    // ends the search.
    q.setSql(QStringLiteral("select distinct \"tblpengguna_id\" from \"tblmenu\" where \"tblpengguna_id\" <> :id"));
    q.bind(QStringLiteral("id"), operatorId);
    q.open();
    for (; !q.eof(); q.next())
        if (ReachesOperatorEditor(LoadGrants(q.asString(QStringLiteral("tblpengguna_id")))))
            return false;
    return true;
}

QString SaveGrants(const QString &operatorId, const QList<Grant> &grants)
{
    platform::db::Transaction tx(Connection::login());
    // The check runs inside the transaction and before anything is deleted, so a refused save
    // returns its message without this call touching the operator's rows.
    if (!ReachesOperatorEditor(grants) && IsLastOperatorEditor(operatorId))
        return QStringLiteral(
            "Hak menu Operator tidak dapat dicabut dari satu-satunya operator yang memilikinya...!!!");
    Query del = loginQuery();
    del.setSql(QStringLiteral("delete from \"tblmenu\" where \"tblpengguna_id\" = :id"));
    del.bind(QStringLiteral("id"), operatorId);
    // All existing rows are deleted first. An empty list therefore leaves the operator with no
    // rights at all, and duplicate grants are inserted as given.
    del.execSql();
    Query ins = loginQuery();
    for (const Grant &grant : grants) {
        ins.setSql(QStringLiteral("insert into \"tblmenu\" (\"tblpengguna_id\", \"tblmenu_group\", \"tblmenu_indeks\") "
                                  "values (:id, :grp, :idx)"));
        ins.bind(QStringLiteral("id"), operatorId);
        ins.bind(QStringLiteral("grp"), grant.first);
        ins.bind(QStringLiteral("idx"), grant.second);
        ins.execSql();
    }
    tx.commit();
    // An empty string means the rows were replaced and committed.
    return QString();
}

void ApplyMenuRights(const QString &operatorId)
{
    ShellHost *main = ShellHost::instance();
    // Without a shell window there are no actions to change, so the call does nothing.
    if (!main)
        return;
    const QList<Grant> grants = LoadGrants(operatorId);
    // The code only shows and enables actions and never hides or disables one, so entries that are
    // not granted keep whatever state they already had.
    for (const Grant &grant : grants) {
        const RightsGroup *g = RightsGroupByCode(grant.first);
        if (g && grant.second == 0)
            if (QAction *top = main->menuEntry(g->topMenu))
                top->setVisible(true);
    }
    for (const QString &name : EntriesEnabledBy(grants))
        if (QAction *a = main->menuEntry(name))
            a->setEnabled(true);
    // A granted entry whose window is not built yet stays disabled.
    main->applyAvailability();
}
