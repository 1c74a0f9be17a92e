/*
 * Turns the panel's inputs into the grouped statements of the control books, the turnover list and
 * the assessment realisation. Most plans begin with the same panel steps, then fill a MonthPivot
 * with grouping keys, shown columns, which rows count and what amount goes into each month.
 * MonthPivotSql then writes the text into p.rows.sql; the assessed-rows plan writes a plain
 * statement instead. Conditions come from the plan's fragments, and values go in through
 * p.rows.add as bindings. Each plan ends by naming its signatory group and template; a refused
 * plan returns early with neither.
 */
#include "books/ControlBooks.h"

#include "collection/MonthPivot.h"

using collection::MonthPivot;
using collection::PanelInputs;
using collection::PanelPlan;

namespace books {

namespace {

// Register (wpr) columns shown after the taxpayer and the year, in this order.
const QStringList RegisterColumns = {QStringLiteral("BNAMA"), QStringLiteral("PNAMA"), QStringLiteral("PR"),
                                     QStringLiteral("GOL"),   QStringLiteral("BKEL"),  QStringLiteral("BKEC"),
                                     QStringLiteral("BAL")};

// Qualifies a column with the quoted register table: wpr("BNAMA") gives "wpr".BNAMA.
QString wpr(const QString &column) { return QStringLiteral("\"wpr\".") + column; }

// The book's columns in the order the grid shows them: the taxpayer, the year
// (of the return table, or of the assessment an instalment belongs to), the
// register's columns; only taxpayers with a business name.
MonthPivot bookPivot(const QString &table)
{
    MonthPivot m;
    m.table = table;
    m.totalName = QStringLiteral("jumlah_pembayaran");
    m.countName = QStringLiteral("jumlah_skpd");
    // One output row per taxpayer and tax year.
    m.keys = QStringList{QStringLiteral("NOPOK"), QStringLiteral("THP")};
    m.columns = QStringList{QStringLiteral("g.NOPOK"), QStringLiteral("g.THP")};
    for (const QString &c : RegisterColumns)
        m.columns << wpr(c);
    // A taxpayer with no business name never appears, whatever returns they have.
    m.registerWhere = QStringLiteral("\"wpr\".BNAMA IS NOT NULL");
    // A missing district or village sorts as 0.
    m.orderBy = QStringLiteral("COALESCE(BKEC, 0), COALESCE(BKEL, 0), NOPOK, THP");
    return m;
}

// The panel's steps every book takes first.
bool started(PanelPlan &p) { return p.requireKind() && p.readPeriod() && p.requireTable(); }

// The conditions of the return rows: the kind, the filters.
QString returnRows(PanelPlan &p)
{
    // Every fragment is appended as it comes, with its own connector or as empty text, after a
    // fixed NOPOK condition that gives the first fragment something to follow.
    return p.t(QStringLiteral("NOPOK")) + QStringLiteral(" IS NOT NULL") + p.kindRestriction() + p.sizeFragment() +
           p.periodFragment() + p.filterText() + p.datesFragment();
}

PanelPlan controlBook(const PanelInputs &inputs, BookValue value, const QString &templateName,
                      const QString &signatoryGroup, bool withAccountName)
{
    PanelPlan p(inputs);
    if (!started(p))
        return p;
    MonthPivot m = bookPivot(p.table());
    switch (value) {
    case BookValue::PaidTax:
        // A row counts when it is paid, meaning RPSSP is above 0. The amount is its assessed
        // RPSKP, with NULL read as 0.
        m.counted = QStringLiteral("COALESCE(%1, 0) > 0").arg(p.t(QStringLiteral("RPSSP")));
        m.amount = QStringLiteral("COALESCE(%1, 0)").arg(p.t(QStringLiteral("RPSKP")));
        break;
    case BookValue::AssessedTax:
    case BookValue::Volume:
        // Volume and assessed tax differ only in the column used; a row counts when that amount is
        // above 0.
        m.amount = QStringLiteral("COALESCE(%1, 0)")
                       .arg(p.t(value == BookValue::Volume ? QStringLiteral("VOL") : QStringLiteral("RPSKP")));
        m.counted = m.amount + QStringLiteral(" > 0");
        break;
    }
    m.where = returnRows(p);
    if (withAccountName) {
        // The name of the lowest account of the group: the account number, six
        // digits wide, before its name, the least of these, then the name alone.
        m.joins = collection::AccountNameJoin(p.table(), QStringLiteral("r"));
        // Padding JEN into a fixed six-digit text makes text order equal number order. For
        // example, JEN 3 "Hotel" gives "100003Hotel" and JEN 12 "Resto" gives "100012Resto". MIN
        // picks "100003Hotel", and SUBSTR from position 7 leaves "Hotel". This holds while JEN
        // stays below 900000.
        m.extraColumns.append(
            {QStringLiteral("SUBSTR(MIN(CAST(100000 + %1 AS VARCHAR(10)) || COALESCE(r.NMREK, '')), 7)")
                 .arg(p.t(QStringLiteral("JEN"))),
             QStringLiteral("NMREKening")});
    }
    p.rows.sql = collection::MonthPivotSql(m);
    p.sign(signatoryGroup);
    p.templateName = templateName;
    return p;
}

} // namespace

PanelPlan ControlBookPlan(const PanelInputs &inputs, BookValue value, const QString &templateName,
                          const QString &signatoryGroup)
{
    return controlBook(inputs, value, templateName, signatoryGroup, false);
}

PanelPlan RealisationWithAccountPlan(const PanelInputs &inputs)
{
    return controlBook(inputs, BookValue::PaidTax, QStringLiteral("Laporan_Realisasi_penerimaan.fr3"),
                       SignatoryGroup::Realisation, true);
}

PanelPlan UnderpaymentBookPlan(const PanelInputs &inputs)
{
    PanelPlan p(inputs);
    if (!started(p))
        return p;
    // The sub-kind's account parts restrict the receipts; they are bound as values, not written
    // into the text.
    const collection::AccountParts &a = *inputs.subKind;
    // The principal "K" receipts per return row they were booked on: whether
    // any of them carries an amount. Interest and penalty rows carry BNG or
    // DND in their label.
    QString receipts = QStringLiteral(
        "SELECT NOPOK, THP, BLP, COALESCE(HRP, 0) AS HRP, COALESCE(KEP, 0) AS KEP, PEND, PAD, PJK, AYT, "
        "MAX(CASE WHEN COALESCE(RPSET, 0) > 0 THEN 1 ELSE 0 END) AS PAID FROM \"seto\" WHERE AYSU IN ('K', 'k') "
        "AND COALESCE(NMSU, '') NOT LIKE '%BNG%' AND COALESCE(NMSU, '') NOT LIKE '%DND%'");
    // JEN is not matched, so receipts on any sub-account of the tax are included.
    receipts += QStringLiteral(" AND PEND = %1 AND PAD = %2 AND PJK = %3 AND AYT = %4")
                    .arg(p.rows.add(a.pend), p.rows.add(a.pad), p.rows.add(a.pjk), p.rows.add(a.ayt));
    // Without a year, the receipts of every year are grouped; the outer filters still restrict the
    // return rows.
    if (const std::optional<int> year = p.periodYear())
        receipts += QStringLiteral(" AND THP = %1").arg(p.rows.add(*year));
    receipts += QStringLiteral(" GROUP BY NOPOK, THP, BLP, COALESCE(HRP, 0), COALESCE(KEP, 0), PEND, PAD, PJK, AYT");
    QString on;
    // Builds "kb.NOPOK = <return NOPOK> AND ..." for the seven key columns, leaving a trailing AND
    // for the HRP and KEP terms that follow.
    for (const char *c : {"NOPOK", "THP", "BLP", "PEND", "PAD", "PJK", "AYT"})
        on += QStringLiteral("kb.%1 = %2 AND ").arg(QString::fromLatin1(c), p.t(QString::fromLatin1(c)));
    // HRP and KEP are coalesced on both sides, so a NULL day or location on the return matches a
    // receipt's 0. The return's KE pairs with the receipt's KEP.
    on += QStringLiteral("kb.HRP = COALESCE(%1, 0) AND kb.KEP = COALESCE(%2, 0)")
              .arg(p.t(QStringLiteral("HRP")), p.t(QStringLiteral("KE")));

    MonthPivot m = bookPivot(p.table());
    // The inner join drops every assessment with no principal receipt at all. One with only zero
    // receipts keeps its row, with PAID 0.
    m.joins = QStringLiteral(" INNER JOIN (%1) kb ON %2").arg(receipts, on);
    // Only rows with PAID 1 count, each once, with its RPKB.
    m.counted = QStringLiteral("kb.PAID = 1");
    m.amount = QStringLiteral("COALESCE(%1, 0)").arg(p.t(QStringLiteral("RPKB")));
    // On top of the panel's filters, keeps only rows with an underpayment above 0.
    m.where = returnRows(p) + QStringLiteral(" AND COALESCE(%1, 0) > 0").arg(p.t(QStringLiteral("RPKB")));
    p.rows.sql = collection::MonthPivotSql(m);
    p.sign(SignatoryGroup::ControlBooks);
    p.templateName = QStringLiteral("Laporan Buku kendali skpdkb.fr3");
    return p;
}

PanelPlan InstalmentBookPlan(const PanelInputs &inputs)
{
    PanelPlan p(inputs);
    if (!started(p))
        return p;
    const QString a = QStringLiteral("\"angsur\"");
    // col("RPSET") gives "angsur".RPSET.
    auto col = [&a](const char *c) { return a + QLatin1Char('.') + QString::fromLatin1(c); };
    const collection::AccountParts &k = *inputs.subKind;
    // The instalment stands on a return row of its own key and account that
    // passes the filters; the row is only looked for, so several rows of one
    // period never count an instalment twice.
    QString returnRow = QStringLiteral("SELECT 1 FROM \"%1\" WHERE ").arg(p.table());
    // Ties each key column of the return table to the instalment's own column.
    for (const char *c : {"NOPOK", "THP", "BLP", "PEND", "PAD", "PJK", "AYT"})
        returnRow += QStringLiteral("%1 = %2 AND ").arg(p.t(QString::fromLatin1(c)), col(c));
    returnRow += QStringLiteral("COALESCE(%1, 0) = COALESCE(%2, 0)").arg(p.t(QStringLiteral("HRP")), col("HRP"));
    // The return's filters go inside the EXISTS, so they select returns, not instalment columns.
    returnRow += p.sizeFragment() + p.filterText() + p.datesFragment();

    // The pivot runs over the instalment table, and BLBSKP places each instalment in the month it
    // falls due.
    MonthPivot m = bookPivot(QStringLiteral("angsur"));
    m.monthColumn = QStringLiteral("BLBSKP");
    const QString paid = QStringLiteral("COALESCE(%1, 0)").arg(col("RPSET"));
    m.counted = paid + QStringLiteral(" > 0");
    m.amount = paid;
    // For example, a payment of 300 shows 300. An unpaid instalment (RPSET 0 or NULL) with RPANG
    // 500 shows -500. A negative RPSET shows 0.
    m.monthAmount = QStringLiteral("CASE WHEN %1 > 0 THEN %1 WHEN %1 = 0 THEN 0 - COALESCE(%2, 0) ELSE 0 END")
                        .arg(paid, col("RPANG"));
    m.where = QStringLiteral("%1 = %2 AND %3 = %4 AND %5 = %6 AND %7 = %8")
                  .arg(col("PEND"), p.rows.add(k.pend), col("PAD"), p.rows.add(k.pad), col("PJK"), p.rows.add(k.pjk),
                       col("AYT"), p.rows.add(k.ayt));
    // Without a year, instalments of every due year appear.
    if (const std::optional<int> year = p.periodYear())
        m.where += QStringLiteral(" AND %1 = %2").arg(col("THBSKP"), p.rows.add(*year));
    m.where += QStringLiteral(" AND EXISTS (%1)").arg(returnRow);
    p.rows.sql = collection::MonthPivotSql(m);
    p.sign(SignatoryGroup::ControlBooks);
    p.templateName = QStringLiteral("Laporan Buku kendali skpda.fr3");
    return p;
}

PanelPlan TurnoverPlan(const PanelInputs &inputs, const QString &cara)
{
    PanelPlan p(inputs);
    if (!p.requireKind())
        return p;
    // An empty year is refused here with this list's own message, before readPeriod runs.
    if (inputs.period.year.isEmpty()) {
        p.refuse(QStringLiteral("Tahun Pajak Harus di Isi   !!!"));
        return p;
    }
    // Unlike the books, this plan also reads the dates, and it requires the table only after both
    // reads succeed.
    if (!p.readPeriod() || !p.readDates() || !p.requireTable())
        return p;
    MonthPivot m;
    m.table = p.table();
    m.monthNames = collection::MonthColumns(QString());
    m.monthNames[1] = QStringLiteral("febuari");
    // NOPOK alone is the key, giving one row per taxpayer over the chosen year.
    m.keys = QStringList{QStringLiteral("NOPOK")};
    for (const char *c : {"PR", "GOL", "NOPOK", "BKEC", "BKEL", "BNAMA", "BAL"})
        m.columns << (QByteArray(c) == "NOPOK" ? QStringLiteral("g.NOPOK") : wpr(QString::fromLatin1(c)));
    // Every row that passes the filters counts.
    m.counted = QStringLiteral("1 = 1");
    m.amount = QStringLiteral("COALESCE(%1, 0)").arg(p.t(QStringLiteral("RPOMZ")));
    // Uses caraFragment and districtFragment where returnRows uses filterText.
    m.where = QStringLiteral("%1 IS NOT NULL").arg(p.t(QStringLiteral("NOPOK"))) + p.kindRestriction() +
              p.sizeFragment() + p.periodFragment() + p.caraFragment(cara) + p.districtFragment() + p.datesFragment();
    m.orderBy = QStringLiteral("COALESCE(BKEC, 0), COALESCE(BKEL, 0), NOPOK");
    p.rows.sql = collection::MonthPivotSql(m);
    p.sign(SignatoryGroup::Turnover);
    p.printDates = false;
    p.templateName = QStringLiteral("omset.fr3");
    return p;
}

PanelPlan AssessedRowsPlan(const PanelInputs &inputs)
{
    PanelPlan p(inputs);
    if (!started(p))
        return p;
    QStringList columns;
    for (const char *c : {"THP", "BLP", "HRP", "KE", "PR", "GOL", "NOPOK", "KEC", "KEL", "RPOMZ", "PAJAK", "THSSP",
                          "BLSSP", "HRSSP", "NOSSP", "THSKP", "BLSKP", "HRSKP", "RPSKP"})
        columns << p.t(QString::fromLatin1(c));
    // Wraps a column in COALESCE so that NULL sorts as 0.
    auto key = [&p](const char *c) { return QStringLiteral("COALESCE(%1, 0)").arg(p.t(QString::fromLatin1(c))); };
    // The panel's order: billboards by location first.
    const QStringList order =
        p.taxKind() == 4 ? QStringList{key("KE"), key("KEC"), key("KEL"), p.t(QStringLiteral("NOPOK")), key("PAJAK")}
                         : QStringList{key("KEC"), p.t(QStringLiteral("NOPOK")), key("KEL"), key("KE"), key("PAJAK")};
    // Kind 4 orders by KE, district and village first; other kinds order by district, taxpayer and
    // village. Both then order by tax year, month and day. Only rows with an assessed tax above 0
    // are kept, one output line each, with nothing grouped.
    p.rows.sql = QStringLiteral("SELECT %1 FROM \"wpr\" INNER JOIN \"%2\" ON \"%2\".NOPOK = \"wpr\".NOPOK WHERE "
                                "\"wpr\".BNAMA IS NOT NULL AND %3 AND "
                                "COALESCE(%4, 0) > 0 ORDER BY %5, %6, %7, %8")
                     .arg(columns.join(QStringLiteral(", ")), p.table(), returnRows(p), p.t(QStringLiteral("RPSKP")),
                          order.join(QStringLiteral(", ")), p.t(QStringLiteral("THP")), key("BLP"), key("HRP"));
    p.sign(SignatoryGroup::Realisation);
    p.templateName = QStringLiteral("Realisasi_sptpd.fr3");
    return p;
}

} // namespace books
