/*
 * Unit tests of the bank rule functions, with no database or window. They cover the day letter,
 * the operator and teller stamps, the validation date text, and reading a document type from a
 * letter or a text. They also test AmountsOfOrder together with BankReceiptLines. The amount tests
 * fill an OrderColumns with distinct small amounts, so each expected interest, penalty, principal
 * and total shows which column it came from. They then feed the resulting OrderAmounts to
 * BankReceiptLines to check the booked rows.
 */
#include "bank/rules/BankRules.h"
#include "payments/PaymentPrinting.h"

#include <gtest/gtest.h>

using namespace bank;

namespace {

// Whole-rupiah amounts for the cases.
Money rp(qint64 whole) { return Money::rupiah(whole); }

TEST(BankRulesTest, TheDayCodeRunsFromAToZAndStartsAgain)
{
    const struct {
        int day;
        char letter;
    } cases[] = {{1, 'A'}, {2, 'B'}, {15, 'O'}, {25, 'Y'}, {26, 'Z'}, {27, 'A'}, {31, 'E'}};
    for (const auto &c : cases)
        EXPECT_EQ(BankDayLetter(QDate(2024, 3, c.day)), QLatin1Char(c.letter)) << c.day;
}

TEST(BankRulesTest, StampsAndValidationDateKeepTheirBlanksAndDigits)
{
    // The name sits between fixed blanks, and the time keeps hours and minutes only: 09:05:59
    // shows as 09:05.
    EXPECT_EQ(OperatorBankStamp(QStringLiteral("Teller Satu"), QTime(9, 5, 59)),
              QStringLiteral("BPDB  Teller Satu  09:05    "));
    // The stamp is 17 characters plus the name, so a three-letter name gives 20; the sample above
    // is 17 + 11 = 28.
    EXPECT_EQ(OperatorBankStamp(QStringLiteral("Ani"), QTime(14, 0)).size(), 17 + 3);
    // The teller stamp carries no operator name and is 30 characters at either end of the day.
    EXPECT_EQ(TellerBankStamp(QTime(23, 59)), QStringLiteral("BPDB      TELLERBPD  23:59    "));
    EXPECT_EQ(TellerBankStamp(QTime(0, 0)).size(), 30);
    // Two digits each of year, month and day, with leading zeros.
    EXPECT_EQ(ValidationDateText(QDate(2024, 4, 5)), QStringLiteral("240405"));
    EXPECT_EQ(ValidationDateText(QDate(2031, 12, 31)), QStringLiteral("311231"));
}

TEST(BankRulesTest, TheTypeLetterChoosesTheDocumentAndAnyOtherLetterNone)
{
    const struct {
        const char *letter;
        std::optional<DocumentType> type;
        bool blank;
    } cases[] = {
        {"", DocumentType::Sptpd, true},   {" ", DocumentType::Sptpd, true},   {"T", DocumentType::Stpd, false},
        {"t", DocumentType::Stpd, false},  {"K", DocumentType::Skpdkb, false}, {"k", DocumentType::Skpdkb, false},
        {"A", DocumentType::SkpdA, false}, {"a", DocumentType::SkpdA, false},  {"S", std::nullopt, false},
        {"X", std::nullopt, false},        {"1", std::nullopt, false}};
    for (const auto &c : cases) {
        const auto read = ReadTypeLetter(QString::fromLatin1(c.letter));
        ASSERT_EQ(read.has_value(), c.type.has_value()) << c.letter;
        if (read) {
            EXPECT_EQ(read->type, *c.type) << c.letter;
            EXPECT_EQ(read->blank, c.blank) << c.letter;
        }
    }
    EXPECT_EQ(DocumentTypeText(DocumentType::SkpdA), QStringLiteral("SKPD-A"));
}

TEST(BankRulesTest, EachDocumentShowsAndCarriesItsOwnColumns)
{
    OrderColumns o;
    o.rpset = rp(900);
    o.rpskp = rp(1000);
    o.rpstp = rp(800);
    o.rpkb = rp(700);
    o.buskp = rp(11);
    o.bustp = rp(12);
    o.bukb = rp(13);
    o.ddskp = rp(21);
    o.ddstp = rp(22);
    o.ddkb = rp(23);
    // DDRET has a half-rupiah part, so the SKPDKB penalty below checks that it is added without
    // rounding.
    o.ddret = Money::fromDecimal(u"0.5").value();
    const struct {
        DocumentType type;
        Money interest, penalty, principal, total;
        const char *interestLabel, *penaltyLabel;
    } cases[] = {
        {DocumentType::Sptpd, rp(11), rp(21), rp(1000), rp(1032), "BNG SKP", "DND SKP"},
        {DocumentType::Skpd, rp(11), rp(21), rp(1000), rp(1032), "BNG SKP", "DND SKP"},
        {DocumentType::Stpd, rp(12), rp(22), rp(900), rp(812), "BNG STP", "DND STP"},
        // The penalty of an underpayment assessment adds DDRET, exactly; its total does not.
        {DocumentType::Skpdkb, rp(13), Money::fromDecimal(u"23.5").value(), rp(900), rp(723), "BNG SKB", "DND SKB"},
        {DocumentType::SkpdA, rp(11), rp(21), rp(1000), rp(1032), "BNG SK-A", "DND SK-A"},
    };
    for (const auto &c : cases) {
        const OrderAmounts a = AmountsOfOrder(c.type, o);
        const std::string what = DocumentTypeText(c.type).toStdString();
        EXPECT_EQ(a.interest, c.interest) << what;
        EXPECT_EQ(a.penalty, c.penalty) << what;
        EXPECT_EQ(a.principal, c.principal) << what;
        EXPECT_EQ(a.total, c.total) << what;
        EXPECT_EQ(a.carriedPrincipal, rp(900)) << what << ": always the order's RPSET";
        EXPECT_EQ(a.carriedInterest, c.interest) << what;
        EXPECT_EQ(a.carriedPenalty, c.penalty) << what;
        EXPECT_EQ(a.interestLabel, QString::fromLatin1(c.interestLabel)) << what;
        EXPECT_EQ(a.penaltyLabel, QString::fromLatin1(c.penaltyLabel)) << what;
    }
}

TEST(BankRulesTest, TheOtherWindowsReadAnUnderpaymentsPenaltyAsDdkbAloneAndTheirTotalsAsTheirOwn)
{
    OrderColumns o;
    o.rpset = rp(900);
    o.rpskp = rp(1000);
    o.rpstp = rp(800);
    o.rpkb = rp(700);
    o.bustp = rp(12);
    o.ddstp = rp(22);
    o.bukb = rp(13);
    o.ddkb = rp(23);
    o.ddret = rp(5);
    const struct {
        DocumentType type;
        AmountReading reading;
        Money penalty, total;
    } cases[] = {
        {DocumentType::Skpdkb, AmountReading::Counter, rp(28), rp(723)},
        {DocumentType::Skpdkb, AmountReading::PenaltyOnly, rp(23), rp(723)},
        {DocumentType::Skpdkb, AmountReading::AnyDay, rp(23), rp(700)},
        {DocumentType::Stpd, AmountReading::PenaltyOnly, rp(22), rp(812)},
        {DocumentType::Stpd, AmountReading::AnyDay, rp(22), rp(800)},
    };
    for (const auto &c : cases) {
        const OrderAmounts a = AmountsOfOrder(c.type, o, c.reading);
        SCOPED_TRACE(DocumentTypeText(c.type).toStdString() + " " + std::to_string(int(c.reading)));
        EXPECT_EQ(a.penalty, c.penalty);
        EXPECT_EQ(a.carriedPenalty, c.penalty);
        EXPECT_EQ(a.total, c.total);
    }
}

TEST(BankRulesTest, AnOrderOfTheLateChargesAloneShowsItsChargesOnceAndNoPrincipal)
{
    // The columns as the counter writes such an order: the charges' total in
    // RPSET, the interest in BUSKP, no RPSKP; the document's own amounts as
    // the row holds them.
    const Money half = Money::fromDecimal(u"0.5").value();
    OrderColumns o;
    o.lateChargesAlone = true;
    o.rpset = rp(100);
    o.buskp = rp(20);
    o.rpstp = rp(800);
    o.rpkb = rp(700);
    o.bukb = rp(20);
    o.ddkb = rp(80);
    o.ddskp = rp(80);
    const struct {
        DocumentType type;
        AmountReading reading;
        Money ddret, interest, penalty, principal, total;
    } cases[] = {
        {DocumentType::Skpdkb, AmountReading::Counter, Money(), rp(20), rp(80), Money(), rp(100)},
        {DocumentType::Skpdkb, AmountReading::PenaltyOnly, Money(), rp(20), rp(80), Money(), rp(100)},
        {DocumentType::Skpdkb, AmountReading::AnyDay, Money(), rp(20), rp(80), Money(), rp(100)},
        // A penalty the counter's window reads with DDRET counts once in the total too.
        {DocumentType::Skpdkb, AmountReading::Counter, half, rp(20), rp(80) + half, Money(), rp(100) + half},
        // A tax bill's interest is taken into BUSKP; its own BUSTP stays 0.
        {DocumentType::Stpd, AmountReading::Counter, Money(), rp(20), Money(), Money(), rp(20)},
        {DocumentType::Stpd, AmountReading::AnyDay, Money(), rp(20), Money(), Money(), rp(20)},
        // A return's and an assessment's are read as any of their orders: RPSKP is the principal.
        {DocumentType::Sptpd, AmountReading::Counter, Money(), rp(20), rp(80), Money(), rp(100)},
        {DocumentType::Skpd, AmountReading::PenaltyOnly, Money(), rp(20), rp(80), Money(), rp(100)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(DocumentTypeText(c.type).toStdString() + " " + std::to_string(int(c.reading)));
        OrderColumns order = o;
        // Each case works on a copy, so its DDRET does not leak into the next case.
        order.ddret = c.ddret;
        const OrderAmounts a = AmountsOfOrder(c.type, order, c.reading);
        EXPECT_EQ(a.interest, c.interest);
        EXPECT_EQ(a.penalty, c.penalty);
        EXPECT_EQ(a.principal, c.principal);
        EXPECT_EQ(a.total, c.total);
        // None of the receipt rows is a principal row, each is marked B, and their amounts add up
        // to the total.
        const QVector<BankReceiptLine> lines = BankReceiptLines(c.type, DocumentTypeText(c.type), a, {1, 8, 1});
        Money booked;
        for (const BankReceiptLine &l : lines) {
            EXPECT_NE(l.part, BankReceiptLine::Part::Principal) << l.label.toStdString();
            EXPECT_EQ(l.bookedWithoutPrincipal, QStringLiteral("B")) << l.label.toStdString();
            booked += l.amount;
        }
        EXPECT_EQ(booked, c.total) << "the rows book the charges once";
    }
    // The same columns of an ordinary order keep RPSET as the principal.
    o.lateChargesAlone = false;
    EXPECT_EQ(AmountsOfOrder(DocumentType::Skpdkb, o).principal, rp(100));
    EXPECT_EQ(AmountsOfOrder(DocumentType::Stpd, o).principal, rp(100));
}

TEST(BankRulesTest, AChosenOrTypedDocumentIsReadTrimmedAndExactly)
{
    // Surrounding blanks are trimmed, but case and the full name must match; lowercase, empty or
    // cut-off names give none.
    const std::pair<const char *, std::optional<DocumentType>> cases[] = {
        {"SPTPD", DocumentType::Sptpd},   {"SKPD", DocumentType::Skpd},
        {" SKPD ", DocumentType::Skpd},   {"SKPD-A ", DocumentType::SkpdA},
        {"SKPDKB", DocumentType::Skpdkb}, {"STPD", DocumentType::Stpd},
        {"skpd", std::nullopt},           {"", std::nullopt},
        {"SKPD-", std::nullopt},          {"SEWA", std::nullopt}};
    for (const auto &[text, type] : cases)
        EXPECT_EQ(DocumentTypeOfText(QString::fromLatin1(text)), type) << text;
}

TEST(BankRulesTest, TheRowsFollowTheShownAmounts)
{
    const Account hotel{1, 1, 1};
    // Starts from empty columns; the shown and carried amounts are then set by hand.
    OrderAmounts a = AmountsOfOrder(DocumentType::Skpdkb, {});
    a.interest = a.carriedInterest = rp(10);
    a.penalty = a.carriedPenalty = rp(5);
    a.principal = a.carriedPrincipal = rp(100);

    // Three rows: interest and penalty on the fixed accounts 4.6.1 and 4.7.1, then the principal
    // row on the passed account carrying all three amounts. Every row carries the principal of
    // 100.
    QVector<BankReceiptLine> lines = BankReceiptLines(DocumentType::Skpdkb, QStringLiteral("SKPDKB"), a, hotel);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].label, QStringLiteral("BNG SKB"));
    EXPECT_EQ(lines[0].account, (Account{4, 6, 1}));
    EXPECT_EQ(lines[0].interest, rp(10));
    EXPECT_FALSE(lines[0].penalty.has_value());
    EXPECT_EQ(lines[0].bookedWithoutPrincipal, QString());
    EXPECT_EQ(lines[1].label, QStringLiteral("DND SKB"));
    EXPECT_EQ(lines[1].account, (Account{4, 7, 1}));
    EXPECT_EQ(lines[1].kbPenalty, rp(5)) << "an underpayment assessment's penalty also in DDKB";
    EXPECT_FALSE(lines[1].interest.has_value());
    EXPECT_EQ(lines[2].label, QStringLiteral("SKPDKB"));
    EXPECT_EQ(lines[2].account, hotel);
    EXPECT_EQ(lines[2].amount, rp(100));
    EXPECT_EQ(lines[2].interest, rp(10));
    EXPECT_EQ(lines[2].penalty, rp(5));
    EXPECT_FALSE(lines[2].kbPenalty.has_value());
    EXPECT_FALSE(lines[2].bookedWithoutPrincipal.has_value());
    for (const BankReceiptLine &l : lines)
        EXPECT_EQ(l.principal, rp(100));

    // Without a shown principal: interest and penalty alone, marked "B"; another document has no DDKB.
    a.principal = Money();
    lines = BankReceiptLines(DocumentType::Sptpd, QStringLiteral("SPTPD"), a, hotel);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].bookedWithoutPrincipal, QStringLiteral("B"));
    EXPECT_EQ(lines[1].bookedWithoutPrincipal, QStringLiteral("B"));
    EXPECT_FALSE(lines[1].kbPenalty.has_value());
    EXPECT_FALSE(a.nothingToBook());

    // With no shown charge either, no row is made and nothingToBook turns true.
    a.interest = a.penalty = Money();
    EXPECT_TRUE(BankReceiptLines(DocumentType::Sptpd, QStringLiteral("SPTPD"), a, hotel).isEmpty());
    EXPECT_TRUE(a.nothingToBook());
}

} // namespace
