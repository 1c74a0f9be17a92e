#pragma once

#include "rules/Money.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVector>
#include <optional>

// What the regional bank's teller does with a payment order of the counter:
// the document it pays, what is shown and booked of it, the receipt rows the
// validation books, and the stamps and day code of the validation.
namespace bank {

// The document a payment order pays (its NMSU).
enum class DocumentType { Sptpd, Skpd, Stpd, Skpdkb, SkpdA };
// "SPTPD", "SKPD", "STPD", "SKPDKB", "SKPD-A".
QString DocumentTypeText(DocumentType type);

// The teller's type letter. No letter (or blanks) looks for a return or an
// assessment; "T" or "t" a tax bill, "K" or "k" an underpayment assessment,
// "A" or "a" an instalment.
struct TypeLetter {
    DocumentType type = DocumentType::Sptpd;
    bool blank = true; // no letter: an SPTPD or SKPD order without a payment kind (AYSU)
};
// Nothing for any other letter.
std::optional<TypeLetter> ReadTypeLetter(const QString &letter);
// The document of a type chosen or typed as text, compared trimmed and
// exactly ("SKPD-A " is an instalment, "SKPD " an assessment); nothing for any
// other text, the empty one included.
std::optional<DocumentType> DocumentTypeOfText(const QString &text);

// The amount columns of a payment order ("setbpd"), NULL read as 0.
struct OrderColumns {
    Money rpset, rpskp, rpstp, rpkb;
    Money buskp, bustp, bukb;
    Money ddskp, ddstp, ddkb, ddret;
    // An order of the late charges alone, as the counter writes it: no
    // principal; RPSET holds the charges' total, BUSKP their interest.
    bool lateChargesAlone = false;
};

// What the teller is shown of an order and what its validation books.
struct OrderAmounts {
    // "Bunga", "Denda", "Setoran Pajak" and "Jumlah Setor" of the window. A
    // row is booked for each of the first three that is above 0.
    Money interest, penalty, principal, total;
    // The amounts the booked rows carry.
    Money carriedPrincipal, carriedInterest, carriedPenalty;
    // NMSU of the interest and penalty rows: "BNG SKP" and "DND SKP" for
    // returns and assessments, "BNG STP"/"DND STP" for tax bills, "BNG
    // SKB"/"DND SKB" for underpayment assessments, "BNG SK-A"/"DND SK-A" for instalments.
    QString interestLabel, penaltyLabel;
    // True when the validation would book no row at all.
    bool nothingToBook() const { return interest.sign() <= 0 && penalty.sign() <= 0 && principal.sign() <= 0; }
};

// How a bank window reads an order's amounts.
enum class AmountReading {
    // The teller window of today's orders.
    Counter,
    // The penalty-only window: an underpayment assessment's penalty is DDKB alone.
    PenaltyOnly,
    // The windows of orders of any day (earlier orders, asset rents): an
    // underpayment assessment's penalty is DDKB alone, and the total of a tax
    // bill is RPSTP, of an underpayment assessment RPKB.
    AnyDay,
};

// By the document type, from the order's columns (nothing is rounded):
//   SPTPD, SKPD, SKPD-A  interest BUSKP, penalty DDSKP, principal RPSKP, total RPSKP + BUSKP + DDSKP
//   STPD                 interest BUSTP, penalty DDSTP, principal RPSET, total RPSTP + BUSTP
//   SKPDKB               interest BUKB, penalty DDKB + DDRET, principal RPSET, total RPKB + DDKB
// with the differences of the reading (above). A tax bill's or an
// underpayment assessment's order of the late charges alone has no principal:
// its interest is BUSKP, its penalty as above, its total the two together
// (RPSET is their total, not a principal). The carried principal is always
// RPSET; the carried interest and penalty are the shown ones.
OrderAmounts AmountsOfOrder(DocumentType type, const OrderColumns &order,
                            AmountReading reading = AmountReading::Counter);

// The account of a receipt row: PJK, AYT, JEN.
struct Account {
    int pjk = 0, ayt = 0, jen = 0;
    bool operator==(const Account &) const = default;
};

// One row of "seto" that a validation books.
struct BankReceiptLine {
    enum class Part { Interest, Penalty, Principal };
    Part part = Part::Principal;
    QString label;                                 // NMSU
    Money amount;                                  // RPSET
    std::optional<Money> interest;                 // BUSKP, when written
    std::optional<Money> penalty;                  // DDSKP, when written
    std::optional<Money> kbPenalty;                // DDKB, when written
    Money principal;                               // RPSSKP: the carried principal on every row
    Account account;                               // PJK, AYT, JEN
    std::optional<QString> bookedWithoutPrincipal; // JENSET, when written: "B" or empty
};

// The rows of a validation: the interest row when the shown interest is above
// 0, the penalty row when the shown penalty is, the principal row when the
// shown principal is. The principal row carries the order's NMSU and account
// and repeats the interest (BUSKP) and the penalty (DDSKP) paid with it; the
// interest and penalty rows are booked on PJK 4 with AYT 6 and 7 and JEN the
// tax kind (the order's AYT), marked JENSET "B" when no principal is shown;
// an underpayment assessment's penalty row also carries DDKB.
QVector<BankReceiptLine> BankReceiptLines(DocumentType type, const QString &orderLabel, const OrderAmounts &amounts,
                                          const Account &order);

// The validation stamp of an operator: "BPDB", two blanks, the name, two
// blanks, the time as hh:mm and four blanks.
QString OperatorBankStamp(const QString &operatorName, const QTime &time);
// The common stamp of the tellers: "BPDB      TELLERBPD  ", hh:mm and four blanks.
QString TellerBankStamp(const QTime &time);
// The validation date of an order (TGBPD): yyMMdd.
QString ValidationDateText(const QDate &date);
// The day code of the bank receipt: the day of the month taken modulo 26,
// 1 to 25 as A to Y and 0 as Z (the 26th is Z, the 27th A again).
QChar BankDayLetter(const QDate &date);

} // namespace bank
