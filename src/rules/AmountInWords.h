#pragma once

#include "rules/Money.h"

#include <QString>

// An amount written out in Indonesian words for printed documents (receipts,
// assessment letters, giro notes). The words carry no currency name. Every
// piece begins with one blank, and a zero part leaves its blank in place:
// 20 is " Dua puluh ", 100000 is " Seratus  Ribu ".

// The characters 0 to 9 of the text, in their order.
QString DigitsOnly(const QString &text);
// The word of 1 to 11 ("Satu" .. "Sebelas"); empty for 0 and anything else.
QString NumberWord(int number);
// The words of 0 to 999,999,999 (0 gives one blank).
QString WordsBelowBillion(qint64 number);
// The words of the digits of the text, up to 15 digits ("milyar", "trilyun");
// empty for a text without digits, "0" for 16 digits or more. Every
// character but a digit is dropped, a decimal separator too, so the text must
// hold a whole amount: "1.500.000" and "1500000" give the same words.
QString AmountInWords(const QString &digits);
// The words of an amount in whole rupiah: a fraction is rounded half up
// first, as the printed figure is, and the sign is not worded.
QString AmountInWords(const Money &amount);
