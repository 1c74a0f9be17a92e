/*
 * A fixture for the bank-deposit window tests, built on the main-window fixture. After the main
 * window is up, SetUp loads the starter reference, empties the audit table, pins the server clock,
 * names the operator, adds the hotel taxpayer as NOPOK 1001 and grants every right, in that order.
 * Tests then seed orders with addOrder, open the window with openBank and fill its search fields
 * with search. They read back widget texts and piped row texts with shown, rows and validations.
 */
#pragma once

#include "InsertRow.h"
#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "bank/UEntrySetoranBankBPDManual.h"
#include "office/ReferenceLoad.h"
#include "platform/db/Query.h"
#include "platform/db/ServerClock.h"
#include "services/ShellState.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace testsupport {

// The main window with the starter accounts, a hotel taxpayer, the server's
// today pinned to 15 April 2024, 10:05, and the teller "Teller Satu" logged in
// with every right.
class BankTest : public MainWindowTest {
protected:
    // The taxpayer number shared by the wpr row, addOrder and the default search.
    static constexpr qint64 Nopok = 1001;
    // The account of the hotel orders as the teller types it.
    static inline const QString HotelAccount = QStringLiteral("1-20- 1-20-26-0-0-4-1-1-01-001");

    void SetUp() override
    {
        MainWindowTest::SetUp();
        InstallStarterReferenceIfNew();
        exec(QStringLiteral("DELETE FROM \"tblhistoriproses\"")); // the starter set's own audit row
        platform::db::ServerClock::pin(QDateTime(QDate(2024, 4, 15), QTime(10, 5, 30)));
        shellState().OperatorName = QStringLiteral("Teller Satu");
        // The taxpayer row that the orders point at through NOPOK.
        exec(QStringLiteral("INSERT INTO \"wpr\" (NOPOK, PR, GOL, BNAMA, BAL, BKEC, BKEL, BBU) VALUES "
                            "(:p0, 'P', '3', 'Hotel Kenanga', 'Jl. Melati 7', 4, 9, 'HTL1')"),
             {Nopok});
        grantEveryRight();
    }

    // A hotel order of March 2024 as the counter writes it, paid today: an
    // SPTPD of 1,000,000 with 20,000 interest. `columns` adds or replaces columns.
    void addOrder(const QVariantMap &columns = {})
    {
        // THP 24 and BLP 3 match the default Typed search. PAJAK, RPSET, RPSSKP and RPSKP all hold
        // 1,000,000, and BUSKP holds the 20,000 interest.
        QVariantMap row{{QStringLiteral("NOPOK"), Nopok},
                        {QStringLiteral("THP"), 24},
                        {QStringLiteral("BLP"), 3},
                        {QStringLiteral("PR"), QStringLiteral("P")},
                        {QStringLiteral("GOL"), 3},
                        {QStringLiteral("KEC"), 4},
                        {QStringLiteral("KEL"), 9},
                        {QStringLiteral("NMSU"), QStringLiteral("SPTPD")},
                        {QStringLiteral("NOSSP"), QStringLiteral("SSPD-01")},
                        {QStringLiteral("TPSET"), QStringLiteral("B")},
                        {QStringLiteral("THSET"), 24},
                        {QStringLiteral("BLSET"), 4},
                        {QStringLiteral("HRSET"), 15},
                        {QStringLiteral("THESSP"), 24},
                        {QStringLiteral("BLESSP"), 4},
                        {QStringLiteral("HRESSP"), 14},
                        {QStringLiteral("PAJAK"), 1000000},
                        {QStringLiteral("RPSET"), 1000000},
                        {QStringLiteral("RPSSKP"), 1000000},
                        {QStringLiteral("RPSKP"), 1000000},
                        {QStringLiteral("BUSKP"), 20000},
                        {QStringLiteral("DDSKP"), 0},
                        {QStringLiteral("DDKB"), 0},
                        {QStringLiteral("KDSET"), 1},
                        {QStringLiteral("KDBANK"), 10},
                        {QStringLiteral("TGCGT"), 0},
                        {QStringLiteral("UK1"), 7},
                        {QStringLiteral("NMUK"), QStringLiteral("BKP     kasir  15:04:2409:30:00")}};
        // Thirteen account-part columns are filled from parts by position, so both arrays must
        // keep the 13 entries the loop reads.
        const char *account[] = {"URS",  "PEM", "ORG", "PRG", "KGT", "DIN", "BID",
                                 "PEND", "PAD", "PJK", "AYT", "JEN", "SUB"};
        const int parts[] = {1, 20, 1, 20, 26, 0, 0, 4, 1, 1, 1, 1, 0};
        for (int i = 0; i < 13; ++i)
            row.insert(QString::fromLatin1(account[i]), parts[i]);
        // Caller columns go in last, so QVariantMap::insert replaces any default of the same name.
        for (auto it = columns.cbegin(); it != columns.cend(); ++it)
            row.insert(it.key(), it.value());
        insert(QStringLiteral("setbpd"), row);
    }
    void insert(const QString &table, const QVariantMap &row) { insertRow(table, row); }

