/*
 * Builds the bound statements behind the treasurer's periodic reports. Most row builders follow
 * one path: splitPerAccount or depositsPerKind groups the period's rows of "seto" and selects
 * RunningSums, three conditional sums around the chosen day or month. Then withNames, or an outer
 * select written out by hand, joins the account names and, for the yearly books, TargetsOfYear
 * onto the grouped rows. Each builder creates one BoundStatement and hands it to every fragment,
 * which adds its values through st.add and embeds the text that st.add returns. The header
 * builders go through HeaderRow instead, and WithPercentages computes percentages in C++ and
 * returns them through ValueRows.
 */
#include "books/RunningTotals.h"

#include "books/ReceiptsSql.h"
#include "platform/db/Query.h"
#include "rules/Dates.h"
#include "services/HeaderRow.h"

#include <QStringList>

using platform::db::BoundStatement;

namespace books {

namespace sql {

namespace {

// The day column splits inside a month and the month column splits inside a year, so the rows must
// already be limited to that one month or year by BookedIn.
QString unitOf(SplitBy by) { return by == SplitBy::DayOfMonth ? QStringLiteral("s.HRSET") : QStringLiteral("s.BLSET"); }

// Within a group that has rows, a sum whose condition matches nothing is 0, not NULL. Over no rows
// at all, as in the ungrouped totals, SUM still gives NULL.
QString sumWhere(const QString &condition)
{
    return QStringLiteral("SUM(CASE WHEN ") + condition + QStringLiteral(" THEN s.RPSET ELSE 0 END)");
}

} // namespace

// Example: chosen month 5 with MonthNames gives BULAN_INI over BLSET = 5, SD_BULANLALU over BLSET
// < 5 and SD_BULANINI over BLSET <= 5. So upTo always equals before plus inPeriod. The one bound
// value c serves all three conditions.
QString RunningSums(BoundStatement &st, SplitBy by, int chosen, const SplitNames &names)
{
    const QString unit = unitOf(by);
    const QString c = st.add(chosen);
    return sumWhere(unit + QStringLiteral(" = ") + c) + QStringLiteral(" AS ") + names.inPeriod + QStringLiteral(", ") +
           sumWhere(unit + QStringLiteral(" < ") + c) + QStringLiteral(" AS ") + names.before + QStringLiteral(", ") +
           sumWhere(unit + QStringLiteral(" <= ") + c) + QStringLiteral(" AS ") + names.upTo;
}

// Repeats the upTo sum instead of naming its alias and binds chosen again. Groups whose running
// total is 0 or below fail this condition.
QString UpToAboveZero(BoundStatement &st, SplitBy by, int chosen)
{
    return sumWhere(unitOf(by) + QStringLiteral(" <= ") + st.add(chosen)) + QStringLiteral(" > 0");
}

// The correlated subquery picks, per five-part account, the greatest THPD not above year. An
// account with targets for 22 and 23 but none for 24 therefore uses 23 when year is 24. The match
// is on all five parts even for TaxKind, which only groups the picked rows by four parts and adds
// the sub-accounts' targets together.
QString TargetsOfYear(BoundStatement &st, int year, TargetScope scope)
{
    const QString parts = scope == TargetScope::Account ? QStringLiteral("t.PEND, t.PAD, t.PJK, t.AYT, t.JEN")
                                                        : QStringLiteral("t.PEND, t.PAD, t.PJK, t.AYT");
    // Each account's rows of the year, else of the latest year before it.
    return QStringLiteral("(SELECT ") + parts +
           QStringLiteral(", SUM(COALESCE(t.TARGETANGGARAN, 0)) AS TARGETANGGARAN FROM \"tblrektarget\" t WHERE "
                          "t.THPD = (SELECT MAX(u.THPD) FROM \"tblrektarget\" u WHERE u.PEND = t.PEND AND u.PAD = "
                          "t.PAD AND u.PJK = t.PJK AND u.AYT = t.AYT AND u.JEN = t.JEN AND u.THPD <= ") +
           st.add(year) + QStringLiteral(") GROUP BY ") + parts + QLatin1Char(')');
}

} // namespace sql

namespace {

const QString AccountParts5 = QStringLiteral("s.PEND, s.PAD, s.PJK, s.AYT, s.JEN");

// The result-column names that each report reads. LowerMonthNames serves the ledger, guarantee and
// regional-tax books.
const SplitNames DayNames{QStringLiteral("HARI_INI"), QStringLiteral("SD_HARILALU"), QStringLiteral("SD_HARIINI")};
const SplitNames MonthNames{QStringLiteral("BULAN_INI"), QStringLiteral("SD_BULANLALU"), QStringLiteral("SD_BULANINI")};
const SplitNames LowerMonthNames{QStringLiteral("bulanini"), QStringLiteral("sd_bulanlalu"),
                                 QStringLiteral("sd_bulanini")};

// A year period carries no month or day, so both are 0.
BookingPeriod yearOf(const QDate &date) { return {BookingPeriod::Kind::Year, PartsOfDate(date).year, 0, 0}; }

// Grouped rows g of five parts with their names (and targets) joined once.
QString withNames(const QString &grouped, const QString &targets = QString())
{
    // g.* keeps the grouped parts and their sum aliases. r has at most one row per five-part code,
    // so its join never multiplies the grouped rows.
    QString sql = QStringLiteral("SELECT g.*, r.NMREK");
    if (!targets.isEmpty())
        sql += QStringLiteral(", COALESCE(tg.TARGETANGGARAN, 0) AS TARGETANGGARAN");
    sql +=
        QStringLiteral(" FROM (") + grouped + QStringLiteral(") g LEFT JOIN ") + sql::AccountNames +
        QStringLiteral(" ON r.PEND = g.PEND AND r.PAD = g.PAD AND r.PJK = g.PJK AND r.AYT = g.AYT AND r.JEN = g.JEN");
    // targets must be of Account scope, since the join uses tg.JEN. An account without a target
    // row gets 0 through the COALESCE above.
    if (!targets.isEmpty())
        sql += QStringLiteral(" LEFT JOIN ") + targets +
               QStringLiteral(" tg ON tg.PEND = g.PEND AND tg.PAD = g.PAD AND tg.PJK = g.PJK AND tg.AYT = g.AYT AND "
                              "tg.JEN = g.JEN");
    return sql + QStringLiteral(" ORDER BY g.PEND, g.PAD, g.PJK, g.AYT, g.JEN");
}

// Per five-part account of the rows of `period` that `where` keeps, the split
// around `chosen`; only those with something up to it when `upToAboveZero`.
QString splitPerAccount(BoundStatement &st, const BookingPeriod &period, const QString &where, SplitBy by, int chosen,
                        const SplitNames &names, bool upToAboveZero)
{
    // The period limits the rows before grouping. With a MonthOf period and a DayOfMonth split,
    // "before" therefore covers only the earlier days of that month.
    const QString booked = sql::BookedIn(st, period);
    QString grouped = QStringLiteral("SELECT ") + AccountParts5 + QStringLiteral(", ") +
                      sql::RunningSums(st, by, chosen, names) + QStringLiteral(" FROM \"seto\" s WHERE ") + booked +
                      QStringLiteral(" AND ") + where + QStringLiteral(" GROUP BY ") + AccountParts5;
    // With upToAboveZero, an account whose only rows fall after the chosen unit drops out; for
    // example, receipts only on day 20 when day 15 is chosen. Without it, such an account stays,
    // with all three sums 0.
    if (upToAboveZero)
        grouped += QStringLiteral(" HAVING ") + sql::UpToAboveZero(st, by, chosen);
    return grouped;
}

// Matches the first four parts only, so every JEN under the kind is kept.
QString onKind(BoundStatement &st, const AccountParts &a)
{
    return QStringLiteral("s.PEND = ") + st.add(a.pend) + QStringLiteral(" AND s.PAD = ") + st.add(a.pad) +
           QStringLiteral(" AND s.PJK = ") + st.add(a.pjk) + QStringLiteral(" AND s.AYT = ") + st.add(a.ayt);
}

// Together with sql::IsReceipt this splits the rows in two. A NULL KDBANK counts as a receipt
// through IsReceipt's COALESCE and never as a deposit here.
const QString IsDeposit = QStringLiteral("s.KDBANK = 20");

// The deposits of the year per tax kind, split by the month.
QString depositsPerKind(BoundStatement &st, const QDate &month, const QString &where, const SplitNames &names)
{
    // where is appended directly after IsDeposit, so a non-empty where must begin with " AND ".
    // The empty where of DepositsPerTaxKind leaves IsDeposit as the last condition.
    const QString booked = sql::BookedIn(st, yearOf(month));
    return QStringLiteral("SELECT s.PEND, s.PAD, s.PJK, s.AYT, ") +
           sql::RunningSums(st, SplitBy::MonthOfYear, month.month(), names) +
           QStringLiteral(" FROM \"seto\" s WHERE ") + booked + QStringLiteral(" AND s.PEND <> 0 AND ") + IsDeposit +
           where + QStringLiteral(" GROUP BY s.PEND, s.PAD, s.PJK, s.AYT");
}

} // namespace

// JEN joins the order only in Account scope, because TaxKind rows have no JEN column.
BoundStatement TargetsOfYear(int year, TargetScope scope)
{
    BoundStatement st;
    st.sql = QStringLiteral("SELECT * FROM ") + sql::TargetsOfYear(st, year, scope) +
             QStringLiteral(" x ORDER BY x.PEND, x.PAD, x.PJK, x.AYT");
    if (scope == TargetScope::Account)
        st.sql += QStringLiteral(", x.JEN");
    return st;
}

BoundStatement DepositsToBankRows(const QDate &day)
{
    BoundStatement st;
    // A MonthOf period with a day split: HARI_INI is the day and SD_HARILALU the month's earlier
    // days. There is no HAVING, so an account whose deposits all come after the day still appears,
    // with zeros up to it.
    st.sql = withNames(splitPerAccount(st, sql::MonthOf(day), QStringLiteral("s.JEN = 0 AND ") + IsDeposit,
                                       SplitBy::DayOfMonth, day.day(), DayNames, false));
    return st;
}

BoundStatement DepositsToBankHeader(const QDate &day)
{
    // Example: 15 March 2024 gives "15-03-24".
    return HeaderRow({QStringLiteral("TGLset")}, {day.toString(QStringLiteral("dd-MM-yy"))});
}

BoundStatement DailyAttachmentRows(const QDate &day)
{
    BoundStatement st;
    // Same split as the deposits, but over receipts, and with the HAVING that drops accounts with
    // nothing up to the day.
    st.sql = withNames(
        splitPerAccount(st, sql::MonthOf(day), sql::IsReceipt, SplitBy::DayOfMonth, day.day(), DayNames, true));
    return st;
}

BoundStatement MonthlyAttachmentRows(const QDate &month)
{
    BoundStatement st;
    // A year period with a month split. The targets' year comes from PartsOfDate, the same parts
    // the booking period is built from.
    const QString grouped =
        splitPerAccount(st, yearOf(month), sql::IsReceipt, SplitBy::MonthOfYear, month.month(), MonthNames, true);
    st.sql = withNames(grouped, sql::TargetsOfYear(st, PartsOfDate(month).year, TargetScope::Account));
    return st;
}

BoundStatement AttachmentHeader(const QDate &date)
{
    return HeaderRow({QStringLiteral("TGLset"), QStringLiteral("TGLsetSTR")},
                     {date.toString(QStringLiteral("dd-MM-yy")), LongDate(date)});
}

BoundStatement DailyRealisationRows(const QDate &day)
{
    BoundStatement st;
    st.sql = withNames(
        splitPerAccount(st, sql::MonthOf(day), sql::IsReceipt, SplitBy::DayOfMonth, day.day(), DayNames, false));
    return st;
}

BoundStatement DailyRealisationHeader(const QDate &day)
{
    return HeaderRow(
        {QStringLiteral("bulan"), QStringLiteral("tahun"), QStringLiteral("tanggal"), QStringLiteral("nmrek")},
        {MonthName(day.month()), QString::number(day.year()), day.toString(QStringLiteral("dd")), QString()});
}

BoundStatement RegionalTaxRows(const QDate &month)
{
    BoundStatement st;
    // The extra condition begins with " AND ", as depositsPerKind requires, and keeps PJK 1 rows
    // whose AYT is not 23.
    const QString grouped =
        depositsPerKind(st, month, QStringLiteral(" AND s.PJK = 1 AND s.AYT <> 23"), LowerMonthNames);
    const QString targets = sql::TargetsOfYear(st, PartsOfDate(month).year, TargetScope::TaxKind);
    // The kind's own account (JEN 0): its name and its code of eleven parts.
    const QString kindAccount = QStringLiteral(
        "(SELECT PEND, PAD, PJK, AYT, NMREK, CAST(URS AS VARCHAR(10)) || '.' || CAST(PEM AS VARCHAR(10)) || '.' || "
        "CAST(ORG AS VARCHAR(10)) || '.' || CAST(PRG AS VARCHAR(10)) || '.' || CAST(KGT AS VARCHAR(10)) || '.' || "
        "CAST(DIN AS VARCHAR(10)) || '.' || CAST(BID AS VARCHAR(10)) || '.' || CAST(PEND AS VARCHAR(10)) || '.' || "
        "CAST(PAD AS VARCHAR(10)) || '.' || CAST(PJK AS VARCHAR(10)) || '.' || CAST(AYT AS VARCHAR(10)) AS rekening "
        "FROM (SELECT k.*, ROW_NUMBER() OVER (PARTITION BY PEND, PAD, PJK, AYT ORDER BY URS, PEM, ORG, PRG, KGT, "
        "DIN, BID, SUB) AS n FROM \"tblrek\" k WHERE k.JEN = 0) a WHERE a.n = 1) k");
    // tg is of TaxKind scope, with one row per four-part kind, and k keeps one row per kind.
    // Neither join multiplies the grouped rows. A kind without a JEN 0 account gets NULL
    // nmrekening and rekening.
    st.sql = QStringLiteral("SELECT g.*, COALESCE(tg.TARGETANGGARAN, 0) AS TARGETANGGARAN, k.NMREK AS nmrekening, "
                            "k.rekening FROM (") +
             grouped + QStringLiteral(") g LEFT JOIN ") + targets +
             QStringLiteral(" tg ON tg.PEND = g.PEND AND tg.PAD = g.PAD AND tg.PJK = g.PJK AND tg.AYT = g.AYT "
                            "LEFT JOIN ") +
             kindAccount +
             QStringLiteral(" ON k.PEND = g.PEND AND k.PAD = g.PAD AND k.PJK = g.PJK AND k.AYT = g.AYT ORDER BY "
                            "g.AYT, g.PEND, g.PAD, g.PJK");
    return st;
}

BoundStatement RegionalTaxHeader(const QDate &month, const QDate &today)
{
    return HeaderRow(
        {QStringLiteral("bulan"), QStringLiteral("tahun"), QStringLiteral("tanggal"), QStringLiteral("sd_bulanini")},
        {MonthName(month.month()), QString::number(month.year()), LongDate(today), QString()},
        QStringLiteral("variable"));
}

BoundStatement PercentageRows(const QDate &month, const AccountParts &kind)
{
    BoundStatement st;
    // The kind's four parts and IsReceipt form the where that splitPerAccount appends after
    // BookedIn.
    const QString where = onKind(st, kind) + QStringLiteral(" AND ") + sql::IsReceipt;
    const QString grouped =
        splitPerAccount(st, yearOf(month), where, SplitBy::MonthOfYear, month.month(), MonthNames, true);
    st.sql = withNames(grouped, sql::TargetsOfYear(st, PartsOfDate(month).year, TargetScope::Account));
    return st;
}

BoundStatement WithPercentages(const platform::db::Query &rows)
{
    const QString integer = QStringLiteral("INTEGER"), number = QStringLiteral("NUMERIC"),
                  text = QStringLiteral("TEXT");
    const QVector<ValueColumn> read{{QStringLiteral("PEND"), integer}, {QStringLiteral("PAD"), integer},
                                    {QStringLiteral("PJK"), integer},  {QStringLiteral("AYT"), integer},
                                    {QStringLiteral("JEN"), integer},  {MonthNames.inPeriod, number},
                                    {MonthNames.before, number},       {MonthNames.upTo, number},
                                    {QStringLiteral("NMREK"), text},   {QStringLiteral("TARGETANGGARAN"), number}};
    QVector<ValueColumn> columns = read;
    columns.append({QStringLiteral("PERSEN_") + MonthNames.inPeriod, number});
    columns.append({QStringLiteral("PERSEN_") + MonthNames.upTo, number});
    QVector<QVariantList> values;
    // Each row copies the read columns in order and turns the NUMERIC ones into Money. A value
    // that Money cannot read becomes a default Money(), so every cell lines up by position with
    // `columns`.
    for (int r = 0; r < rows.recordCount(); ++r) {
        QVariantList row;
        for (const ValueColumn &c : read) {
            const QVariant v = rows.valueAt(r, c.name);
            row << (c.type == number ? Money::fromVariant(v).value_or(Money()).toVariant() : v);
        }
        const Money target = Money::fromVariant(rows.valueAt(r, QStringLiteral("TARGETANGGARAN"))).value_or(Money());
        // Only the month's amount and the running amount get a percentage, appended after
        // TARGETANGGARAN in the order of `columns`. When PercentOfTarget gives nothing, the cell
        // is a null QVariant.
        for (const QString &amount : {MonthNames.inPeriod, MonthNames.upTo}) {
            const auto percent = PercentOfTarget(Money::fromVariant(rows.valueAt(r, amount)).value_or(Money()), target);
            row << (percent ? percent->toVariant() : QVariant());
        }
        values.append(row);
    }
    // The computed rows go back out as a BoundStatement, so the report reads them as a dataset
    // like the others.
    return ValueRows(columns, values);
}

BoundStatement PercentageHeader()
{
    return HeaderRow({QStringLiteral("bulanini"), QStringLiteral("bulanstr"), QStringLiteral("sd_bulanlalu"),
                      QStringLiteral("sd_bulanini")},
                     {QString(), QString(), QString(), QString()});
}

BoundStatement LedgerAccounts()
{
    BoundStatement st;
    st.sql = QStringLiteral("SELECT r.PEND, r.PAD, r.PJK, r.AYT, r.JEN, r.NMREK FROM ") + sql::AccountNames +
             QStringLiteral(" WHERE r.JEN = 0 AND r.PAD <> 2 AND ((r.AYT <> 0 AND r.PJK <> 4) OR (r.PJK = 4 AND "
                            "r.AYT = 23)) ORDER BY r.AYT, r.PEND, r.PAD, r.PJK");
    return st;
}

BoundStatement SubsidiaryTotals(const QDate &month, const AccountParts &account)
{
    BoundStatement st;
    const QString booked = sql::BookedIn(st, yearOf(month));
    // Ungrouped, so it yields exactly one row for the year, even when no deposit matches.
    st.sql = QStringLiteral("SELECT ") + sql::RunningSums(st, SplitBy::MonthOfYear, month.month(), LowerMonthNames) +
             QStringLiteral(" FROM \"seto\" s WHERE ") + booked + QStringLiteral(" AND s.PEND <> 0 AND ") + IsDeposit +
             QStringLiteral(" AND ") + onKind(st, account);
    return st;
}

namespace {

const QString LedgerColumns = QStringLiteral(
    "s.THSET, s.BLSET, s.HRSET, s.THP, s.BLP, s.HRP, s.NOSSP, s.PEND, s.PAD, s.PJK, s.AYT, s.JEN, s.SUB, ");
const QString LedgerTaxpayer = QStringLiteral("w.GOL, s.NOPOK, w.BKEC, w.BKEL, s.RPSet, s.NMSU, ");
// The register joined outside: deposits and other receipts have no taxpayer.
const QString LedgerJoin = QStringLiteral(" LEFT JOIN \"wpr\" w ON w.NOPOK = s.NOPOK");
const QString LedgerOrder =
    QStringLiteral(" ORDER BY s.THSET, s.BLSET, s.HRSET, s.PEND, s.PAD, s.PJK, s.AYT, s.JEN, s.NOSSP");

} // namespace

BoundStatement SubsidiaryRows(const QDate &month, const AccountParts &account)
{
    BoundStatement st;
    // rent adds BNAMA and BAL before the taxpayer columns, so the list and positions of the
    // columns differ by account.
    const bool rent = account.pjk == 4 && account.ayt == 23;
    const QString booked = sql::BookedIn(st, sql::MonthOf(month));
    // LedgerJoin matches w on NOPOK alone, unlike TaxpayerJoin, so a number with several register
    // rows repeats the deposit once per match. s.* comes after the listed columns, so those
    // columns appear twice.
    st.sql = QStringLiteral("SELECT ") + LedgerColumns + (rent ? QStringLiteral("w.BNAMA, w.BAL, ") : QString()) +
             LedgerTaxpayer + QStringLiteral("r.NMREK, s.* FROM \"seto\" s") + LedgerJoin + QLatin1Char(' ') +
             sql::AccountNameJoin + QStringLiteral(" WHERE ") + booked + QStringLiteral(" AND s.PEND <> 0 AND ") +
             IsDeposit + QStringLiteral(" AND ") + onKind(st, account) + LedgerOrder;
    return st;
}

BoundStatement GuaranteeTotals(const QDate &month)
{
    BoundStatement st;
    // Filters the year on THSET alone, without the booking-number range, so every month of the
    // year enters the split.
    const QString year = st.add(PartsOfDate(month).year);
    st.sql = QStringLiteral("SELECT ") + sql::RunningSums(st, SplitBy::MonthOfYear, month.month(), LowerMonthNames) +
             QStringLiteral(" FROM \"setjabong\" s WHERE s.THSET = ") + year + QStringLiteral(" AND s.PEND <> 0");
    return st;
}

BoundStatement GuaranteeRows(const QDate &month)
{
    BoundStatement st;
    const QString y = st.add(PartsOfDate(month).year);
    const QString m = st.add(month.month());
    // The bound year and month each appear twice: for the booking period (THSET, BLSET) and for
    // the tax period (THP, BLP). Rows booked in the month for another month's tax are left out.
    st.sql = QStringLiteral("SELECT ") + LedgerColumns + QStringLiteral("w.BNAMA, w.BAL, ") + LedgerTaxpayer +
             QStringLiteral("'Jabong' AS NMREK, s.* FROM \"setjabong\" s") + LedgerJoin +
             QStringLiteral(" WHERE s.PEND <> 0 AND s.THSET = ") + y + QStringLiteral(" AND s.BLSET = ") + m +
             QStringLiteral(" AND s.THP = ") + y + QStringLiteral(" AND s.BLP = ") + m + LedgerOrder;
    return st;
}

BoundStatement SubsidiaryHeader(const QDate &month, const QVariant &inMonth, const QVariant &before,
                                const QVariant &upTo)
{
    return HeaderRow({QStringLiteral("bulanini"), QStringLiteral("bulanstr"), QStringLiteral("sd_bulanlalu"),
                      QStringLiteral("sd_bulanini")},
                     {platform::db::displayText(inMonth), MonthName(month.month()), platform::db::displayText(before),
                      platform::db::displayText(upTo)},
                     QStringLiteral("variable"));
}

BoundStatement DetailedAccounts()
{
    const QString parts =
        QStringLiteral("p.URS, p.PEM, p.ORG, p.PRG, p.KGT, p.DIN, p.BID, p.PEND, p.PAD, p.PJK, p.AYT, p.JEN");
    // Grouping by every selected column returns each distinct combination once, so repeated link
    // rows in REFREKENINGPAD collapse. The rows are ordered by the code text first, then by the
    // parts.
    return BoundStatement(QStringLiteral("SELECT ") + parts +
                          QStringLiteral(", f.\"refrekening_nama\", f.\"refrekening_kode\" FROM REFREKENINGPAD p "
                                         "JOIN \"refrekening\" f ON f.\"refrekening_id\" = p.REFREKENINGPAD_ID "
                                         "GROUP BY ") +
                          parts +
                          QStringLiteral(", f.\"refrekening_nama\", f.\"refrekening_kode\" ORDER BY "
                                         "f.\"refrekening_kode\", ") +
                          parts);
}

BoundStatement DepositsPerTaxKind(const QDate &month)
{
    BoundStatement st;
    // The empty where leaves IsDeposit as the last condition. These names have no underscores,
    // unlike LowerMonthNames.
    st.sql = depositsPerKind(st, month, QString(),
                             {QStringLiteral("bulanini"), QStringLiteral("sdbulanlalu"), QStringLiteral("sdbulanini")});
    return st;
}

} // namespace books
