#pragma once

#include "bank/rules/BankRules.h"

#include <QDate>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>

// The bank's validation of a payment order of the counter: the teller finds
// the order ("setbpd"), and its validation flags it and books its interest,
// penalty and principal as receipt rows ("seto"), which every receipt book
// reads. The bank windows differ in how they search and stamp; the finding,
// the test, the flag and the rows are here, for all of them.
namespace bank {

// Which order the teller looks for. Values are compared as numbers.
struct OrderSearch {
    qint64 nopok = 0;
    // THP, two digits; no year finds no order.
    std::optional<int> year;
    // BLP and HRP. A month above 0 finds the orders of that month and of the
    // day above 0 (0: the monthly period, HRP empty or 0). Month 0 finds the
    // orders of a yearly period (BLP empty or 0), whatever their day.
    int month = 0;
    int day = 0;
    // KEP (the billboard location), when typed.
    std::optional<int> location;
    // The document: with a letter, NMSU beginning with its type; without one,
    // NMSU beginning with SPTPD or SKPD and no payment kind (AYSU), so that
    // neither a tax bill, an underpayment assessment nor an instalment is found.
    TypeLetter document;
    // PEND, PAD, PJK, AYT and JEN of the order.
    int pend = 0, pad = 0, pjk = 0, ayt = 0, jen = 0;
    // The counter's payment date (THSET..): the main bank window finds only
    // the orders paid today. No date: any day.
    std::optional<QDate> paidOn;
};

// What identifies one order: its key, document, slip, payment date and the
// counter clerk's stamp, as stored.
using OrderIdentity = QVector<QPair<QString, QVariant>>;

// An order as the teller is shown it.
struct FoundOrder {
    OrderIdentity identity;
    DocumentType type = DocumentType::Sptpd; // the searched type (SPTPD for no letter)
    QString label;                           // the order's NMSU, trimmed
    QString slipNumber;                      // NOSSP
    QDate paymentDate;                       // THSET..; invalid when not a date
    QDate entryDate;                         // THESSP..; invalid when incomplete or not a date
    OrderAmounts amounts;
    Account account;                       // the order's PJK, AYT, JEN
    bool booked = false;                   // its validation stamp KETBPD is set
    QString taxpayerName, taxpayerAddress; // BNAMA and BAL of "wpr"; empty without a taxpayer row
};

// How a bank window stamps its validation.
struct BookingFormat {
    // KETBPD of the order: the operator's stamp (OperatorBankStamp with this
    // name) or, with no name, the tellers' common stamp (TellerBankStamp).
    QString operatorName;
    // KET of every booked row: the same stamp, or nothing.
    bool stampRows = true;
};

// What a validation booked.
struct BookedOrder {
    FoundOrder order;
    QVector<BankReceiptLine> lines;
    bool principalBooked() const;
};

// The refusals of a validation, as the windows show them.
namespace refusal {
inline const QString NoOrder = QStringLiteral(" Referensi dari BPD Belum ADA.....!!!!!, Check Tanggal Penetapan...!!!");
inline const QString AlreadyBooked = QStringLiteral(" Entry sudah pernah Dilakukan.....!!!!!");
inline const QString NothingToBook =
    QStringLiteral("Bunga, Denda dan Setoran Pajak semuanya 0, tidak ada yang dapat divalidasi...!!!");
inline const QString TwinOrders =
    QStringLiteral("Ada lebih dari satu Referensi BPD yang sama persis, tidak dapat divalidasi...!!!");
} // namespace refusal

// The order of the search: the first one not yet validated, else the first
// validated one (shown as validated); nothing when no order matches. Reads
// only. Throws DbError.
std::optional<FoundOrder> FindOrder(const OrderSearch &search);

// Validates the order, in one transaction: finds it (the one the teller was
// shown, when `shown` is given, else as FindOrder does), refuses it when its
// validation stamp KETBPD is set or when it would book no row, flags it
// (BPD "Y", KETBPD the stamp, TGBPD the server's date as yyMMdd) by a
// conditional update that must change exactly this one order not yet
// validated, and books its rows (BankReceiptLines) into "seto". No audit row.
// Returns the refusal shown to the teller (nothing stored), empty when
// booked; `booked` receives what was booked. Throws DbError.
QString BookOrder(const OrderSearch &search, const BookingFormat &format, const OrderIdentity *shown = nullptr,
                  BookedOrder *booked = nullptr);

} // namespace bank
