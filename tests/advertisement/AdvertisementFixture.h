/*
 * Test base for the advertisement windows. SetUp seeds the taxpayers, the accounts and the
 * reference tables the windows read. The helpers drive a window through child object names: search
 * starts a return, pickAccount goes through the real picker, and save answers the confirmation.
 * shown, enabled, stored and audit read back what the window displays and what the database holds.
 */
#pragma once

#include "support/Fixtures.h"
#include "support/OperatorActions.h"
#include "support/PreviewCapture.h"

#include "platform/db/Query.h"
#include "platform/db/ServerClock.h"
#include "platform/ui/Frame.h"
#include "services/ShellState.h"
#include "services/upilihrekening.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace testsupport {

namespace adtexts {
// The message texts the windows show, for comparison with messages.texts() in the tests.
inline const QString Exists = QStringLiteral("SPT Sudah pernah Diinputkan....");
inline const QString Change = QStringLiteral("APAKAH DATA AKAN DIUBAH?");
inline const QString SaveIt = QStringLiteral("APAKAH DATA AKAN Di SAVE?");
inline const QString Locked = QStringLiteral("Data Tidak Dapat Diubah, Karena Sudah dalam Proses Selanjutnya...!!!");
} // namespace adtexts

// The main window with the billboard references: accounts and base prices
// (permanent 4.1.1.4.63 at 100,000 and 25 %, incidental 77 at 10,000, other
// media 83 to 86), road classes, angles and heights of two kinds, the weights
// 50/25/25, streets, a stage, tariff and position kinds of the 2016 rules;
// the server's today pinned to 20 March 2024, a clerk with every right.
class AdvertisementTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        platform::db::ServerClock::pin(QDateTime(QDate(2024, 3, 20), QTime(9, 0)));
        shellState().OperatorName = QStringLiteral("Petugas Satu");
        grantEveryRight();
        // Three taxpayers, 5001 to 5003, named "Toko <number>", with GOL 2, 1 and 2. Only 5003 has
        // STA "N". All three tuples use the same element types, which lets a single structured
        // binding take them.
        for (auto [nopok, gol, sta] : {std::tuple{5001, 2, ""}, std::tuple{5002, 1, ""}, std::tuple{5003, 2, "N"}})
            exec(QStringLiteral("insert into \"wpr\" (NOPOK, PR, GOL, BNAMA, BAL, BKEC, BKEL, STA) values "
                                "(:p0, 'P', :p1, :p2, 'Jl. Merdeka 1', 3, 4, :p3)"),
                 {nopok, gol, QStringLiteral("Toko %1").arg(nopok), QString::fromLatin1(sta)});
        // Every account shares the code 1.20.5.1.0.0.0.4.1.1.4.<JEN>.0 and differs only in JEN, so
        // tests find an account by JEN.
        account(63, "Reklame Papan Tetap", "M2/TH", 100000);
        account(77, "Reklame Kain", "M2/HR", 10000);
        account(80, "Reklame Spanduk", "M2/HR", 10000);
        account(83, "Reklame Selebaran", "LBR", 10000);
        account(84, "Reklame Melekat", "LBR", 10000);
        account(85, "Reklame Berjalan", "TH", 1000000);
        account(86, "Reklame Udara", "HR", 10000);
        // Only tblrnd_baru gets TARIF2, and only for JEN 63. Tariff kind 1 below names that
        // column.
        exec(QStringLiteral("update \"tblrnd_baru\" set TARIF2 = 150000 where JEN = 63"));
        // Three road classes of kind 1 and one of kind 2. The score is stored as text.
        for (auto [id, name, score, kind] :
             {std::tuple{1, "Jalan Protokol", "8", 1}, std::tuple{2, "Jalan Kolektor", "5", 1},
              std::tuple{3, "Jalan Lingkungan", "3", 1}, std::tuple{4, "Kawasan Khusus", "9", 2}})
            exec(QStringLiteral("insert into \"refkawasan\" values (:p0, :p1, :p2, :p3)"),
                 {id, QString::fromLatin1(name), QString::fromLatin1(score), kind});
        for (auto [kind, name, score] : {std::tuple{1, "Satu arah", 10}, std::tuple{1, "Dua arah", 20},
                                         std::tuple{1, "Empat arah", 40}, std::tuple{2, "Bebas", 2}}) {
            exec(QStringLiteral("insert into \"refsudutpandang\" values (:p0, :p1, :p2)"),
                 {kind, QString::fromLatin1(name), score});
        }
        for (auto [kind, name, score] :
             {std::tuple{1, "Rendah", 5}, std::tuple{1, "Tinggi", 10}, std::tuple{2, "Sedang", 1}})
            exec(QStringLiteral("insert into \"refketinggian\" values (:p0, :p1, :p2)"),
                 {kind, QString::fromLatin1(name), score});
        exec(QStringLiteral("insert into \"refbobotreklame\" values (50, 25, 25)"));
        exec(QStringLiteral("insert into \"tabjalan\" values (1, 'Jl. Sudirman'), (2, 'Jl. Thamrin')"));
        exec(QStringLiteral("insert into \"refpanggung\" values (1, 'Panggung Alun-alun')"));
        exec(QStringLiteral("insert into \"refjenisreklametarif\" values (1, 'Tarif Utama', 'TARIF2'), "
                            "(2, 'Tarif Lama', 'TARIF_LAMA'), (3, 'Tarif Tiga', 'TARIF3')"));
        exec(QStringLiteral("insert into \"refjenisposisi\" values (1, 'Di Atas Bangunan'), (2, 'Di Tanah')"));
    }

    void account(int jen, const char *name, const char *unit, int price)
    {
        // v holds JEN, name, unit and price. tblrek gets v0 to v2, so :p2 is the unit there. Both
        // rate tables get v0, v1 and v3, so :p2 is the price there. Each account is written with
        // PCT 25 in all three tables.
        const QVariantList v{jen, QString::fromLatin1(name), QString::fromLatin1(unit), price};
        exec(QStringLiteral("insert into \"tblrek\" (URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, JEN, "
                            "SUB, NMREK, PCT, NOPD, SATUAN) values (1, 20, 5, 1, 0, 0, 0, 4, 1, 1, 4, :p0, 0, :p1, "
                            "25, 11, :p2)"),
             {v[0], v[1], v[2]});
        for (const char *table : {"tblrnd", "tblrnd_baru"})
            exec(QStringLiteral(
                     "insert into \"%1\" (URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, JEN, "
                     "SUB, NMREK, TARIF, PCT) values (1, 20, 5, 1, 0, 0, 0, 4, 1, 1, 4, :p0, 0, :p1, :p2, 25)")
                     .arg(QString::fromLatin1(table)),
                 {v[0], v[1], v[3]});
    }

    template <class W = platform::ui::WorkWindow> W *open(const char *entry, const char *window)
    {
        // W defaults to WorkWindow; the call is forwarded to openFromMenu with the two names.
        return openFromMenu<W>(QString::fromLatin1(entry), QString::fromLatin1(window));
    }

    // Types the taxpayer, the location and the period and presses the search.
    static void search(QWidget *w, qint64 nopok, int ke, const QDate &period, const char *kind = nullptr)
    {
        // Sets the year to 1 January of the period's year. The month and the day are set only when
        // that field is visible in the window; then cxButton4 runs the search.
        type(w, "enopok", QString::number(nopok));
        type(w, "elokasi", QString::number(ke));
        child<QDateEdit>(w, QStringLiteral("datetahun"))->setDate(QDate(period.year(), 1, 1));
        // The permanent window's month and day are hidden: nobody sets them.
        if (auto *month = child<QDateEdit>(w, QStringLiteral("datebulan")); month->isVisibleTo(w))
            month->setDate(QDate(period.year(), period.month(), 1));
        if (auto *day = child<QDateEdit>(w, QStringLiteral("datehari")); day->isVisibleTo(w))
            day->setDate(period);
        if (kind)
            child<QComboBox>(w, QStringLiteral("cxComboBox1"))->setCurrentText(QString::fromLatin1(kind));
        press(w, "cxButton4");
    }

    // The account picker opened by the ellipsis: picks the account of the JEN.
    void pickAccount(QWidget *w, int jen)
    {
        // The ellipsis opens the picker, which is then found by the object name it is given on
        // construction. The ASSERTs end the helper early on failure. locate moves the list to the
        // account with that JEN before choose() hands it to pick(). processEvents lets pending
        // events run before the caller checks the window.
        press(w, "btrekening");
        auto *picker =
            qobject_cast<Tformpilihrekening *>(platform::ui::Frame::find(QStringLiteral("formpilihrekening")));
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(picker->refrekening()->locate(QStringLiteral("JEN"), jen)) << "the picker offers no JEN " << jen;
        picker->choose();
        processEvents();
    }

    static QString shown(QWidget *w, const char *name)
    {
        // A QComboBox is read through currentText because it has no "text" property. A missing
        // child reads as an empty string.
        QObject *o = child<QObject>(w, QString::fromLatin1(name));
        if (auto *list = qobject_cast<QComboBox *>(o))
            return list->currentText();
        return o ? o->property("text").toString() : QString();
    }
    static bool enabled(QWidget *w, const char *name)
    {
        // A missing child counts as disabled.
        auto *c = child<QWidget>(w, QString::fromLatin1(name));
        return c && c->isEnabled();
    }

    void save(QWidget *w)
    {
        // Queues a true answer before pressing btsimpan, so the save question is answered yes.
        messages.answer({true});
        press(w, "btsimpan");
    }

    // Columns of the advertisement rows, "|" between them, a row per line, in key order.
    QStringList stored(const char *columns)
    {
        // Orders by the key columns so the result is the same on every run. The column list is
        // inserted as written, and "*" also works.
        return rowsAsText(QStringLiteral("select %1 from \"sptre\" order by NOPOK, THP, BLP, HRP, KE, KDRE")
                              .arg(QString::fromLatin1(columns)));
    }
    QStringList audit()
    {
        // Only audit rows whose description starts with "Entri data" are returned, ordered by
        // process kind.
        return rowsAsText(
            QStringLiteral("select \"tblhistoriproses_keterangan\", \"tblhistoriproses_jenisproses\" from "
                           "\"tblhistoriproses\" where \"tblhistoriproses_keterangan\" like 'Entri data%' "
                           "order by \"tblhistoriproses_jenisproses\""));
    }
};

} // namespace testsupport
