/*
 * Gives the groundwater tests a fixed reference, taxpayer 8001 and helpers that write returns and
 * settings rows straight into the database. SetUp must run before the helpers. It empties and
 * refills the six reference tables and adds the taxpayer. It also points the "workstation2"
 * connection at the same database, so elsewhere() writes through a second connection.
 * addGroundwater and addSettings store values that agree with that reference, and tierRowCount
 * reads back the per-tier rows a save writes.
 */
#pragma once

#include "returns/ReturnFixture.h"

#include "platform/db/BoundStatement.h"
#include "platform/db/Connection.h"

namespace testsupport {

// The groundwater reference of 2013: tiers 0-50, 50-100 and open above 100;
// components 0.5, 0.25, 0.25; two water-source classes (2 and 3), two user
// classes (1, 2, 4 and 2, 3, 5 by tier) and a recovery class (2); the
// reference price 1500. Taxpayers of group 1 whose business type "AIR" has
// the groundwater account at 20 %.
class GroundwaterTest : public ReturnTest {
protected:
    void SetUp() override
    {
        ReturnTest::SetUp();
        // Emptying each reference table before the inserts keeps a row left by an earlier test
        // from adding a second class, price or tier.
        for (const char *table : {"refairtanahharga", "refairtanahbobot", "refairtanahsda", "refairtanahpemakai",
                                  "refairtanahpemulihan", "refairtanahvolume"})
            exec(QStringLiteral("delete from \"%1\"").arg(QString::fromLatin1(table)));
        exec(QStringLiteral("insert into \"refairtanahharga\" values (1, 2013, 1500)"));
        exec(QStringLiteral("insert into \"refairtanahbobot\" values (1, 2013, 0.5, 0.25, 0.25)"));
        exec(QStringLiteral("insert into \"refairtanahsda\" values (2013, 1, 'Sumur Dangkal', 2)"));
        exec(QStringLiteral("insert into \"refairtanahsda\" values (2013, 2, 'Sumur Dalam', 3)"));
        exec(QStringLiteral("insert into \"refairtanahpemakai\" (\"refairtanahpemakai_periode\", "
                            "\"refairtanahpemakai_urut\", \"refairtanahpemakai_nama\", \"refairtanahpemakai_vol1\", "
                            "\"refairtanahpemakai_vol2\", \"refairtanahpemakai_vol3\") values "
                            "(2013, 1, 'Niaga Kecil', 1, 2, 4), (2013, 2, 'Industri', 2, 3, 5)"));
        exec(QStringLiteral("insert into \"refairtanahpemulihan\" values (2013, 1, 'Rusak', 2)"));
        exec(QStringLiteral("insert into \"refairtanahvolume\" values (0, 50, 'refairtanahpemakai_vol1', '0 - 50'), "
                            "(50, 50, 'refairtanahpemakai_vol2', '51 - 100'), "
                            "(100, 0, 'refairtanahpemakai_vol3', '> 100')"));
        addTaxpayer({8001, "1", "AIR"});
        // The second connection copies the current record's parameters, so its statements reach
        // the same database but commit on their own, apart from the window under test.
        platform::db::Connection::byName(QStringLiteral("workstation2"))
            .setParams(platform::db::Connection::record().params());
    }
    // What another workstation runs, committed at once.
    static void elsewhere(const QString &sql, const QVariantList &values = {})
    {
        platform::db::BoundStatement(sql, values).exec(QStringLiteral("workstation2"));
    }
    // A stored groundwater return of the groundwater account at 20 %.
    void addGroundwater(qint64 nopok, int blp, const QVariantMap &columns = {})
    {
        // The defaults agree with the reference: 120 at the first classes' weights and price 2000
        // give 95000 at 20 %, the figure the window recalculates.
        QVariantMap values{{QStringLiteral("AYT"), 8},       {QStringLiteral("GOL"), 1},
                           {QStringLiteral("TARIFPC"), 20},  {QStringLiteral("VOLUM"), 120},
                           {QStringLiteral("PAJAK"), 95000}, {QStringLiteral("CARA"), QStringLiteral("O")}};
        // Inserting another map replaces keys already present, so columns overrides any default,
        // as BUSPT or PAJAK do in the relief tests.
        values.insert(columns);
        addReturn("sptibt", nopok, 24, blp, values);
    }
    void addSettings(qint64 nopok, const char *price = "2000")
    {
        // Weights 2, 1 and 2 are those of the first water-source class, the first user class's
        // first tier and the recovery class; the window finds its classes again by these weights.
        exec(QStringLiteral(
                 "insert into \"tbair\" (NOPOK, HRGA1, NSUMBER1, NUNTUK1, NPULIH1) values (:p0, :p1, 2, 1, 2)"),
             {nopok, QString::fromLatin1(price)});
    }
    int tierRowCount(qint64 nopok, int blp)
    {
        return scalar(QStringLiteral("select count(*) from \"tblairtanahdetil\" where NOPOK = :p0 and BLP = :p1"),
                      {nopok, blp})
            .toInt();
    }
};

} // namespace testsupport
