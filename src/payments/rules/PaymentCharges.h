#pragma once

#include "rules/Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// What a payment of a return or an assessment costs, and how it is booked.
namespace payments {

// The document paid, as the clerk chooses it: a return (SPTPD), an assessment
// (SKPD), a tax bill (STPD) or an underpayment assessment (SKPDKB).
enum class Basis { Sptpd, Skpd, Stpd, Skpdkb };
// "SPTPD", "SKPD", "STPD", "SKPDKB", in the order the windows offer them.
QStringList BasisTexts();
QString BasisText(Basis basis);
// Nothing for any text but the four.
std::optional<Basis> BasisFromText(const QString &text);
// The payment kind of the order and receipt rows (AYSU, KDTAG): "T" for a tax
// bill, "K" for an underpayment assessment, empty for a return or an assessment.
QString PaymentKind(Basis basis);

// Where the payment is taken: at the treasurer's counter (a payment order that
// the bank validates later) or by bank transfer (receipts booked at once).
enum class Channel { Counter, Transfer };

// What the return row holds of the documents a payment can pay.
struct DocumentAmounts {
    Money pajak;           // PAJAK: the tax of the return or assessment
    Money buspt;           // BUSPT: its late-return interest
    Money bustp;           // BUSTP: the interest of the tax bill
    Money bukb;            // BUKB: the interest of the underpayment assessment
    Money rpkb;            // RPKB: the underpaid tax, the base of its late penalty
    Money pajakp;          // PAJAKP: the tax the audit found, the principal of the underpayment assessment
    Money nakb;            // NAKB: the increase of the underpayment assessment
    Money bungarp;         // BUNGARP: a penalty carried with the underpayment assessment
    QDate returnDeadline;  // THBSPT..: the deadline of the return
    QDate assessmentDue;   // THBSKP..: the due date of the assessment
    QDate underpaymentDue; // THBKB..: the due date of the underpayment assessment
};

// The parts of one payment.
struct Charges {
    Money interest;
    // The late penalty; for an underpayment assessment at the counter with its
    // carried penalty and its increase.
    Money penalty;
    Money principal;
    // An underpayment assessment at the counter: the penalty without the increase.
    Money penaltyWithoutIncrease;
    int lateMonths = 0;
    Money total() const { return interest + penalty + principal; }
    bool operator==(const Charges &) const = default;
};

// The charges of a payment:
//   SPTPD   interest BUSPT, no penalty, principal PAJAK
//   SKPD    interest BUSPT, LatePenalty of PAJAK for the months from the due
//           date to the penalty date, principal PAJAK
//   STPD    interest BUSTP, no penalty, principal PAJAK
//   SKPDKB  interest BUKB, principal PAJAKP; at the counter the penalty
//           RPKB x 2 % a month (at most 24) + BUNGARP + NAKB, rounded half up
//           once; by transfer no penalty.
// Nothing when the due date (or the penalty date) that the penalty needs is missing.
std::optional<Charges> ChargesOf(Basis basis, Channel channel, const DocumentAmounts &row, const QDate &penaltyDate);

// The late charges of a return row paid alone, without its tax (principal 0).
// They are counted at the search to `entryDate` or `penaltyDate` as below,
// and again to `penaltyDate` once the clerk picks one (`recounted`):
//   SPTPD   interest BUSPT + LatePenalty of PAJAK for the months from the
//           return deadline to the entry date; recounted at the counter the
//           stored interest is left out (the penalty alone)
//   SKPD    counter, and recounted: interest BUSPT, penalty LatePenalty of
//           PAJAK for the months from the assessment's due date; by transfer
//           at the search as SPTPD
//   STPD    interest BUSTP
//   SKPDKB  counter, and recounted: interest BUKB, penalty UnderpaymentPenalty
//           of RPKB and BUNGARP for the months from its due date; by transfer
//           at the search the interest alone
// Nothing when a date the count needs is missing.
struct LateChargeDates {
    QDate entryDate;   // the slip entry date
    QDate penaltyDate; // the date the penalty is counted to
    bool recounted = false;
};
std::optional<Charges> LateChargesOf(Basis basis, Channel channel, const DocumentAmounts &row,
                                     const LateChargeDates &dates);
// The tax of the document paid: PAJAKP for an underpayment assessment, otherwise PAJAK.
Money DocumentTax(Basis basis, const DocumentAmounts &row);

// The charges of a transfer whose paid amount the operator enters: the
// interest of the document (BUSPT; a tax bill BUSTP; an underpayment
// assessment BUKB), no penalty, the amount paid as the principal.
Charges EditedAmountChargesOf(Basis basis, const DocumentAmounts &row, const Money &paid);

// The penalty of an underpayment assessment: RPKB x 2 % a month (at most 24)
// plus what is added to it, rounded half up once, as one sum.
Money UnderpaymentPenalty(const Money &rpkb, int months, const Money &added);

// The charges of an advertisement payment (a row of the advertisement table):
//   SKPD    interest BUNGARP, UncappedLatePenalty of PAJAK for the months
//           CountAdvertisementLateMonths counts from the due date to the
//           penalty date, principal PAJAK (a return, SPTPD, is paid the same way)
//   STPD    interest BUSTP, no penalty, principal PAJAK
//   SKPDKB  interest BUKB, no penalty; principal PAJAK at the counter, the
//           principal the underpayment assessment books (PAJAKP) by transfer
// Nothing when the assessment's due date (or the penalty date) is missing.
std::optional<Charges> AdvertisementChargesOf(Basis basis, Channel channel, const DocumentAmounts &row,
                                              const QDate &penaltyDate);

// A return of the restaurant tax paid as a return or an assessment needs a
// monthly turnover of at least 5,000,000.
inline const Money RestaurantTurnoverFloor = Money::rupiah(5000000);
bool BelowRestaurantTurnoverFloor(const QString &table, Basis basis, const Money &turnover);

// An assessment can be paid once it has its number: NOSKP a whole number above 0.
bool HasAssessmentNumber(const QString &noskp);

// The clerk's stamp of payment orders and transfers: "BKP", five blanks, the
// operator's name, two blanks and the time as "dd:MM:yyhh:mm:ss".
QString ClerkStamp(const QString &operatorName, const QDateTime &now);

// One booked receipt row of a payment (a row of "seto").
struct ReceiptLine {
    enum class Part { Interest, Penalty, Principal };
    Part part;
    QString label;  // NMSU: the document paid, or the interest or penalty label
    Money amount;   // RPSET
    Money interest; // BUSKP
    Money penalty;  // DDSKP
    // The receipt's account (PEND and PAD are the paid row's): the tax's own
    // for the principal; PJK 4 with AYT 6 (interest) or 7 (penalty) and JEN the
    // tax kind for the others.
    int pjk = 0, ayt = 0, jen = 0;
    bool stamped = false; // carries the clerk's stamp (NMUK)
};
struct TaxAccount {
    int pjk = 0, ayt = 0, jen = 0;
};
// The receipt rows of a payment booked at once: an interest row when there is
// interest, a penalty row when there is a penalty, then the principal row,
// always. Exactly one row carries the clerk's stamp: the interest row, or the
// principal row when there is none.
QVector<ReceiptLine> ReceiptLines(Basis basis, const Charges &charges, const TaxAccount &paid);

} // namespace payments
