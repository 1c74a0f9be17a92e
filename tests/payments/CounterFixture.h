#pragma once

#include "PaymentFixture.h"

#include "platform/db/Query.h"

namespace testsupport {

// What the tests of the rest of the counter share beside the payment
// fixture: accounts of their own, the stored columns of a row compared with
// what is expected, and the rows of a table as text, so that "nothing
// changed" is one comparison.
class CounterTest : public PaymentTest {
protected:
    struct Account {
        int pend, pjk, ayt, jen;
        const char *name;
    };
    // Accounts 1.20.1.20.26.0.0.<PEND>.1.<PJK>.<AYT>.<JEN>.0.
    void addAccounts(std::initializer_list<Account> accounts)
    {
        for (const Account &a : accounts)
            exec(QStringLiteral("INSERT INTO \"tblrek\" (URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, JEN, "
                                "SUB, NMREK) VALUES (1, 20, 1, 20, 26, 0, 0, :p0, 1, :p1, :p2, :p3, 0, :p4)"),
                 {a.pend, a.pjk, a.ayt, a.jen, QString::fromLatin1(a.name)});
    }
    // The only row the select finds holds the expected values: texts as
    // texts, numbers and amounts exactly, NULL as NULL.
    void expectOnlyRow(const QString &select, const QVariantMap &expected)
    {
        platform::db::Query q;
        q.setSql(select);
        q.open();
        ASSERT_EQ(q.recordCount(), 1) << select.toStdString();
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QVariant stored = q.value(it.key());
            if (it.value().isNull())
                EXPECT_TRUE(stored.isNull()) << it.key().toStdString() << " = " << stored.toString().toStdString();
            else if (it.value().typeId() == QMetaType::QString)
                EXPECT_EQ(stored.toString(), it.value().toString()) << it.key().toStdString();
            else
                EXPECT_EQ(money(stored), money(it.value())) << it.key().toStdString();
        }
    }
    // Every row of the table as text, sorted.
    QStringList rowsOf(const QString &table)
    {
        platform::db::Query q;
        q.setSql(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
        q.open();
        QStringList rows;
        for (int r = 0; r < q.recordCount(); ++r) {
            QStringList values;
            for (int c = 0; c < q.fieldNames().size(); ++c)
                values << q.valueAt(r, c).toString();
            rows << table + QLatin1Char('|') + values.join(QLatin1Char('|'));
        }
        rows.sort();
        return rows;
    }
};

} // namespace testsupport
