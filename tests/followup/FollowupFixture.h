/*
 * Base fixture for the follow-up tests, built on MainWindowTest. Its SetUp seeds tax accounts, one
 * district and village, a business kind and two taxpayers, then grants every right. addReturn
 * builds a 2024 return row from defaults that callers may override, and insert writes any column
 * map through numbered placeholders. dated fills the year, month and day columns of a date. The
 * static helpers drive a form's widgets by object name, while column and previewText read back
 * what a test stored or printed.
 */
#pragma once

#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "platform/db/ServerClock.h"
#include "services/ShellState.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

namespace testsupport {

// The main window with a hotel taxpayer (and its restaurant), the accounts of
// the taxes, every menu entry within reach; the server clock pinned to
// 20 May 2024, 10:00, and the operator "kasi" logged in.
class FollowupTest : public MainWindowTest {
protected:
    // Both numbers are taxpayers inserted by SetUp. Other serves as a second taxpayer that
    // competes for decision numbers.
    static constexpr qint64 Nopok = 1234;
    static constexpr qint64 Other = 5678;

    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Fixing the server time makes every "today" value, such as the decision date 20/05/2024,
        // repeat from run to run.
        platform::db::ServerClock::pin(QDateTime(QDate(2024, 5, 20), QTime(10, 0, 0)));
        shellState().OperatorName = QStringLiteral("kasi");
        const struct {
            int ayt, jen;
            const char *name;
        } accounts[] = {
            {1, 0, "Pajak Hotel"},  {1, 1, "Hotel Bintang"}, {2, 0, "Pajak Restoran"},        {2, 1, "Restoran"},
            {7, 0, "Pajak Parkir"}, {4, 0, "Pajak Reklame"}, {5, 0, "Pajak Penerangan Jalan"}};
        // The accounts differ only in AYT, JEN and name. Returns from addReturn carry JEN 1, and
        // the AYT 1, JEN 1 name "Hotel Bintang" is what the hotel form is expected to show.
        for (const auto &a : accounts)
            exec(QStringLiteral("INSERT INTO \"tblrek\" (URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, JEN, "
                                "SUB, NMREK, PCT) VALUES (1, 20, 1, 20, 26, 0, 0, 4, 1, 1, :p0, :p1, 0, :p2, 10)"),
                 {a.ayt, a.jen, QString::fromLatin1(a.name)});
        exec(QStringLiteral("INSERT INTO \"tabkec\" (KEC, NMKEC) VALUES (2, 'Kota Lama')"));
        exec(QStringLiteral("INSERT INTO \"tabkel\" (KEC, KEL, NMKEL) VALUES (2, 5, 'Pasar Baru')"));
        exec(QStringLiteral("INSERT INTO \"tabbdu\" (KDBU, NMBU, PEND, PAD, PJK, AYAT, JENIS) VALUES "
                            "('HTL', 'Hotel', 4, 1, 1, 1, 1)"));
        // Both taxpayers share the owner, the address, district 2, village 5 and the business
        // kind; only NOPOK and the business name differ.
        for (const auto &[nopok, name] : {std::pair{Nopok, "Hotel Melati"}, std::pair{Other, "Wisma Kenanga"}})
            exec(QStringLiteral("INSERT INTO \"wpr\" (NOPOK, PR, GOL, PNAMA, BNAMA, BAL, BKEC, BKEL, PKEC, PKEL, BBU) "
                                "VALUES (:p0, 'P', 1, 'Budi', :p1, 'Jl. Mawar 1', 2, 5, 2, 5, 'HTL')"),
                 {nopok, QString::fromLatin1(name)});
        grantEveryRight();
    }

