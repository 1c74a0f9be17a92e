/*
 * Table-driven unit tests of the receipt rules on their own, with no database or window. They
 * cover which rows the bank counts as its own, which rows the tax and penalty notes take, and how
 * the recap splits principal from interest and penalty by kind. They also cover how the receipts
 * list labels rows, sums amounts and reads a booking period, and how a teller's stamp prefix
 * matches the bank's stamp. Every case starts from the same default receipt built by receipt() and
 * changes only the fields it is about, so each expectation reads as the effect of that one change.
 */
#include "books/rules/ReceiptRules.h"
#include "bank/rules/BankRules.h"
#include "books/DailyBooks.h"

#include <gtest/gtest.h>

using books::AccountParts;
using books::Receipt;

namespace {

// Amounts in whole rupiah, so the expected sums in the tables read as plain integers such as 500,
// 37 or 1120.
Money rp(qint64 whole) { return Money::rupiah(whole); }

// A receipt row: a hotel principal of 1,000,000 booked by the bank, changed by `change`.
template <class F> Receipt receipt(F change)
{
    // Defaults are set before change runs, so a case can override any of them, jen, nmsu and rpset
    // included; fields not set here keep Receipt's own defaults.
    Receipt r;
    r.jen = 1;
    r.nmsu = QStringLiteral("SPTPD");
    r.rpset = rp(1000000);
    change(r);
    return r;
}

// The default row counts. A counter stamp beginning BKP, LUNAS L or KDBANK 20 each takes it away.
// Rows of PJK 4 with AYT 6 or 7 count only when jenset is B, and LUNAS L still takes such a row
// away; an AYT 23 row counts unless KDBANK is 20.
TEST(ReceiptRulesTest, TheBankCountsOnlyWhatItBookedItself)
{
    const struct {
        const char *what;
        Receipt row;
        bool bank;
    } cases[] = {
        {"principal booked by the bank", receipt([](Receipt &) {}), true},
        {"without a bank code", receipt([](Receipt &r) { r.kdbank.reset(); }), true},
        {"stamped by the counter clerk",
         receipt([](Receipt &r) { r.nmuk = QStringLiteral("BKP     Kasir  05:03:2410:00:00"); }), false},
        {"booked by a transfer", receipt([](Receipt &r) { r.lunas = QStringLiteral("L"); }), false},
        {"LUNAS N", receipt([](Receipt &r) { r.lunas = QStringLiteral("N"); }), true},
        {"treasurer's deposit", receipt([](Receipt &r) { r.kdbank = 20; }), false},
        {"interest with its principal", receipt([](Receipt &r) { r.pjk = 4, r.ayt = 6; }), false},
        {"interest without its principal",
         receipt([](Receipt &r) { r.pjk = 4, r.ayt = 6, r.jenset = QStringLiteral("B"); }), true},
        {"penalty with its principal", receipt([](Receipt &r) { r.pjk = 4, r.ayt = 7; }), false},
        {"penalty without its principal",
         receipt([](Receipt &r) { r.pjk = 4, r.ayt = 7, r.jenset = QStringLiteral("B"); }), true},
        {"asset rent", receipt([](Receipt &r) { r.pjk = 4, r.ayt = 23, r.jen = 0; }), true},
        {"asset rent deposited by the treasurer", receipt([](Receipt &r) { r.pjk = 4, r.ayt = 23, r.kdbank = 20; }),
         false},
        {"interest-only row of a transfer", receipt([](Receipt &r) {
             r.pjk = 4, r.ayt = 6, r.jenset = QStringLiteral("B"), r.lunas = QStringLiteral("L");
         }),
         false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(books::IsBankReceipt(c.row), c.bank) << c.what;
}

TEST(ReceiptRulesTest, TheTaxNoteCountsTheBanksReceiptsOnTheSubAccountsAndThePenaltyNoteEveryRowOfItsAccount)
{
    // The first four parts are pend, pad, pjk and ayt, as the loop reads them; the fifth is the
    // part the loop sets to 0 for the tax note.
    const AccountParts hotel{4, 1, 1, 1, 0}, groundwater{4, 1, 1, 8, 0}, hotelInterest{4, 1, 4, 6, 1},
        rent{4, 1, 4, 23, 0};
    const struct {
        const char *what;
        Receipt row;
        AccountParts account;
        bool tax, penalty;
    } cases[] = {
        {"hotel principal on a sub-account", receipt([](Receipt &) {}), hotel, true, false},
        {"hotel principal on the tax account itself", receipt([](Receipt &r) { r.jen = 0; }), hotel, false, true},
        {"groundwater on the tax account itself", receipt([](Receipt &r) { r.ayt = 8, r.jen = 0; }), groundwater, true,
         true},
        {"groundwater on its sub-account", receipt([](Receipt &r) { r.ayt = 8; }), groundwater, true, false},
        {"another tax", receipt([](Receipt &r) { r.ayt = 2; }), hotel, false, false},
        {"another PEND", receipt([](Receipt &r) { r.pend = 5; }), hotel, false, false},
        {"counter-stamped", receipt([](Receipt &r) { r.nmuk = QStringLiteral("BKP     x"); }), hotel, false, false},
        {"interest with its principal", receipt([](Receipt &r) { r.pjk = 4, r.ayt = 6; }), hotelInterest, false, true},
        {"interest without its principal",
         receipt([](Receipt &r) { r.pjk = 4, r.ayt = 6, r.jenset = QStringLiteral("B"); }), hotelInterest, true, true},
        {"interest of a transfer", receipt([](Receipt &r) { r.pjk = 4, r.ayt = 6, r.lunas = QStringLiteral("L"); }),
         hotelInterest, false, true},
        {"asset rent deposited by the treasurer",
         receipt([](Receipt &r) { r.pjk = 4, r.ayt = 23, r.jen = 0, r.kdbank = 20; }), rent, false, true},
    };
    for (const auto &c : cases) {
        // A tax note is of a tax account (JEN 0): the row's account is tested on four parts.
        const AccountParts taxAccount{c.account.pend, c.account.pad, c.account.pjk, c.account.ayt, 0};
        // The tax note gets the account with its fifth part zeroed, the penalty note the account
        // as given. Traced: the default row on the hotel sub-account counts for tax but not
        // penalty, with jen 0 the two swap, and groundwater (AYT 8) with jen 0 counts in both.
        EXPECT_EQ(books::CountsInTaxNote(c.row, taxAccount), c.tax) << c.what;
        EXPECT_EQ(books::CountsInPenaltyNote(c.row, c.account), c.penalty) << c.what;
    }
    EXPECT_EQ(books::AccountText(hotel, true), QStringLiteral("4.1.1.1 0"));
    EXPECT_EQ(books::AccountText(hotelInterest, false), QStringLiteral("4.1.4.6.1"));
}

TEST(ReceiptRulesTest, TheRecapAddsTheInterestBookedWithoutPrincipalForSevenKindsOnly)
{
    // Finds a kind by its principal name; an unknown name records a test failure and returns a
    // default RecapKind so the table loop goes on.
    auto kind = [](const char *principal) {
        for (const books::RecapKind &k : books::RecapKinds())
            if (k.principal == QLatin1String(principal))
                return k;
        ADD_FAILURE() << principal;
        return books::RecapKind();
    };
    QStringList names;
    for (const books::RecapKind &k : books::RecapKinds())
        names << k.principal << k.interestAndPenalty;
    // Pins the order of RecapKinds and every principal and interest-and-penalty name, one pair per
    // kind, so a renamed or reordered kind fails here.
    EXPECT_EQ(names.join(QLatin1Char(' ')),
              QStringLiteral("pajakhotel bngdndhotel pajakrestoran bngdndrestoranl pajakhiburan bngdndhiburan "
                             "pajakreklame bngdndreklame pajakppj bngdndppj pajakparkir bngdndparkir pajakabt "
                             "bngdndabt pajakwalet bngdndwalet pajakpbb bngdndpbb pajakbphtb bngdndbphtb pajaksewa "
                             "bngdndsewa"));

    // Every row built here has rpset 500, buskp 30 and ddskp 7; the expected 37 in the table below
    // is 30 + 7.
    auto carrying = [](int pjk, int ayt, int jen, const char *jenset) {
        return receipt([=](Receipt &r) {
            r.pjk = pjk, r.ayt = ayt, r.jen = jen, r.jenset = QString::fromLatin1(jenset);
            r.rpset = rp(500), r.buskp = rp(30), r.ddskp = rp(7);
        });
    };
    // A principal row of its own kind yields 500 and 37. An interest row with empty jenset yields
    // nothing. With jenset B it yields 37 for pajakhotel, pajakrestoran and pajakbphtb but 0 for
    // pajakppj, pajakwalet and pajakpbb, and a penalty row (AYT 7) with B yields 0.
    const struct {
        const char *what, *kind;
        Receipt row;
        qint64 principal, interest;
    } cases[] = {
        {"hotel principal carries its interest and penalty", "pajakhotel", carrying(1, 1, 1, ""), 500, 37},
        {"hotel interest row booked with its principal", "pajakhotel", carrying(4, 6, 1, ""), 0, 0},
        {"hotel interest booked without its principal", "pajakhotel", carrying(4, 6, 1, "B"), 0, 37},
        {"hotel penalty booked without its principal", "pajakhotel", carrying(4, 7, 1, "B"), 0, 0},
        {"restaurant interest without its principal", "pajakrestoran", carrying(4, 6, 2, "B"), 0, 37},
        {"duty interest without its principal", "pajakbphtb", carrying(4, 6, 11, "B"), 0, 37},
        {"street lighting interest without its principal", "pajakppj", carrying(4, 6, 5, "B"), 0, 0},
        {"swiftlet interest without its principal", "pajakwalet", carrying(4, 6, 9, "B"), 0, 0},
        {"land tax interest without its principal", "pajakpbb", carrying(4, 6, 10, "B"), 0, 0},
        {"asset rent", "pajaksewa", carrying(4, 23, 0, ""), 500, 37},
        {"hotel principal of another kind's column", "pajakrestoran", carrying(1, 1, 1, ""), 0, 0},
        {"without a taxpayer", "pajakhotel", receipt([](Receipt &r) { r.nopok = 0; }), 0, 0},
        {"a treasurer's deposit", "pajakhotel", receipt([](Receipt &r) { r.kdbank = 20; }), 0, 0},
        {"another PEND", "pajakhotel", receipt([](Receipt &r) { r.pend = 5; }), 0, 0},
    };
    for (const auto &c : cases) {
        const books::RecapKind k = kind(c.kind);
        EXPECT_EQ(books::RecapPrincipal(k, c.row), rp(c.principal)) << c.what;
        EXPECT_EQ(books::RecapInterestAndPenalty(k, c.row), rp(c.interest)) << c.what;
    }
}

TEST(ReceiptRulesTest, TheReceiptsListLabelsAmountsAndDays)
{
    // AYT 1, 2, 7 and 11 show SKPD as SPTPD, spaces around it included; AYT 4 and 8 keep SKPD, and
    // any other NMSU, empty included, is shown as given.
    const struct {
        int ayt;
        const char *nmsu, *shown;
    } labels[] = {{1, "SKPD", "SPTPD"},    {2, " SKPD ", "SPTPD"},
                  {7, "SKPD", "SPTPD"},    {11, "SKPD", "SPTPD"},
                  {4, "SKPD", "SKPD"},     {8, "SKPD", "SKPD"},
                  {1, "SKPDKB", "SKPDKB"}, {1, "SKPD-A", "SKPD-A"},
                  {1, "SPTPD", "SPTPD"},   {1, "", ""}};
    for (const auto &l : labels)
        EXPECT_EQ(books::ReceiptsListLabel(l.ayt, QString::fromLatin1(l.nmsu)), QString::fromLatin1(l.shown))
            << l.ayt << " " << l.nmsu;

    // SKPD-A rows, with a leading space allowed, show rpset plus buskp, 1000 + 120 = 1120; every
    // other row shows rpset alone. Only BNG SK-A, trimmed, is left out of the list, while DND SK-A
    // and BNG SKP stay.
    const struct {
        const char *nmsu;
        bool listed;
        qint64 amount;
    } rows[] = {
        {"SKPD-A", true, 1120},   {" SKPD-A", true, 1120}, {"BNG SK-A", false, 1000}, {" BNG SK-A ", false, 1000},
        {"DND SK-A", true, 1000}, {"SPTPD", true, 1000},   {"", true, 1000},          {"BNG SKP", true, 1000}};
    for (const auto &c : rows) {
        const Receipt r =
            receipt([&](Receipt &x) { x.nmsu = QString::fromLatin1(c.nmsu), x.rpset = rp(1000), x.buskp = rp(120); });
        EXPECT_EQ(books::ListedInReceiptsList(r), c.listed) << c.nmsu;
        EXPECT_EQ(books::ReceiptsListAmount(r), rp(c.amount)) << c.nmsu;
    }

    using K = books::BookingPeriod::Kind;
    // An empty part widens the period. Year, month and day give a Day keyed 240305; year and month
    // give a Month from 240300 to 240399; a year without month gives a Year from 240000 to 249999,
    // though the header still prints a given day. No year means Everything. Text that is not a
    // plain number, or a negative day, gives no period.
    const struct {
        const char *year, *month, *day;
        std::optional<K> kind;
        const char *header;
        int from, to;
    } days[] = {
        {"24", "3", "5", K::Day, "24-03-05", 240305, 240305},
        {"24", "03", "", K::Month, "24-03-00", 240300, 240399},
        {"24", "", "5", K::Year, "24-00-05", 240000, 249999},
        {"24", "", "", K::Year, "24-00-00", 240000, 249999},
        {"", "3", "5", K::Everything, "Semua Tahun", 0, 0},
        {"", "", "", K::Everything, "Semua Tahun", 0, 0},
        {"2a", "", "", std::nullopt, "", 0, 0},
        {"24", "1;", "", std::nullopt, "", 0, 0},
        {"24", "3", "-1", std::nullopt, "", 0, 0},
    };
    for (const auto &d : days) {
        const QString y = QString::fromLatin1(d.year), m = QString::fromLatin1(d.month),
                      dd = QString::fromLatin1(d.day);
        const auto period = books::ReadBookingPeriod(y, m, dd);
        // ASSERT ends the test when presence differs, so *d.kind is only read below for a case
        // that expects a period.
        ASSERT_EQ(period.has_value(), d.kind.has_value()) << d.year << "|" << d.month << "|" << d.day;
        if (!period)
            continue;
        EXPECT_EQ(period->kind, *d.kind) << d.year << "|" << d.month << "|" << d.day;
        EXPECT_EQ(books::ReceiptsListDay(y, m, dd), QString::fromLatin1(d.header));
        if (period->kind != K::Everything) {
            EXPECT_EQ(books::KeyRangeOf(*period).from, d.from);
            EXPECT_EQ(books::KeyRangeOf(*period).to, d.to);
        }
    }
}

// The prefix must match the bank's own stamp for the same name whatever the name holds, spaces, _
// or % included.
TEST(ReceiptRulesTest, ATellersStampBeginsWithItsPrefixAndNoOtherTellersDoes)
{
    for (const char *name : {"Ani", "Ani Lestari", "A_i%", "Teller Satu"}) {
        const QString teller = QString::fromLatin1(name);
        EXPECT_TRUE(bank::OperatorBankStamp(teller, QTime(9, 41)).startsWith(books::TellerStampPrefix(teller))) << name;
    }
    // For Ani the prefix is BPDB, two spaces, the name and two spaces; the spaces after the name
    // keep it from matching Ani Lestari, and those before it from matching Rani.
    EXPECT_EQ(books::TellerStampPrefix(QStringLiteral("Ani")), QStringLiteral("BPDB  Ani  "));
    EXPECT_FALSE(bank::OperatorBankStamp(QStringLiteral("Ani Lestari"), QTime(9, 41))
                     .startsWith(books::TellerStampPrefix(QStringLiteral("Ani"))));
    EXPECT_FALSE(bank::OperatorBankStamp(QStringLiteral("Rani"), QTime(9, 41))
                     .startsWith(books::TellerStampPrefix(QStringLiteral("Ani"))));
}

} // namespace
