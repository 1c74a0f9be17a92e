#include "support/Fixtures.h"

#include "platform/db/Query.h"

#include <QSet>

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
    for (const char *table : {"sptht", "sptrm", "sptpk", "sptbr"})
        EXPECT_EQ(columns(QString::fromLatin1(table)), layout) << table;
    EXPECT_EQ(columns(QStringLiteral("spthi")), layout + QStringList{QStringLiteral("KDHR")});
}

} // namespace
