#include "support/Fixtures.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "returns/DeleteReturn.h"
#include "returns/ReturnStatements.h"
#include "returns/SaveReturn.h"
#include "returns/rules/ReturnTables.h"

#include <QSet>

using returns::KeyPart;

namespace {

class ReturnTablesTest : public testsupport::DbTest {
protected:
    QStringList columns(const QString &table)
    {
        platform::db::Query q;
        q.setSql(QStringLiteral("select * from \"%1\" where 1 = 0").arg(table));
        q.open();
        QStringList names;
        for (const QString &f : q.fieldNames())
            names << f.toUpper();
        return names;
    }
};

// The columns that the payment and follow-up windows read by name from any return table.
const char *const SharedColumns =
    "THP BLP HRP KE PR GOL NOPOK KEC KEL PEND PAD PJK AYT JEN SUB BU RPOMZ TARIFPC TARIFRP BUNGAPC BUNGARP PCRING "
    "RPRING PAJAK THSPT BLSPT HRSPT AYSPT NOSPT KESPT BUSPT THSKP BLSKP HRSKP AYSKP NOSKP NOUSKP KESKP RPSKP RPSSKP "
    "HRPER BLPER THPER NOPER THSPER BLSPER HRSPER RPOMP PAJAKP RPSPER THKB BLKB HRKB AYKB NOKB NOUKB KEKB OMKB PAKB "
    "NAKB BAKB BUKB ADKB RPKB "
    "LAPKB NOSKB RPSKB THSSP BLSSP HRSSP AYSSP NOSSP KESSP RPSSP TPSET LUNAS THESSP BLESSP HRESSP THSTP BLSTP HRSTP "
    "AYSTP NOSTP KESTP BASTP BUSTP DESTP NASTP ADSTP RPSTP THBSTP BLBSTP HRBSTP THTSTP BLTSTP HRTSTP THGSTP BLGSTP "
    "HRGSTP NOGSTP THPSTP BLPSTP HRPSTP NOPSTP THSSTP BLSSTP HRSSTP NOSSTP RPSSTP "
    // beyond the list: the leading account parts, the return's own columns and date families
    "URS PEM ORG PRG KGT DIN BID RPOMT JUMHR CARA BUKU KAS NOTA THMUJ BLMUJ HRMUJ THAKJ BLAKJ HRAKJ THTSPT BLTSPT "
    "HRTSPT THBSPT BLBSPT HRBSPT THESPT BLESPT HRESPT THBSKP BLBSKP HRBSKP THBKB BLBKB HRBKB NONI THNI BLNI HRNI NOANG "
    "THANG BLANG HRANG THSANG1 BLSANG1 HRSANG1 SPT_JMLANGSUR SPTANG_BNGTMBHN SPTANG_TOTTMBHN SPT_BULANKBAWAL "
    "SPT_BULANKBAKHIR TBLPENDATAAN_ID";

TEST_F(ReturnTablesTest, EveryReturnTableOffersTheCommonLayout)
{
    const QStringList shared = QString::fromLatin1(SharedColumns).split(QLatin1Char(' '));
    const QStringList layout = columns(QStringLiteral("sptlayout"));
    EXPECT_EQ(QSet<QString>(layout.begin(), layout.end()), QSet<QString>(shared.begin(), shared.end()));
    EXPECT_EQ(layout.size(), shared.size()) << "each column once";
    // Each then has the street of the row, after its own columns.
    const QString street = QStringLiteral("KDJLN");
    for (const char *table : {"sptht", "sptrm", "sptpk", "sptbr"})
        EXPECT_EQ(columns(QString::fromLatin1(table)), layout + QStringList{street}) << table;
    const QStringList entertainment = layout + QStringList{QStringLiteral("KDHR"), street};
    EXPECT_EQ(columns(QStringLiteral("spthi")), entertainment);
}

// The key that differs from `key` in one part.
ReturnKey otherIn(ReturnKey key, KeyPart part)
{
    switch (part) {
    case KeyPart::Taxpayer:
        ++key.nopok;
        break;
    case KeyPart::Year:
        ++key.thp;
        break;
    case KeyPart::Month:
        ++key.blp;
        break;
    case KeyPart::Day:
        key.hrp = 5;
        break;
    case KeyPart::Location:
        key.ke = 2;
        break;
    case KeyPart::Kind:
        key.kdre = QStringLiteral("I");
        break;
    }
    return key;
}

// Each table's description is the key of its unique index: rows that differ
// in one part of it are stored side by side, each saved, found and deleted
// alone by its key; a part the description leaves out tells no rows apart
// (the index refuses them), and a part kept empty is the same as 0.
TEST_F(ReturnTablesTest, EveryDescribedKeyTellsTheRowsOfItsTableApart)
{
    const KeyPart allParts[] = {KeyPart::Taxpayer, KeyPart::Year,     KeyPart::Month,
                                KeyPart::Day,      KeyPart::Location, KeyPart::Kind};
    for (const returns::ReturnTable &table : returns::ReturnTables()) {
        SCOPED_TRACE(table.table.toStdString());
        const QStringList tableColumns = columns(table.table);
        ReturnKey base{table.table, 7, 24, table.monthMayBeEmpty ? 0 : 3, 0, std::nullopt, QString()};
        if (table.hasKeyPart(KeyPart::Location))
            base.ke = 1;
        if (table.hasKeyPart(KeyPart::Kind))
            base.kdre = QStringLiteral("T");
        QList<ReturnKey> keys{base};
        for (KeyPart part : table.key)
            keys << otherIn(base, part);
        for (const ReturnKey &key : keys) {
            returns::ReturnSave save;
            save.key = key;
            save.values = {{QStringLiteral("NOSPT"), QStringLiteral("S-%1").arg(keys.indexOf(key))}};
            ASSERT_EQ(returns::SaveReturn(save), QString()) << keys.indexOf(key);
            save.values.clear();
            EXPECT_EQ(returns::SaveReturn(save), returns::ReturnExists) << keys.indexOf(key);
        }
        for (const ReturnKey &key : keys) {
            platform::db::Query row;
            returns::OpenReturnRow(row, key);
            ASSERT_EQ(row.recordCount(), 1) << keys.indexOf(key);
            EXPECT_EQ(row.asString(QStringLiteral("NOSPT")), QStringLiteral("S-%1").arg(keys.indexOf(key)));
            EXPECT_EQ(returns::KeyOfRow(table, row), key) << keys.indexOf(key);
        }

        // The same key with its empty parts written otherwise (a day and a
        // location 0, a yearly row's month empty), or with a part that the
        // description leaves out set: the index refuses it as the same row.
        auto insertBase = [&](const QString &column, const QVariant &value) {
            QVariantMap v{{QStringLiteral("NOPOK"), base.nopok},
                          {QStringLiteral("THP"), base.thp},
                          {QStringLiteral("BLP"), base.blp}};
            if (base.ke)
                v.insert(QStringLiteral("KE"), *base.ke);
            if (!base.kdre.isEmpty())
                v.insert(QStringLiteral("KDRE"), base.kdre);
            v.insert(column, value);
            QStringList params;
            for (int i = 0; i < v.size(); ++i)
                params << QStringLiteral(":p%1").arg(i);
            exec(QStringLiteral("insert into \"%1\" (%2) values (%3)")
                     .arg(table.table, v.keys().join(QStringLiteral(", ")), params.join(QStringLiteral(", "))),
                 v.values());
        };
        EXPECT_THROW(insertBase(QStringLiteral("HRP"), 0), platform::db::DbError);
        if (!base.ke) {
            EXPECT_THROW(insertBase(QStringLiteral("KE"), 0), platform::db::DbError);
        }
        if (table.monthMayBeEmpty) {
            EXPECT_THROW(insertBase(QStringLiteral("BLP"), QVariant()), platform::db::DbError);
        }
        for (KeyPart part : allParts) {
            const QString column = returns::KeyColumn(part);
            if (table.hasKeyPart(part) || !tableColumns.contains(column))
                continue;
            const ReturnKey other = otherIn(base, part);
            EXPECT_THROW(insertBase(column, returns::KeyValue(other, part)), platform::db::DbError)
                << column.toStdString();
        }

        // Each deleted alone by its key.
        for (qsizetype i = keys.size() - 1; i >= 0; --i) {
            EXPECT_EQ(returns::DeleteReturn(keys[i]), QString()) << i;
            EXPECT_EQ(scalar(QStringLiteral("select count(*) from \"%1\"").arg(table.table)).toInt(), i);
        }
    }
}

// The dismantling guarantee's number is typed text, leading zeros and all.
TEST_F(ReturnTablesTest, TheAdvertisementGuaranteeNumberIsText)
{
    for (const char *number : {"JB-2024/017", "0012"})
        exec(QStringLiteral("insert into \"sptre\" (NOPOK, THP, BLP, KE, KDRE, NOANG) values (7, 24, 0, :p0, 'T', "
                            ":p1)"),
             {QString::fromLatin1(number).size(), QString::fromLatin1(number)});
    platform::db::Query q;
    q.setSql(QStringLiteral("select NOANG from \"sptre\" order by KE"));
    q.open();
    ASSERT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.valueAt(0, 0).toString(), QStringLiteral("0012"));
    EXPECT_EQ(q.valueAt(1, 0).toString(), QStringLiteral("JB-2024/017"));
}

} // namespace