    // A return of 2024 (tax 1,000,000) of the taxpayer in the table: the month,
    // the day of a one-day return (0: monthly), `columns` added or replaced.
    void addReturn(const QString &table, int month, int day = 0, const QVariantMap &columns = {}, qint64 nopok = Nopok,
                   int year = 24)
    {
        // AYT follows the table: sptrm gives 2, sptre gives 4, and any other table, including
        // sptht, gives 1.
        const int ayt = table == QLatin1String("sptrm") ? 2 : table == QLatin1String("sptre") ? 4 : 1;
        QVariantMap row{{QStringLiteral("NOPOK"), nopok}, {QStringLiteral("THP"), year},
                        {QStringLiteral("BLP"), month},   {QStringLiteral("PR"), QStringLiteral("P")},
                        {QStringLiteral("GOL"), 1},       {QStringLiteral("KEC"), 2},
                        {QStringLiteral("KEL"), 5},       {QStringLiteral("PAJAK"), 1000000},
                        {QStringLiteral("PEND"), 4},      {QStringLiteral("PAD"), 1},
                        {QStringLiteral("PJK"), 1},       {QStringLiteral("AYT"), ayt},
                        {QStringLiteral("JEN"), 1}};
        // HRP is set only for a one-day return, so monthly returns leave it null.
        if (day != 0)
            row.insert(QStringLiteral("HRP"), day);
        // QVariantMap::insert replaces an existing key, so callers can override any default,
        // including NOPOK or THP.
        for (auto it = columns.cbegin(); it != columns.cend(); ++it)
            row.insert(it.key(), it.value());
        insert(table, row);
    }
    void insert(const QString &table, const QVariantMap &row)
    {
        // QVariantMap keys() and values() come in the same key order, so placeholder :pN binds the
        // N-th column.
        QStringList placeholders;
        for (int i = 0; i < row.size(); ++i)
            placeholders << QStringLiteral(":p%1").arg(i);
        exec(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                 .arg(table, row.keys().join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))),
             row.values());
    }
    static QVariantMap dated(const QString &suffix, const QDate &date, QVariantMap row = {})
    {
        // Years are stored as offsets from 2000, so suffix "BSKP" with 15 June 2024 gives THBSKP
        // 24, BLBSKP 6 and HRBSKP 15.
        row.insert(QStringLiteral("TH") + suffix, date.year() - 2000);
        row.insert(QStringLiteral("BL") + suffix, date.month());
        row.insert(QStringLiteral("HR") + suffix, date.day());
        return row;
    }

    // Picks a date in a picker found by name.
    static void pick(QWidget *w, const char *name, const QDate &date)
    {
        // A form without a picker of that name is left as it is instead of failing.
        if (auto *picker = child<QDateEdit>(w, QString::fromLatin1(name)))
            picker->setDate(date);
    }
    // Picks the period and the taxpayer and presses the search button.
    static void search(QWidget *w, int month, qint64 nopok = Nopok, const char *button = "cxButton1")
    {
        // The year picker is set to 1 January 2024 and the month picker to the first of the
        // requested month.
        pick(w, "datetahun", QDate(2024, 1, 1));
        pick(w, "datebulan", QDate(2024, month, 1));
        type(w, "enopok", QString::number(nopok));
        press(w, button);
    }
    // Leaves an amount field as the clerk does.
    static void leave(QWidget *w, const char *name)
    {
        // Emitting editingFinished runs the field's leave handlers without moving the focus.
        if (auto *edit = child<QLineEdit>(w, QString::fromLatin1(name)))
            emit edit->editingFinished();
    }
    static QString text(QWidget *w, const char *name) { return child<QLineEdit>(w, QString::fromLatin1(name))->text(); }
    static bool saveEnabled(QWidget *w) { return child<QPushButton>(w, QStringLiteral("btsimpan"))->isEnabled(); }
    // A column of the one row the condition selects.
    QVariant column(const QString &table, const QString &name, const QString &where)
    {
        // name, table and where are spliced into the SQL text as given, so where must select the
        // one intended row.
        return scalar(QStringLiteral("SELECT %1 FROM \"%2\" WHERE %3").arg(name, table, where));
    }
    QVariant column(const QString &table, const char *name, const QString &where)
    {
        return column(table, QString::fromLatin1(name), where);
    }
    // Every text of the last preview, joined.
    QString previewText() const
    {
        // Without any captured preview the result is an empty string; otherwise the pages of the
        // last preview are joined with '|'.
        if (previews.count() == 0)
            return {};
        const CapturedPreview &p = previews.last();
        QStringList all;
        for (int i = 0; i < p.pageCount(); ++i)
            all << p.page(i);
        return all.join(QLatin1Char('|'));
    }
};

} // namespace testsupport
