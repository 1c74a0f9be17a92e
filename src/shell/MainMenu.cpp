/*
 * Builds the main window's menu bar from QActions and QMenus named after their entries, so other
 * code can find them by object name. rightsControlledEntries lists the names whose enabling
 * follows the operator's rights. topMenu and submenu name the menu object with the entry name plus
 * "_menu" and put the bare name on its menuAction. A lookup by the bare name therefore reaches the
 * action that shows, hides or enables the menu, just as for a plain entry. Several entries are
 * built hidden, and build only sets captions, names and visibility.
 */
#include "MainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace MainMenu {

namespace {

QAction *entry(QMenu *menu, const char *name, const QString &caption, bool shown = true)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    // A hidden entry keeps its name, so it can still be found and shown later.
    a->setVisible(shown);
    return a;
}

QMenu *submenu(QMenu *menu, const char *name, const QString &caption)
{
    QMenu *sub = menu->addMenu(caption);
    // A null name makes an unnamed grouping submenu, such as "Penerbitan Pajak", which cannot be
    // found by name.
    if (name) {
        sub->setObjectName(QString::fromLatin1(name) + QStringLiteral("_menu"));
        // The action gets the bare name, so a submenu is shown, hidden or enabled under the same
        // name as a plain entry.
        sub->menuAction()->setObjectName(QString::fromLatin1(name));
    }
    return sub;
}

QMenu *topMenu(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *m = bar->addMenu(caption);
    m->setObjectName(QString::fromLatin1(name) + QStringLiteral("_menu"));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
}

} // namespace

const QStringList &rightsControlledEntries()
{
    // The list is built once, on first call. The counts are 4 + 9 + 7 + 2 + 4 + 6 + 5 = 37 names,
    // each of which build creates as an entry or submenu.
    static const QStringList names = [] {
        QStringList n = {QStringLiteral("ad1"), QStringLiteral("ad2"), QStringLiteral("ad3"), QStringLiteral("ad5")};
        for (int i = 1; i <= 9; ++i)
            n << QStringLiteral("tgh%1").arg(i);
        for (int i = 1; i <= 7; ++i)
            n << QStringLiteral("str%1").arg(i);
        for (int i = 1; i <= 2; ++i)
            n << QStringLiteral("bk%1").arg(i);
        for (int i = 1; i <= 4; ++i)
            n << QStringLiteral("pdp%1").arg(i);
        for (int i = 1; i <= 6; ++i)
            n << QStringLiteral("ttp%1").arg(i);
        for (int i = 1; i <= 5; ++i)
            n << QStringLiteral("bpd%1").arg(i);
        return n;
    }();
    return names;
}

