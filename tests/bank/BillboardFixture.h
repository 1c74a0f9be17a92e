#pragma once

#include "BankFixture.h"

#include "app/MenuTable.h"

#include <QCheckBox>
#include <QDateEdit>

namespace testsupport {

// The bank's fixture with an advertisement taxpayer, its permanent billboard
// of 2024 at location 1 (2.5 m x 4 m, two of them, assessed) and an
// incidental one of 5 March 2024 at the same location (3 m x 1 m, four, sub-kind 95),
// and three dismantling classes of its own in place of the starter set's.
class BillboardTest : public BankTest {
protected:
    static constexpr qint64 Owner = 2002;

    void SetUp() override
    {
        BankTest::SetUp();
        exec(QStringLiteral("INSERT INTO \"wpr\" (NOPOK, PR, GOL, BNAMA, BAL, BKEC, BKEL, BBU) VALUES "
                            "(:p0, 'P', '2', 'Reklame Jaya', 'Jl. Raya 1', 4, 9, 'REK')"),
             {Owner});
        exec(QStringLiteral("DELETE FROM \"refjabongreklame\""));
        for (const auto &[name, index, price] :
             {std::tuple{"Mudah", "1", 5000}, std::tuple{"Sedang", "1.5", 10000}, std::tuple{"Sulit", "2", 20000}})
            insert(QStringLiteral("refjabongreklame"),
                   {{QStringLiteral("refjabongreklame_uraian"), QString::fromLatin1(name)},
                    {QStringLiteral("refjabongreklame_idxkesulitan"), QString::fromLatin1(index)},
                    {QStringLiteral("refjabongreklame_harga"), price}});
        addBillboard({});
        addBillboard({{QStringLiteral("BLP"), 3},
                      {QStringLiteral("HRP"), 5},
                      {QStringLiteral("KDRE"), QStringLiteral("I")},
                      {QStringLiteral("JEN"), 95},
                      {QStringLiteral("PANJANG"), 3},
                      {QStringLiteral("LEBAR"), 1},
                      {QStringLiteral("JUMREK"), 4},
                      {QStringLiteral("ISIRE"), QStringLiteral("Spanduk Promo")}});
    }

    // A billboard row; `columns` adds or replaces columns of the permanent one.
    void addBillboard(const QVariantMap &columns)
    {
        QVariantMap row{{QStringLiteral("NOPOK"), Owner},
                        {QStringLiteral("THP"), 24},
                        {QStringLiteral("KE"), 1},
                        {QStringLiteral("KDRE"), QStringLiteral("T")},
                        {QStringLiteral("PR"), QStringLiteral("P")},
                        {QStringLiteral("GOL"), 2},
                        {QStringLiteral("KEC"), 4},
                        {QStringLiteral("KEL"), 9},
                        {QStringLiteral("JUMREK"), 2},
                        {QStringLiteral("PANJANG"), QStringLiteral("2.5")},
                        {QStringLiteral("LEBAR"), 4},
                        {QStringLiteral("NOSKP"), 15},
                        {QStringLiteral("NOUSKP"), 15},
                        {QStringLiteral("THSKP"), 24},
                        {QStringLiteral("BLSKP"), 2},
                        {QStringLiteral("HRSKP"), 1},
                        {QStringLiteral("THBSKP"), 24},
                        {QStringLiteral("BLBSKP"), 3},
                        {QStringLiteral("HRBSKP"), 1},
                        {QStringLiteral("PAJAK"), 1250000},
                        {QStringLiteral("TPSET"), QStringLiteral("B")},
                        {QStringLiteral("ISIRE"), QStringLiteral("Toko Maju")},
                        {QStringLiteral("LOKASI"), QStringLiteral("Jl. Sudirman")},
                        {QStringLiteral("nilaikontrak"), QStringLiteral("KONTRAK-9")},
                        {QStringLiteral("tblpendataan_id"), 77}};
        const char *account[] = {"URS",  "PEM", "ORG", "PRG", "KGT", "DIN", "BID",
                                 "PEND", "PAD", "PJK", "AYT", "JEN", "SUB"};
        const int parts[] = {1, 20, 1, 20, 26, 0, 0, 4, 1, 1, 4, 63, 0};
        for (int i = 0; i < 13; ++i)
            row.insert(QString::fromLatin1(account[i]), parts[i]);
        for (auto it = columns.cbegin(); it != columns.cend(); ++it)
            row.insert(it.key(), it.value());
        // A letter number stands once per table and year: another billboard row
        // takes a number of its own unless the test names one.
        if (!columns.contains(QStringLiteral("NOUSKP")) && columns.size() > 0)
            row.insert(QStringLiteral("NOUSKP"), 1500 + row.value(QStringLiteral("KE")).toInt() * 400 +
                                                     row.value(QStringLiteral("BLP")).toInt() * 32 +
                                                     row.value(QStringLiteral("HRP")).toInt());
        insert(QStringLiteral("sptre"), row);
    }

    // The menu entry of a window class with this caption (the first, or the `nth`).
    static QString entryOf(const char *windowClass, const char *caption, int nth = 0)
    {
        for (const MenuTable::Row &row : MenuTable::rows())
            if (row.windowClass == QLatin1String(windowClass) && row.caption == QLatin1String(caption) && nth-- == 0)
                return row.name;
        return QString();
    }
    platform::ui::WorkWindow *open(const char *windowClass, const char *caption, const char *window, int nth = 0)
    {
        return openFromMenu(entryOf(windowClass, caption, nth), QString::fromLatin1(window));
    }

    // Types the billboard's key and presses Proses (month and day where the window shows them).
    void proses(QWidget *w, int month = 3, int day = 5, int location = 1, qint64 nopok = Owner)
    {
        type(w, "enopok", QString::number(nopok));
        child<QDateEdit>(w, QStringLiteral("datetahun"))->setDate(QDate(2024, 1, 1));
        child<QDateEdit>(w, QStringLiteral("datebulan"))->setDate(QDate(2024, month, 1));
        child<QDateEdit>(w, QStringLiteral("datehari"))->setDate(QDate(2024, 1, day));
        type(w, "elokasi", QString::number(location));
        press(w, "cxButton4");
    }

    QStringList guarantee(int month)
    {
        return rows(QStringLiteral("SELECT NOANG, RPANG1, RPANG2, RPANG4, RPANG5, TLPC, KDTAGIH, THANG1, BLANG1, "
                                   "HRANG1 FROM \"sptre\" WHERE COALESCE(BLP, 0) = :p0"),
                    {month});
    }
    QString pageText() { return previews.count() ? previews.last().page(0).join(QLatin1Char('\n')) : QString(); }
};

} // namespace testsupport
