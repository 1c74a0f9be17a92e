/*
 * Checks the routine that writes a rupiah amount as Indonesian words, given either as text or as a
 * Money value, and the small helpers it is built from. Expected words are written with a middle
 * dot for each blank. This keeps the leading, trailing and doubled blanks the routine produces
 * visible. words() turns the dots back into spaces before comparing. The text cases run through
 * units, teens, tens, hundreds and the Ribu, Juta, milyar and trilyun groups, and also cover
 * empty, digit-free, too-long and separated input.
 */
#include "rules/AmountInWords.h"

#include <gtest/gtest.h>

namespace {

// "·" stands for one blank: every piece of the words begins with one, and a zero part leaves its blank.
QString words(const char *withDots)
{
    // Every middle dot becomes one space, so "·Dua·puluh·" is compared against " Dua puluh " with
    // its trailing blank kept.
    return QString::fromUtf8(withDots).replace(QStringLiteral("·"), QStringLiteral(" "));
}

TEST(AmountInWordsTest, WordsOfTheAmountsAnOfficePrints)
{
    // An empty or digit-free text gives an empty string, while "0" gives one blank. Fifteen digits
    // are the most that are worded. Sixteen digits, one past the trilyun group, give the text "0"
    // instead of words.
    const struct {
        const char *amount;
        const char *words;
    } cases[] = {
        {"", ""},
        {"tanpa angka", ""},
        {"0", "·"},
        {"7", "·Tujuh"},
        {"10", "·Sepuluh"},
        {"11", "·Sebelas"},
        {"12", "·Dua·belas"},
        {"19", "·Sembilan·belas"},
        {"20", "·Dua·puluh·"},
        {"25", "·Dua·puluh·Lima"},
        {"100", "·Seratus·"},
        {"110", "·Seratus·Sepuluh"},
        {"115", "·Seratus·Lima·belas"},
        {"199", "·Seratus·Sembilan·puluh·Sembilan"},
        {"200", "·Dua·ratus·"},
        {"1000", "·Seribu·"},
        {"1500", "·Seribu·Lima·ratus·"},
        {"1999", "·Seribu·Sembilan·ratus·Sembilan·puluh·Sembilan"},
        {"2000", "·Dua·Ribu·"},
        {"11000", "·Sebelas·Ribu·"},
        {"100000", "·Seratus··Ribu·"},
        {"101000", "·Seratus·Satu·Ribu·"},
        {"1000000", "·Satu·Juta·"},
        {"1250000", "·Satu·Juta·Dua·ratus·Lima·puluh··Ribu·"},
        {"2000000", "·Dua·Juta·"},
        {"999999999", "·Sembilan·ratus·Sembilan·puluh·Sembilan·Juta·Sembilan·ratus·Sembilan·puluh·Sembilan·Ribu·"
                      "Sembilan·ratus·Sembilan·puluh·Sembilan"},
        {"1000000000", "·Satu·milyar·"},
        {"2500000000", "·Dua·milyar·Lima·ratus··Juta·"},
        {"1000001000", "·Satu·milyar·Seribu·"},
        {"125000000000", "·Seratus·Dua·puluh·Lima·milyar·"},
        {"1000000000000", "·Satu·trilyun··"},
        {"2000000001500", "·Dua·trilyun··Seribu·Lima·ratus·"},
        {"999999999999999", "·Sembilan·ratus·Sembilan·puluh·Sembilan·trilyun·Sembilan·ratus·Sembilan·puluh·"
                            "Sembilan·milyar·Sembilan·ratus·Sembilan·puluh·Sembilan·Juta·Sembilan·ratus·Sembilan·"
                            "puluh·Sembilan·Ribu·Sembilan·ratus·Sembilan·puluh·Sembilan"},
        {"1000000000000000", "0"},
        // Separators are dropped: the office's thousands dots give the same words.
        {"1.250.000", "·Satu·Juta·Dua·ratus·Lima·puluh··Ribu·"},
        {"Rp 2.000", "·Dua·Ribu·"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AmountInWords(QString::fromLatin1(c.amount)), words(c.words)) << c.amount;
}

TEST(AmountInWordsTest, AnAmountIsWordedInWholeRupiahAsItIsPrinted)
{
    // A Money value is worded from its whole rupiah after rounding. 1500.5 and 1500.75 both become
    // 1501, worded "Seribu Lima ratus Satu", while 1500.4999 stays 1500. A zero Money gives one
    // blank, as the text "0" does.
    const struct {
        Money amount;
        const char *words;
    } cases[] = {
        {Money::rupiah(1530000), "·Satu·Juta·Lima·ratus·Tiga·puluh··Ribu·"},
        // A fraction is rounded half up, as the figure "#,##0" prints it; its
        // digits never become part of a larger whole number.
        {*Money::fromDecimal(u"1500.75"), "·Seribu·Lima·ratus·Satu"},
        {*Money::fromDecimal(u"1500.5"), "·Seribu·Lima·ratus·Satu"},
        {*Money::fromDecimal(u"1500.4999"), "·Seribu·Lima·ratus·"},
        {Money(), "·"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AmountInWords(c.amount), words(c.words)) << c.amount.toDecimal().toStdString();
    // The largest amount the program keeps is worded like its digits.
    EXPECT_EQ(AmountInWords(Money::rupiah(922337203685477)), AmountInWords(QStringLiteral("922337203685477")));
    // The words start at the trilyun group, 922, so all fifteen digits of the largest whole amount
    // are worded and not refused as too long.
    EXPECT_TRUE(AmountInWords(Money::rupiah(922337203685477))
                    .startsWith(QStringLiteral(" Sembilan ratus Dua puluh Dua trilyun")));
}

TEST(AmountInWordsTest, TheSmallRoutinesOnTheirOwn)
{
    // DigitsOnly drops the sign, dots, comma and letters alike, so "-1.500,75" becomes 150075 and
    // the fraction joins the whole number.
    EXPECT_EQ(DigitsOnly(QStringLiteral("-1.500,75 rupiah")), QStringLiteral("150075"));
    // NumberWord gives a word only for some values: nothing for 0 or 12, but "Satu" and "Sebelas"
    // for 1 and 11. AmountInWords still writes 12 as "Dua belas".
    EXPECT_EQ(NumberWord(0), QString());
    EXPECT_EQ(NumberWord(1), QStringLiteral("Satu"));
    EXPECT_EQ(NumberWord(11), QStringLiteral("Sebelas"));
    EXPECT_EQ(NumberWord(12), QString());
    // Zero below a billion is one blank, as for the whole routine. 1001 shows the thousand and the
    // unit each with its own leading blank.
    EXPECT_EQ(WordsBelowBillion(0), QStringLiteral(" "));
    EXPECT_EQ(WordsBelowBillion(1001), QStringLiteral(" Seribu Satu"));
}

} // namespace
