#pragma once

#include "PaymentPrinting.h"
#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "payments/PaymentWindow.h"
#include "platform/db/ServerClock.h"
#include "services/ShellState.h"

#include <QPushButton>

namespace testsupport {

// The main window with a groundwater taxpayer, its account and the payment
// entries within reach; the server clock pinned to 15 April 2024, 09:30:00,
// and the operator "kasir" logged in.
class PaymentTest : public MainWindowTest {
protected:
    static constexpr qint64 Nopok = 1234;

    void SetUp() override
    {
        MainWindowTest::SetUp();
        platform::db::ServerClock::pin(QDateTime(QDate(2024, 4, 15), QTime(9, 30, 0)));
        shellState().OperatorName = QStringLiteral("kasir");
        exec(QStringLiteral(
            "INSERT INTO \"tblrek\" (URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, JEN, SUB, "
            "NMREK, PCT) VALUES (1, 20, 1, 20, 26, 0, 0, 4, 1, 1, 8, 1, 0, 'Pemanfaatan Air Tanah', 20)"));
        exec(QStringLiteral("INSERT INTO \"wpr\" (NOPOK, PR, GOL, PNAMA, BNAMA, BAL, BKEC, BKEL) VALUES "
                            "(:p0, 'P', '1', 'Budi', 'Pabrik Es Sejuk', 'Jl. Sungai 3', 2, 5)"),
             {Nopok});
        grantEveryRight();
    }

    // A letter number stands once per table and year: a row of another month or
    // day than March's takes a number of its own unless the test names one.
    static QVariantMap withOwnLetterNumber(QVariantMap row, const QVariantMap &columns)
    {
        if (!columns.contains(QStringLiteral("NOUSKP")) &&
            (row.value(QStringLiteral("BLP")).toInt() != 3 || row.value(QStringLiteral("HRP")).toInt() > 0 ||
             row.value(QStringLiteral("NOPOK")).toLongLong() != Nopok))
            row.insert(QStringLiteral("NOUSKP"), 1700 + row.value(QStringLiteral("NOPOK")).toLongLong() % 1000 * 400 +
                                                     row.value(QStringLiteral("BLP")).toInt() * 32 +
                                                     row.value(QStringLiteral("HRP")).toInt());
        return row;
    }