void build(QMenuBar *bar, QObject *owner)
{
    // The actions and submenus here are owned by the menus they are added to, not by owner.
    Q_UNUSED(owner);
    QMenu *aplikasi = topMenu(bar, "Maplikasi", QStringLiteral(" Aplikasi      "));
    entry(aplikasi, "Mpengaturan", QStringLiteral("Pengaturan"));
    entry(aplikasi, "Mlogin", QStringLiteral("Login"));
    entry(aplikasi, "Mlogout", QStringLiteral("Logout"));
    entry(aplikasi, "btnEditpassword", QStringLiteral("Ubah Password User"));
    entry(aplikasi, "Mbukupanduan", QStringLiteral("Buku Panduan"));
    entry(aplikasi, "Mkeluar", QStringLiteral("Keluar"));

    QMenu *admin = topMenu(bar, "Madmin", QStringLiteral("Admin"));
    entry(admin, "ad1", QStringLiteral("Operator"));
    submenu(admin, "ad2", QStringLiteral("Tabel Referensi"));
    entry(admin, "ad3", QStringLiteral("Backup Database"));
    entry(admin, "ad5", QStringLiteral("Query Data"));
    entry(admin, "MSettingReport", QStringLiteral("Setting Report"));

    QMenu *pdp = topMenu(bar, "Mpdp", QStringLiteral("Pendaftaran dan Pendataan"));
    submenu(pdp, "pdp1", QStringLiteral("Pendaftaran"));
    submenu(pdp, "pdp2", QStringLiteral("Pendataan"));
    // pdp3 and pdp4 start hidden; the other two pdp entries are visible submenus.
    entry(pdp, "pdp3", QStringLiteral("Keringanan"), false);
    entry(pdp, "pdp4", QStringLiteral("Jaminan Bongkar"), false);

    QMenu *ttp = topMenu(bar, "MPenetapan", QStringLiteral("Penetapan"));
    submenu(ttp, "ttp1", QStringLiteral("Penghitungan"));
    QMenu *penerbitan = submenu(ttp, "ttp2", QStringLiteral("Penerbitan"));
    // ttp5 ("Angsuran") sits two levels below ttp2, inside this unnamed submenu.
    QMenu *penerbitanPajak = submenu(penerbitan, nullptr, QStringLiteral("Penerbitan Pajak"));
    submenu(penerbitanPajak, "ttp5", QStringLiteral("Angsuran"));
    submenu(ttp, "ttp3", QStringLiteral("Menu SPT"));
    entry(ttp, "ttp4", QStringLiteral("Daftar WP/WR"), false);
    entry(ttp, "ttp6", QStringLiteral("Cetak Daftar SPT"), false);

    QMenu *str = topMenu(bar, "MPenyetoran", QStringLiteral("Penyetoran (BKP)"));
    submenu(str, "str1", QStringLiteral("Setoran Pajak Langsung"));
    submenu(str, "str2", QStringLiteral("Setoran Pajak Transfer"));
    submenu(str, "str3", QStringLiteral("Buku/Daftar Setoran"));
    entry(str, "str4", QStringLiteral("Entry Kekurangan Setoran BKP"));
    submenu(str, "str5", QStringLiteral("Validasi Jabong"));
    submenu(str, "str6", QStringLiteral("Validasi Sewa Aset"));
    entry(str, "str7", QStringLiteral("Ketikan BG"));

    QMenu *bk = topMenu(bar, "Mbukulapor", QStringLiteral("Pembukuan dan  Pelaporan"));
    submenu(bk, "bk1", QStringLiteral("Pembukuan"));
    entry(bk, "bk2", QStringLiteral("Pelaporan"), false);

    QMenu *tgh = topMenu(bar, "Mpenagihan", QStringLiteral("Penagihan"));
    submenu(tgh, "tgh1", QStringLiteral("Surat Teguran"));
    submenu(tgh, "tgh2", QStringLiteral("Surat Tagihan"));
    entry(tgh, "tgh5", QStringLiteral("Daftar Tunggakan"));
    entry(tgh, "tgh7", QStringLiteral("Daftar Buku Kendali"));
    entry(tgh, "tgh8", QStringLiteral("Setoran Harian"));
    // Entries appear in menu order, not in number order. tgh3, tgh4, tgh6 and tgh9 start hidden.
    entry(tgh, "tgh3", QStringLiteral("Daftar Ketetapan"), false);
    entry(tgh, "tgh4", QStringLiteral("Daftar Setoran"), false);
    entry(tgh, "tgh6", QStringLiteral("Daftar WP/WR"), false);
    entry(tgh, "tgh9", QStringLiteral("Lihat Setoran Reklame"), false);

    QMenu *bpd = topMenu(bar, "Mbpd", QStringLiteral("Setoran Pajak (BPD)"));
    entry(bpd, "bpd1", QStringLiteral("Entry Setoran Pajak"));
    entry(bpd, "bpd2", QStringLiteral("Entry Setoran Pajak v2"));
    entry(bpd, "bpd3", QStringLiteral("Validasi Penerimaan Jabong"));
    entry(bpd, "bpd4", QStringLiteral("Validasi Sewa Aset"));
    entry(bpd, "bpd5", QStringLiteral("Cetak Laporan Realisasi Penerimaan"));
}

} // namespace MainMenu
