/*
 * Test fixture on top of MainWindowTest that seeds the district, village and business-type
 * reference tables before each test. It offers helpers that insert one "wpr" taxpayer row and
 * count the rows of a table. The base SetUp runs first, before any insert, and every row goes
 * through exec with parameters bound in order.
 */
#pragma once

#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "platform/ui/LookupCombo.h"
#include "platform/ui/WorkWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace testsupport {

// The main window, data module and reference rows of the register: two
// districts that both have a village 1, and business types of three groups.
class RegisterTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Districts 1 and 2 are inserted here so that the villages below can refer to both of
        // them.
        for (const auto &[kec, name] : {std::pair{1, "Utara"}, std::pair{2, "Selatan"}})
            exec(QStringLiteral("insert into \"tabkec\" (KEC, NMKEC) values (:p0, :p1)"),
                 {kec, QString::fromLatin1(name)});
        const struct {
            int kec, kel;
            const char *name;
        } villages[] = {{1, 0, "Kec. Utara"}, {1, 1, "Sukamaju"}, {1, 2, "Mekar"}, {2, 1, "Sukamaju"}};
        for (const auto &v : villages)
            exec(QStringLiteral("insert into \"tabkel\" (KEC, KEL, NMKEL) values (:p0, :p1, :p2)"),
                 {v.kec, v.kel, QString::fromLatin1(v.name)});
        const struct {
            const char *kdbu, *nmbu;
            int gol, ayat, jenis;
        } types[] = {{"AIR", "Air Tanah", 1, 8, 1},
                     {"H00", "Pajak Hotel", 2, 1, 0},
                     {"H01", "Hotel Bintang", 2, 1, 1},
                     {"R01", "Rumah Makan", 3, 2, 1}};
        for (const auto &t : types)
            exec(QStringLiteral(
                     "insert into \"tabbdu\" (KDBU, NMBU, GOL, AYAT, JENIS) values (:p0, :p1, :p2, :p3, :p4)"),
                 {QString::fromLatin1(t.kdbu), QString::fromLatin1(t.nmbu), t.gol, t.ayat, t.jenis});
    }

    struct Taxpayer {
        qint64 nopok;
        QString pr, gol, pnama, bnama;
        QVariant bkec, bkel, bbu, pbu, sta;
        // These fields have defaults so that an aggregate initialiser can leave them out; left
        // out, they bind an empty QString or an invalid QVariant.
        QString pal = {}, bal = {};
        QVariant pkec = {}, pkel = {};
    };
    void addTaxpayer(const Taxpayer &t)
    {
        // The values bind to :p0..:p13 by position, so the list must keep the order of the column
        // list.
        exec(QStringLiteral("insert into \"wpr\" (NOPOK, PR, GOL, PNAMA, BNAMA, BKEC, BKEL, BBU, PBU, STA, PAL, BAL, "
                            "PKEC, PKEL) values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9, :p10, :p11, :p12, "
                            ":p13)"),
             {t.nopok, t.pr, t.gol, t.pnama, t.bnama, t.bkec, t.bkel, t.bbu, t.pbu, t.sta, t.pal, t.bal, t.pkec,
              t.pkel});
    }
    // The table name is spliced into the SQL inside quotes rather than bound, so it must be the
    // exact name of an existing table.
    int count(const QString &table) { return scalar(QStringLiteral("select count(*) from \"%1\"").arg(table)).toInt(); }
};

} // namespace testsupport