    // A groundwater row of March 2024: an assessment of 1,500,000 numbered 17
    // and due on 10 April 2024, unpaid. `columns` adds or replaces columns.
    void addReturn(const QVariantMap &columns = {}, const QString &table = QStringLiteral("sptibt"))
    {
        QVariantMap row{{QStringLiteral("NOPOK"), Nopok},
                        {QStringLiteral("THP"), 24},
                        {QStringLiteral("BLP"), 3},
                        {QStringLiteral("PR"), QStringLiteral("P")},
                        {QStringLiteral("GOL"), 1},
                        {QStringLiteral("KEC"), 2},
                        {QStringLiteral("KEL"), 5},
                        {QStringLiteral("PAJAK"), 1500000},
                        {QStringLiteral("BUSPT"), 0},
                        {QStringLiteral("RPSKP"), 1500000},
                        {QStringLiteral("RPSSKP"), 1500000},
                        {QStringLiteral("NOSKP"), 17},
                        {QStringLiteral("NOUSKP"), 17},
                        {QStringLiteral("NOSPT"), QStringLiteral("K-031")},
                        {QStringLiteral("CARA"), QStringLiteral("O")}};
        const char *account[] = {"URS",  "PEM", "ORG", "PRG", "KGT", "DIN", "BID",
                                 "PEND", "PAD", "PJK", "AYT", "JEN", "SUB"};
        const int parts[] = {1, 20, 1, 20, 26, 0, 0, 4, 1, 1, 8, 1, 0};
        for (int i = 0; i < 13; ++i)
            row.insert(QString::fromLatin1(account[i]), parts[i]);
        setDate(row, QStringLiteral("SKP"), QDate(2024, 4, 1));
        setDate(row, QStringLiteral("BSKP"), QDate(2024, 4, 10));
        setDate(row, QStringLiteral("ESPT"), QDate(2024, 4, 2));
        setDate(row, QStringLiteral("BSPT"), QDate(2024, 4, 15));
        for (auto it = columns.cbegin(); it != columns.cend(); ++it)
            row.insert(it.key(), it.value());
        insert(table, withOwnLetterNumber(row, columns));
    }
    // March 2024 paid on 11 April (slip "LAMA-01"), then given an underpayment
    // assessment number 5 of 2 January, due on 10 January: RPKB 1,000,000, its
    // increase NAKB 250,000, interest BUKB 20,000, principal PAJAKP 1,000,000;
    // and an underpayment of another account of the taxpayer's same month,
    // already ordered and booked, which does not count for this one.
    void addPaidReturnWithUnderpayment()
    {
        QVariantMap row{{QStringLiteral("RPSSP"), 1500000},
                        {QStringLiteral("NOSSP"), QStringLiteral("LAMA-01")},
                        {QStringLiteral("TPSET"), QStringLiteral("K")},
                        {QStringLiteral("NOKB"), 5},
                        {QStringLiteral("RPKB"), 1000000},
                        {QStringLiteral("NAKB"), 250000},
                        {QStringLiteral("BUKB"), 20000},
                        {QStringLiteral("PAJAKP"), 1000000}};
        setDate(row, QStringLiteral("SSP"), QDate(2024, 4, 11));
        setDate(row, QStringLiteral("KB"), QDate(2024, 1, 2));
        setDate(row, QStringLiteral("BKB"), QDate(2024, 1, 10));
        addReturn(row);
        const QVariantMap other{{QStringLiteral("NOPOK"), Nopok},
                                {QStringLiteral("THP"), 24},
                                {QStringLiteral("BLP"), 3},
                                {QStringLiteral("HRP"), 0},
                                {QStringLiteral("PEND"), 4},
                                {QStringLiteral("PAD"), 1},
                                {QStringLiteral("PJK"), 1},
                                {QStringLiteral("AYT"), 8},
                                {QStringLiteral("JEN"), 2},
                                {QStringLiteral("AYSU"), QStringLiteral("K")},
                                {QStringLiteral("NMSU"), QStringLiteral("SKPDKB")},
                                {QStringLiteral("RPSET"), 5000}};
        insert(QStringLiteral("setbpd"), other);
        insert(QStringLiteral("seto"), other);
    }
    static void setDate(QVariantMap &row, const QString &suffix, const QDate &date)
    {
        row.insert(QStringLiteral("TH") + suffix, date.isValid() ? QVariant(date.year() - 2000) : QVariant());
        row.insert(QStringLiteral("BL") + suffix, date.isValid() ? QVariant(date.month()) : QVariant());
        row.insert(QStringLiteral("HR") + suffix, date.isValid() ? QVariant(date.day()) : QVariant());
    }
    static QVariantMap dated(const QString &suffix, const QDate &date, QVariantMap row = {})
    {
        setDate(row, suffix, date);
        return row;
    }
    void insert(const QString &table, const QVariantMap &row)
    {
        QStringList placeholders;
        for (int i = 0; i < row.size(); ++i)
            placeholders << QStringLiteral(":p%1").arg(i);
        exec(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                 .arg(table, row.keys().join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))),
             row.values());
    }

    // The groundwater entries: "Penyetoran (BKP) > Setoran Pajak Langsung >
    // Entri Setoran Pajak Air Tanah" and "> Setoran Pajak Transfer > Pajak Air Tanah".
    payments::PaymentWindow *openCounter()
    {
        return openFromMenu<payments::PaymentWindow>("str1_EntriSetoranPajakAirTanah", "FormEntrySetoranPajakv2");
    }
    payments::PaymentWindow *openTransfer()
    {
        return openFromMenu<payments::PaymentWindow>("str2_PajakAirTanah", "FormEntrySetoranPajakTransferv2");
    }
    // Types the period and the taxpayer number, chooses the basis (when given) and searches.
    void search(QWidget *w, const QString &year, const QString &month, const QString &basis = {}, qint64 nopok = Nopok)
    {
        type(w, "datetahun", year);
        type(w, "datebulan", month);
        if (!basis.isEmpty())
            choose(w, "cxComboBox1", basis);
        type(w, "enopok", QString::number(nopok));
        press(w, "cxButton1");
    }
    // Checks the total the clerk sees, types the slip number and saves.
    void pay(QWidget *w, const QString &slip, const QString &shownTotal, const char *slipField = "cxDBMaskEdit1")
    {
        EXPECT_EQ(text(w, "cxrptotalsetoran"), shownTotal) << "the total shown before saving";
        type(w, slipField, slip);
        press(w, "btsimpan");
    }
    QString text(QWidget *w, const char *name) { return child<QLineEdit>(w, QString::fromLatin1(name))->text(); }
    bool saveEnabled(QWidget *w) { return child<QPushButton>(w, QStringLiteral("btsimpan"))->isEnabled(); }
    bool paymentGroupShown(QWidget *w) { return child<QWidget>(w, QStringLiteral("cxGroupBox2"))->isVisibleTo(w); }

    int count(const QString &table) { return scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)).toInt(); }
    // A column of the March 2024 row (or of the row of another month).
    QVariant column(const QString &field, int blp = 3, const QString &table = QStringLiteral("sptibt"))
    {
        return scalar(
            QStringLiteral("SELECT %1 FROM \"%2\" WHERE NOPOK = :p0 AND THP = 24 AND BLP = :p1").arg(field, table),
            {Nopok, blp});
    }
    QVariant column(const char *field, int blp = 3) { return column(QString::fromLatin1(field), blp); }
    // The three columns TH<suffix>, BL<suffix>, HR<suffix> of the March row as a date.
    QDate storedDate(const char *suffix, int blp = 3)
    {
        const QString s = QString::fromLatin1(suffix);
        return QDate(2000 + column(QStringLiteral("TH") + s, blp).toInt(),
                     column(QStringLiteral("BL") + s, blp).toInt(), column(QStringLiteral("HR") + s, blp).toInt());
    }
    static Money money(const QVariant &v) { return Money::fromVariant(v).value_or(Money()); }
    static Money rp(qint64 whole) { return Money::rupiah(whole); }
    // The audit rows as "description|user|kind".
    QStringList audit()
    {
        platform::db::Query q;
        q.setSql(QStringLiteral("SELECT \"tblhistoriproses_keterangan\", \"tblhistoriproses_pengguna\", "
                                "\"tblhistoriproses_jenisproses\" FROM \"tblhistoriproses\""));
        q.open();
        QStringList rows;
        for (int r = 0; r < q.recordCount(); ++r)
            rows << q.valueAt(r, 0).toString() + QLatin1Char('|') + q.valueAt(r, 1).toString() + QLatin1Char('|') +
                        q.valueAt(r, 2).toString();
        return rows;
    }
    // Nothing of a payment stored: the row unpaid, no order, no receipt, no audit row.
    void expectNothingStored(const char *what)
    {
        EXPECT_TRUE(column("RPSSP").isNull()) << what;
        EXPECT_TRUE(column("NOSSP").isNull()) << what;
        EXPECT_TRUE(column("THSSP").isNull()) << what;
        EXPECT_EQ(count(QStringLiteral("setbpd")), 0) << what;
        EXPECT_EQ(count(QStringLiteral("seto")), 0) << what;
        EXPECT_TRUE(audit().isEmpty()) << what;
    }
};

} // namespace testsupport