    TFormEntrySetoranBankBPDmanual *openBank()
    {
        return openFromMenu<TFormEntrySetoranBankBPDmanual>("bpd2", "FormEntrySetoranBankBPDmanual");
    }
    // Types the search as a teller does and presses "Proses".
    struct Typed {
        // The defaults find the order addOrder makes; an empty day, letter and location leave
        // those fields blank.
        QString year = QStringLiteral("24"), month = QStringLiteral("03"), day, letter, location;
        qint64 nopok = Nopok;
        QString account = HotelAccount;
    };
    void search(QWidget *w, const Typed &t)
    {
        type(w, "datetahun", t.year);
        type(w, "datebulan", t.month);
        type(w, "datehari", t.day);
        type(w, "edtnmsu", t.letter);
        type(w, "edtlokasi", t.location);
        // A nopok of 0 leaves the number field empty instead of typing 0.
        type(w, "enosspd", t.nopok ? QString::number(t.nopok) : QString());
        // The account is set straight on the mask edit rather than through type.
        child<QLineEdit>(w, QStringLiteral("cxMaskEdit2"))->setText(t.account);
        press(w, "cxButton1");
    }
    void search(QWidget *w) { search(w, Typed()); }
    // A combo box gives its current text and any other widget its text property; a missing child
    // gives an empty string.
    static QString shown(QWidget *w, const char *name)
    {
        QObject *o = child<QObject>(w, QString::fromLatin1(name));
        if (auto *list = qobject_cast<QComboBox *>(o))
            return list->currentText();
        return o ? o->property("text").toString() : QString();
    }
    bool saveEnabled(QWidget *w) { return child<QPushButton>(w, QStringLiteral("btsimpan"))->isEnabled(); }

    int count(const char *table)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QString::fromLatin1(table))).toInt();
    }
    // Columns of the rows of a select as "a|b|c" texts (empty for NULL), one text per row.
    QStringList rows(const QString &sql, const QVariantList &values = {})
    {
        platform::db::Query q;
        q.setSql(sql);
        // The values bind to :p0, :p1 and so on, in list order.
        for (int i = 0; i < values.size(); ++i)
            q.bind(QStringLiteral("p%1").arg(i), values[i]);
        q.open();
        QStringList out;
        for (int r = 0; r < q.recordCount(); ++r) {
            QStringList cells;
            // Each row's cells are joined with '|', so a NULL shows as nothing between two bars.
            for (int c = 0; c < q.fieldNames().size(); ++c)
                cells << platform::db::displayText(q.valueAt(r, c));
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // The bank-validation columns of the orders.
    QStringList validations()
    {
        // Sorted by NOSSP so that tests can compare a fixed order of rows.
        return rows(QStringLiteral("SELECT BPD, KETBPD, TGBPD FROM \"setbpd\" ORDER BY NOSSP"));
    }
};

} // namespace testsupport
