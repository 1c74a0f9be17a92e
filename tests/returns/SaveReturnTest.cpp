#include "ReturnFixture.h"

#include "platform/db/BoundStatement.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "returns/SaveReturn.h"
#include "returns/Upendataanhotel.h"
#include "support/SecondWorkstation.h"

using platform::db::BoundStatement;
using platform::db::Connection;
using testsupport::child;

namespace {

using namespace testsupport::returntexts;

// An incidental billboard of the taxpayer: 2024, March the 5th, location 1.
returns::ReturnSave billboard(qint64 nopok, const QString &nospt)
{
    returns::ReturnSave save;
    save.key = {QStringLiteral("sptre"), nopok, 24, 3, 5, 1, QStringLiteral("I")};
    save.values = {{QStringLiteral("NOSPT"), nospt}, {QStringLiteral("PAJAK"), 750000}};
    save.accountName = QStringLiteral("Reklame Insidentil");
    return save;
}

// The second workstation stores the billboard inside a larger save of its
// own and holds that open before it commits.
[[maybe_unused]] const bool billboardJob = secondworkstation::registerJob(
    QStringLiteral("billboard"), [](qint64 nopok, const QString &nospt, const std::function<void()> &beforeCommit) {
        platform::db::Transaction larger(Connection::record());
        if (const QString refusal = returns::SaveReturn(billboard(nopok, nospt)); !refusal.isEmpty())
            return refusal;
        beforeCommit();
        larger.commit();
        return QString();
    });

const QString Workstation = QStringLiteral("workstation2");

class SaveReturnTest : public testsupport::ReturnTest {
protected:
    void SetUp() override
    {
        ReturnTest::SetUp();
        addTaxpayer({4001, "3", "HTL1"});
        // A second workstation: its own connection to the same database.
        Connection::byName(Workstation).setParams(Connection::record().params());
    }
    // What the other workstation runs, committed at once.
    void elsewhere(const QString &sql, const QVariantList &values = {})
    {
        BoundStatement(sql, values).exec(Workstation);
    }
    TFormPendataanHotel *startMarch()
    {
        auto *w = open<TFormPendataanHotel>("PajakHotel", "FormPendataanHotel");
        proses(w, 4001, 2024, 3);
        enter(w, "edbomsetbulanan", QStringLiteral("3.000.000"));
        return w;
    }
    static returns::ReturnSave march(const QVariantMap &values = {{QStringLiteral("PAJAK"), 300000}})
    {
        returns::ReturnSave save;
        save.key = {QStringLiteral("sptht"), 4001, 24, 3, 0, {}, {}};
        save.values = values;
        save.accountName = QStringLiteral("Hotel Berbintang");
        return save;
    }
};

TEST_F(SaveReturnTest, AFailedAuditRowStoresNoReturnAndKeepsThePlaceholder)
{
    addPlaceholder("sptht", 4001, 24, 3);
    messages.answer({true}); // replace the placeholder
    TFormPendataanHotel *w = startMarch();
    failWritesTo(QStringLiteral("tblhistoriproses"));
    messages.clear();
    save(w);
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[1].kind, platform::ui::MessageKind::Error);
    EXPECT_TRUE(messages.shown()[1].text.contains(QStringLiteral("injected failure")));
    ASSERT_EQ(count("sptht"), 1);
    EXPECT_EQ(storedColumns("sptht", 4001, "HRESPT,RPOMZ,PAJAK"), QStringLiteral("0|0|0")) << "still the placeholder";
    EXPECT_TRUE(audit().isEmpty());
    EXPECT_EQ(shown(w, "edbomsetbulanan"), QStringLiteral("3.000.000")) << "what was typed stays";
    EXPECT_EQ(shown(w, "btsimpan"), QStringLiteral("&Simpan"));
}

TEST_F(SaveReturnTest, TwoWorkstationsSavingOnePeriodLeaveOneReturn)
{
    // The other workstation stores March while this one is typing it.
    TFormPendataanHotel *w = startMarch();
    elsewhere(
        QStringLiteral("insert into \"sptht\" (NOPOK, THP, BLP, PAJAK, NOSPT) values (4001, 24, 3, 500000, 'LAIN')"));
    messages.clear();
    save(w);
    EXPECT_EQ(messages.texts(), (QStringList{SaveIt, Exists}));
    ASSERT_EQ(count("sptht"), 1);
    EXPECT_EQ(storedColumns("sptht", 4001, "NOSPT,PAJAK"), QStringLiteral("LAIN|500000"));
    EXPECT_TRUE(audit().isEmpty());

    // The same through the operation: the second save of a period is refused.
    EXPECT_EQ(returns::SaveReturn(march()), Exists);
    returns::ReturnSave april = march();
    april.key.blp = 4;
    EXPECT_EQ(returns::SaveReturn(april), QString());
    EXPECT_EQ(returns::SaveReturn(april), Exists);
    EXPECT_EQ(count("sptht"), 2);

    // The table's key refuses the second row whoever writes it: a monthly
    // return stored with day 0 or without a day is the same return.
    for (const char *day : {"NULL", "0"}) {
        SCOPED_TRACE(day);
        EXPECT_THROW(elsewhere(QStringLiteral("insert into \"sptht\" (NOPOK, THP, BLP, HRP) values (4001, 24, 4, %1)")
                                   .arg(QString::fromLatin1(day))),
                     platform::db::DbError);
    }
    elsewhere(QStringLiteral("insert into \"sptht\" (NOPOK, THP, BLP, HRP) values (4001, 24, 4, 5)"));
    EXPECT_THROW(elsewhere(QStringLiteral("insert into \"sptht\" (NOPOK, THP, BLP, HRP) values (4001, 24, 4, 5)")),
                 platform::db::DbError);
    EXPECT_EQ(count("sptht"), 3);
}

