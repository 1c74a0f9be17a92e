#pragma once

#include "bank/InsertRow.h"
#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "books/Ucetakdaftarsetoranharian.h"
#include "office/ReferenceLoad.h"
#include "platform/db/Query.h"
#include "platform/db/ServerClock.h"
#include "platform/ui/Frame.h"
#include "platform/ui/LookupCombo.h"
#include "services/ShellState.h"

#include <QDateEdit>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace testsupport {

// The main window with the starter accounts, two hotel taxpayers and a
// restaurant, the server's today pinned to 6 March 2024, the treasurer
// logged in with every right, and the home folder (where the small format
// writes "nota.prn") in the test's program folder.
class BooksTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        m_home = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(appPath()));
        InstallStarterReferenceIfNew();
        platform::db::ServerClock::pin(QDateTime(QDate(2024, 3, 6), QTime(8, 0)));
        shellState().OperatorName = QStringLiteral("Bendahara");
        const struct {
            qint64 nopok;
            const char *gol, *name, *address;
        } taxpayers[] = {{1001, "3", "Hotel Kenanga", "Jl. Melati 7"},
                         {1002, "3", "Hotel Dahlia", "Jl. Mawar 2"},
                         {2001, "3", "RM Sedap", "Jl. Pasar 1"}};
        for (const auto &t : taxpayers)
            exec(QStringLiteral("INSERT INTO \"wpr\" (NOPOK, PR, GOL, BNAMA, BAL, BKEC, BKEL) VALUES "
                                "(:p0, 'P', :p1, :p2, :p3, 4, 9)"),
                 {t.nopok, QString::fromLatin1(t.gol), QString::fromLatin1(t.name), QString::fromLatin1(t.address)});
        grantEveryRight();
    }
    void TearDown() override
    {
        qputenv("HOME", m_home);
        MainWindowTest::TearDown();
    }

    // `count` receipts of taxpayer 1002 booked in 2022, "LAMA-1" and on.
    void addOldReceipts(int count)
    {
        exec(
            QStringLiteral("INSERT INTO \"seto\" (NOPOK, PR, GOL, THP, BLP, NOSSP, NMSU, THSET, BLSET, HRSET, PEND, "
                           "PAD, PJK, AYT, JEN, SUB, RPSET, KDBANK) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT "
                           "i + 1 FROM n WHERE i < :p0) SELECT 1002, 'P', 3, 22, 1, 'LAMA-' || CAST(i AS VARCHAR(10)), "
                           "'SPTPD', 22, 1 + i % 12, 1 + i % 28, 4, 1, 1, 1, 1, 0, 1000 + i, 10 FROM n"),
            {count});
    }

    // A receipt row of "seto": a hotel principal of 1,000,000 of taxpayer
    // 1001 booked on 5 March 2024 by the bank. `columns` adds or replaces columns.
    void addReceipt(const QVariantMap &columns = {})
    {
        QVariantMap row{{QStringLiteral("NOPOK"), 1001},
                        {QStringLiteral("PR"), QStringLiteral("P")},
                        {QStringLiteral("GOL"), 3},
                        {QStringLiteral("THP"), 24},
                        {QStringLiteral("BLP"), 2},
                        {QStringLiteral("NOSSP"), QStringLiteral("SSPD-01")},
                        {QStringLiteral("NMSU"), QStringLiteral("SPTPD")},
                        {QStringLiteral("THSET"), 24},
                        {QStringLiteral("BLSET"), 3},
                        {QStringLiteral("HRSET"), 5},
                        {QStringLiteral("PEND"), 4},
                        {QStringLiteral("PAD"), 1},
                        {QStringLiteral("PJK"), 1},
                        {QStringLiteral("AYT"), 1},
                        {QStringLiteral("JEN"), 1},
                        {QStringLiteral("SUB"), 0},
                        {QStringLiteral("RPSET"), 1000000},
                        {QStringLiteral("KDBANK"), 10},
                        {QStringLiteral("KET"), QStringLiteral("BPDB  Teller Satu  10:05    ")}};
        for (auto it = columns.cbegin(); it != columns.cend(); ++it)
            row.insert(it.key(), it.value());
        insert(QStringLiteral("seto"), row);
    }
    void insert(const QString &table, const QVariantMap &row) { insertRow(table, row); }

    Tcetaksetoranharian *openBook() { return openFromMenu<Tcetaksetoranharian>("tgh8", "cetaksetoranharian"); }
    static QDateEdit *picker(QWidget *w, const char *name) { return child<QDateEdit>(w, QString::fromLatin1(name)); }
    // Picks the day of the upper group.
    static void pickDay(QWidget *w, const QDate &day)
    {
        picker(w, "DateTimePicker2")->setDate(day);
        picker(w, "DateTimePicker1")->setDate(QDate(day.year(), day.month(), 1));
        picker(w, "DateTimePicker3")->setDate(day);
    }
    static void pickRange(QWidget *w, const QDate &first, const QDate &last)
    {
        picker(w, "DateTimePicker4")->setDate(first);
        picker(w, "DateTimePicker5")->setDate(last);
    }

    // The printed rows as "NOSSP|BNAMA|NMREK|RPSet" texts, in the order printed.
    QStringList printedRows(platform::db::Query *rows)
    {
        QStringList out;
        for (int r = 0; r < rows->recordCount(); ++r)
            out << QStringList{platform::db::displayText(rows->valueAt(r, QStringLiteral("NOSSP"))),
                               platform::db::displayText(rows->valueAt(r, QStringLiteral("BNAMA"))),
                               platform::db::displayText(rows->valueAt(r, QStringLiteral("NMREK"))),
                               platform::db::displayText(rows->valueAt(r, QStringLiteral("RPSet")))}
                       .join(QLatin1Char('|'));
        return out;
    }
    // The texts of every page of the last preview.
    QStringList printedTexts()
    {
        QStringList all;
        const CapturedPreview &p = previews.last();
        for (int i = 0; i < p.pageCount(); ++i)
            all << p.page(i);
        return all;
    }

    // The engine's plan of a statement, a line per step: its values written
    // into the text (a plan is asked without bound values), on the server
    // with sequential scans discouraged (the office's tables are large), and
    // as a cursor's, planned for its first rows, when `cursor`.
    QStringList planOf(const platform::db::BoundStatement &st, bool cursor = false)
    {
        QString sql = st.sql;
        QVector<QPair<QString, QVariant>> values = st.values;
        std::sort(values.begin(), values.end(),
                  [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
        for (const auto &[name, value] : values) {
            const QString text = value.typeId() == QMetaType::QString
                                     ? QLatin1Char('\'') + value.toString() + QLatin1Char('\'')
                                     : value.toString();
            sql.replace(name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name, text);
        }
        EXPECT_FALSE(sql.contains(QRegularExpression(QStringLiteral(":[a-z]")))) << sql.toStdString();
        if (onPostgres())
            exec(QStringLiteral("SET enable_seqscan = off"));
        platform::db::Query plan;
        if (!onPostgres())
            plan.setSql(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        else
            plan.setSql(cursor ? QStringLiteral("EXPLAIN DECLARE plan NO SCROLL CURSOR FOR ") + sql
                               : QStringLiteral("EXPLAIN ") + sql);
        plan.open();
        QStringList lines;
        for (int r = 0; r < plan.recordCount(); ++r)
            lines << plan.valueAt(r, plan.fieldNames().size() - 1).toString();
        if (onPostgres())
            exec(QStringLiteral("RESET enable_seqscan"));
        return lines;
    }

    // The result grid's print: the rendered pages' texts.
    QStringList printGrid()
    {
        QWidget *grid = platform::ui::Frame::find(QStringLiteral("freportprintgrid"));
        EXPECT_NE(grid, nullptr) << "the result grid is open";
        if (!grid)
            return {};
        const int before = previews.count();
        press(grid, "btcetak");
        EXPECT_EQ(previews.count(), before + 1) << messages.texts().join(QLatin1Char('\n')).toStdString();
        return previews.count() > before ? printedTexts() : QStringList();
    }

private:
    QByteArray m_home;
};

} // namespace testsupport
