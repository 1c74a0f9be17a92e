/*
 * Seeds one assessed March 2024 return and its instalment rows for the instalment tests, and reads
 * back row counts, the shell's status panel and the process-history table. assessed() and
 * addInstalment() both lay fixed defaults under the caller's columns, adding a default only where
 * the caller gave no value, so a test overrides any column by naming it. The instalment rows point
 * at the seeded return through the same NOPOK, year 24 and month Month.
 */
#pragma once

#include "FollowupFixture.h"

#include "services/ShellHost.h"

namespace testsupport {

// A hotel return of March 2024 carrying an underpayment assessment of
// 1,000,000 due on 10 April 2024, and the helpers of the instalment tests.
// The clock stands at 20 May 2024.
class InstalmentTest : public FollowupTest {
protected:
    static constexpr int Month = 3;

    // Columns passed by the caller are kept; NOKB, RPKB and NOSKP get their defaults only when
    // absent. NOSKP's default carries spaces around 77, which the entry form later shows as plain
    // 77.
    QVariantMap assessed(QVariantMap columns = {}) const
    {
        QVariantMap row = dated(QStringLiteral("KB"), QDate(2024, 3, 1), columns);
        row = dated(QStringLiteral("BKB"), QDate(2024, 4, 10), row);
        for (const auto &[k, v] : {std::pair{"NOKB", QVariant(3)}, std::pair{"RPKB", QVariant(1000000)},
                                   std::pair{"NOSKP", QVariant(QStringLiteral(" 77 "))}})
            if (!row.contains(QString::fromLatin1(k)))
                row.insert(QString::fromLatin1(k), v);
        return row;
    }
    // Table and taxpayer default to the hotel table and the fixture's Nopok; passing another nopok
    // seeds a return for a different taxpayer.
    void addAssessed(const QString &table = QStringLiteral("sptht"), qint64 nopok = Nopok, QVariantMap columns = {})
    {
        addReturn(table, Month, 0, assessed(columns), nopok);
    }
    // An instalment of the taxpayer's March 2024 schedule.
    void addInstalment(int ke, qint64 principal, qint64 interest, const QDate &due, QVariantMap columns = {},
                       qint64 nopok = Nopok)
    {
        // The caller's columns go through dated() for SKP on 20 March 2024 and for BSKP on the due
        // date first; the defaults below then fill only the keys still missing.
        QVariantMap row = dated(QStringLiteral("BSKP"), due, dated(QStringLiteral("SKP"), QDate(2024, 3, 20), columns));
        // RPSKP 1,000,000 matches the assessment's RPKB, and NOSKP here has no surrounding spaces.
        const QVariantMap base{{QStringLiteral("NOPOK"), nopok},
                               {QStringLiteral("THP"), 24},
                               {QStringLiteral("BLP"), Month},
                               {QStringLiteral("KE"), ke},
                               {QStringLiteral("KDSU"), QStringLiteral("A")},
                               {QStringLiteral("PR"), QStringLiteral("P")},
                               {QStringLiteral("GOL"), 1},
                               {QStringLiteral("KEC"), 2},
                               {QStringLiteral("KEL"), 5},
                               {QStringLiteral("NOSKP"), QStringLiteral("77")},
                               {QStringLiteral("RPANG"), principal},
                               {QStringLiteral("RPBUNGA"), interest},
                               {QStringLiteral("RPSKP"), 1000000},
                               {QStringLiteral("PEND"), 4},
                               {QStringLiteral("PAD"), 1},
                               {QStringLiteral("PJK"), 1},
                               {QStringLiteral("AYT"), 1},
                               {QStringLiteral("JEN"), 1}};
        for (auto it = base.cbegin(); it != base.cend(); ++it)
            if (!row.contains(it.key()))
                row.insert(it.key(), it.value());
        insert(QStringLiteral("angsur"), row);
    }
    // where is pasted into the SQL text unchanged; the default 1 = 1 counts every row.
    int count(const QString &table, const QString &where = QStringLiteral("1 = 1"))
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE %2").arg(table, where)).toInt();
    }
    static QString status() { return ShellHost::instance()->statusPanelText(1); }
    QString auditText()
    {
        // Reads a single value from the process-history table, so the tests call it where exactly
        // one audit row exists.
        return scalar(QStringLiteral("SELECT \"tblhistoriproses_keterangan\" FROM \"tblhistoriproses\"")).toString();
    }
    QString auditKind()
    {
        return scalar(QStringLiteral("SELECT \"tblhistoriproses_jenisproses\" FROM \"tblhistoriproses\"")).toString();
    }
};

} // namespace testsupport