TEST_F(SaveReturnTest, AReturnChangedElsewhereMeanwhileIsNotOverwritten)
{
    // Assessed by another workstation after it was opened here.
    addReturn("sptht", 4001, 24, 3);
    messages.answer({true});
    TFormPendataanHotel *w = open<TFormPendataanHotel>("PajakHotel", "FormPendataanHotel");
    proses(w, 4001, 2024, 3);
    testsupport::type(w, "cxDBTextEdit1", QStringLiteral("UBAH"));
    elsewhere(QStringLiteral("update \"sptht\" set NOSKP = 12, NOUSKP = 12 where NOPOK = 4001"));
    messages.clear();
    save(w);
    EXPECT_EQ(messages.texts().last(), Locked);
    EXPECT_EQ(stored("sptht", 4001, "NOSPT"), QStringLiteral("LAMA"));

    // A placeholder that became a return elsewhere is not replaced.
    addPlaceholder("sptht", 4001, 24, 4);
    messages.answer({true});
    proses(w, 4001, 2024, 4);
    enter(w, "edbomsetbulanan", QStringLiteral("1.000.000"));
    elsewhere(QStringLiteral("update \"sptht\" set RPOMZ = 7000000, PAJAK = 700000 where BLP = 4"));
    messages.clear();
    save(w);
    EXPECT_EQ(messages.texts().last(), Exists);
    EXPECT_EQ(storedColumns("sptht", 4001, "RPOMZ,PAJAK", 4), QStringLiteral("7000000|700000"));

    // A return deleted elsewhere is not written again.
    returns::ReturnSave change = march({{QStringLiteral("NOSPT"), QStringLiteral("X")}});
    change.isNew = false;
    change.key.blp = 2;
    EXPECT_EQ(returns::SaveReturn(change), NotFound);
    EXPECT_TRUE(audit().isEmpty());
}

TEST_F(SaveReturnTest, AnotherWorkstationFirstInsideALargerSaveIsARefusalThatLeavesTheSaveUsable)
{
    // The other workstation has stored the billboard and not yet committed.
    secondworkstation::Peer peer(appPath(), 4001, QStringLiteral("LAIN"), 3000, QStringLiteral("billboard"));
    ASSERT_TRUE(peer.waitUntilHolding());
    {
        // A larger save here: a hotel return, then the same billboard. On the
        // server the look-up cannot see the other row, the insert waits for
        // it and is refused by the key; on the embedded file this save waits
        // at its begin and finds the row.
        platform::db::Transaction larger(Connection::record());
        EXPECT_EQ(returns::SaveReturn(march()), QString());
        EXPECT_EQ(returns::SaveReturn(billboard(4001, QStringLiteral("SINI"))), Exists);
        EXPECT_EQ(count("sptht"), 1) << "the larger save still runs statements";
        EXPECT_EQ(count("sptre"), 1);
        EXPECT_THROW(larger.commit(), platform::db::DbError) << "a refused part: the larger save cannot commit";
    }
    EXPECT_EQ(peer.result(), QStringLiteral("stored"));
    EXPECT_EQ(count("sptht"), 0);
    EXPECT_EQ(storedColumns("sptre", 4001, "NOSPT,HRP,KDRE"), QStringLiteral("LAIN|5|I"));
    EXPECT_EQ(audit().size(), 1) << "the other workstation's";

    // Stored inside a larger save, a return commits with it, and goes with its rollback.
    {
        platform::db::Transaction larger(Connection::record());
        EXPECT_EQ(returns::SaveReturn(march()), QString());
        larger.commit();
    }
    {
        platform::db::Transaction larger(Connection::record());
        returns::ReturnSave april = march();
        april.key.blp = 4;
        EXPECT_EQ(returns::SaveReturn(april), QString());
    }
    EXPECT_EQ(count("sptht"), 1);
    EXPECT_EQ(audit().size(), 2);
}

} // namespace
