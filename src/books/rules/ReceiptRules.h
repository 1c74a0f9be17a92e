#pragma once

#include "rules/Money.h"

#include <QString>
#include <QVector>
#include <optional>

// Which booked receipts ("seto" rows) the treasurer's daily books count, and
// how. Each rule is also written as the SQL condition of its book's
// statement; the two are tested against each other on the same rows.
namespace books {

// The columns of a receipt row that the books test. A NULL text is empty, a
// NULL number is nullopt.
struct Receipt {
    int pend = 4, pad = 1, pjk = 1, ayt = 1, jen = 0;
    std::optional<int> kdbank = 10;
    std::optional<qint64> nopok = 1;
    QString nmuk;   // the counter clerk's stamp
    QString lunas;  // "L": booked by a transfer
    QString jenset; // "B": interest or penalty booked without its principal
    QString nmsu;   // the document paid, or the label of an interest or penalty row
    Money rpset, buskp, ddskp;
};

// The five parts of an account.
struct AccountParts {
    int pend = 0, pad = 0, pjk = 0, ayt = 0, jen = 0;
    bool operator==(const AccountParts &) const = default;
};
// "4.1.1.1 0" (a blank before JEN) for a tax account, "4.1.4.6.1" for an
// interest, penalty or asset-rent account.
QString AccountText(const AccountParts &account, bool taxAccount);

// A receipt of the treasurer, not a deposit to the bank (KDBANK 20); a row
// without bank code is a receipt.
bool IsReceipt(const Receipt &r);

// A row that the regional bank booked itself, as its daily report and the tax
// deposit note count them: no counter clerk's stamp, not booked by a transfer
// (LUNAS "L"), no treasurer's deposit; interest rows (AYT 6) only when booked
// without their principal (JENSET "B"), and rows of PJK 4 only for asset
// rents (AYT 23) or when booked without their principal.
bool IsBankReceipt(const Receipt &r);

// The tax deposit note of a tax account (JEN 0): the bank receipts on its
// PEND, PAD, PJK and AYT booked on the tax's sub-accounts (JEN not 0); for
// groundwater (AYT 8) on every JEN.
bool CountsInTaxNote(const Receipt &r, const AccountParts &taxAccount);
// The penalty deposit note of an interest, penalty or asset-rent account:
// every row on its five parts, whatever its bank code, stamp or transfer mark.
bool CountsInPenaltyNote(const Receipt &r, const AccountParts &account);

// A column pair of the daily recap: the principal of a tax kind and its
// interest and penalty, each a sum over a day's rows.
struct RecapKind {
    QString principal;          // "pajakhotel"
    QString interestAndPenalty; // "bngdndhotel"
    int pjk = 1, ayt = 0;
    // The interest booked without its principal (PJK 4, AYT 6, JEN the kind,
    // JENSET "B") counts in the interest-and-penalty column too.
    bool addsInterestOnly = false;
};
// The eleven kinds in the order of the recap's columns: hotel, restaurant,
// entertainment, advertisement, street lighting, parking, groundwater,
// swiftlet nest, land and building tax, acquisition duty, asset rent.
const QVector<RecapKind> &RecapKinds();
// The recap counts only receipts of taxpayers (NOPOK not 0) of PEND 4, PAD 1.
bool CountsInRecap(const Receipt &r);
// The row's part of the kind's principal column: its RPSET on the kind's account.
Money RecapPrincipal(const RecapKind &kind, const Receipt &r);
// The row's part of the kind's interest-and-penalty column: BUSKP + DDSKP of
// a principal row on the kind's account, and of an interest row booked
// without its principal for the kinds that add those. The RPSET of interest
// and penalty rows never counts.
Money RecapInterestAndPenalty(const RecapKind &kind, const Receipt &r);

// The taxpayers' receipts list. It leaves out only the separate interest rows
// of instalments (NMSU "BNG SK-A", blanks around it ignored); rows without
// NMSU are listed.
bool ListedInReceiptsList(const Receipt &r);
// The label shown: "SPTPD" for an assessment ("SKPD") of hotel, restaurant,
// parking or acquisition duty (AYT 1, 2, 7, 11), otherwise the row's NMSU.
QString ReceiptsListLabel(int ayt, const QString &nmsu);
// The amount shown: an instalment receipt (NMSU holding "SKPD-A") with its
// interest, RPSET + BUSKP; any other row its RPSET.
Money ReceiptsListAmount(const Receipt &r);

// The booking period the list selects by the boxes filled (the year minus
// 2000, the month, the day): the day when all three are filled, the month
// when year and month are, the year when the year is, every receipt when the
// year box is empty.
struct BookingPeriod {
    enum class Kind { Everything, Year, Month, Day };
    Kind kind = Kind::Everything;
    int year = 0, month = 0, day = 0;
};
// nullopt when a filled box holds anything but the digits 0 to 9.
std::optional<BookingPeriod> ReadBookingPeriod(const QString &year, const QString &month, const QString &day);
// The list's date header: the three boxes, each left-filled with "0" to two
// digits, joined by "-", year first ("24-00-05"; an empty box "00"); with the
// year empty, the list of every year: "Semua Tahun".
QString ReceiptsListDay(const QString &year, const QString &month, const QString &day);

// The booking dates of a period as a range of date numbers (books::DateKey:
// THSET * 10000 + BLSET * 100 + HRSET): every day 0 to 99 of a month, every
// month and day 0 to 99 of a year; with month and day each within 0 to 99,
// a number in the range is a booking date of the period.
struct DateKeyRange {
    int from = 0, to = 0;
};
DateKeyRange KeyRangeOf(const BookingPeriod &period);

} // namespace books
