#pragma once

#include "bank/rules/BankRules.h"
#include "platform/db/BoundStatement.h"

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

// Where an order waits and where its receipt goes: the counter's payment
// orders ("setbpd") are booked as receipt rows of "seto", the guarantee
// orders of billboards ("jabpd") as one guarantee receipt of "jator".
enum class OrderBook { Counter, Guarantee };

// Which order the teller looks for. Values are compared as numbers.
struct OrderSearch {
    OrderBook book = OrderBook::Counter;
    qint64 nopok = 0;
    // THP, two digits; no year finds no order.
    std::optional<int> year;
    // BLP and HRP. With `wholePeriod` (the teller window of today's orders) a
    // month above 0 finds the orders of that month and of the day above 0
    // (0: the monthly period, HRP empty or 0), and month 0 the orders of a
    // yearly period (BLP empty or 0), whatever their day. Otherwise only a
    // month and a day above 0 are conditions; what is left out matches any.
    bool wholePeriod = true;
    int month = 0;
    int day = 0;
    // KEP (the billboard location), when typed.
    std::optional<int> location;
    // The document (not for guarantee orders), compared with the order's
    // trimmed NMSU exactly: with a letter, its type; without one, SPTPD or
    // SKPD. An SPTPD or SKPD order has no payment kind (AYSU), so that
    // neither a tax bill, an underpayment assessment nor an instalment is
    // found as one; `rentKind` also accepts the kind "J" of asset-rent orders.
    TypeLetter document;
    bool rentKind = false;
    // PEND, PAD, PJK, AYT and JEN of the order, unless `anyAccount`.
    int pend = 0, pad = 0, pjk = 0, ayt = 0, jen = 0;
    bool anyAccount = false;
    // The counter's payment date (THSET..): the main bank window finds only
    // the orders paid today. No date: any day.
    std::optional<QDate> paidOn;
};

// What identifies one order: its key, document, slip, payment date and the
// counter clerk's stamp, as stored.
using OrderIdentity = QVector<QPair<QString, QVariant>>;

// An order as the teller is shown it.
struct FoundOrder {
    OrderBook book = OrderBook::Counter;
    OrderIdentity identity;
    DocumentType type = DocumentType::Sptpd; // the order's document
    QString label;                           // the order's NMSU, trimmed
    QString slipNumber;                      // NOSSP
    QDate paymentDate;                       // THSET..; invalid when not a date
    QDate entryDate;                         // THESSP..; invalid when incomplete or not a date
    OrderAmounts amounts;
    Account account;                       // the order's PJK, AYT, JEN
    QString accountName, accountCode;      // NMREK and the dotted code of the order's account in "tblrek"
    bool booked = false;                   // its validation stamp KETBPD is set
    QString taxpayerName, taxpayerAddress; // BNAMA and BAL of "wpr"; empty without a taxpayer row
};

// How a bank window reads and books an order.
struct BookingFormat {
    // KETBPD of the order: the operator's stamp (OperatorBankStamp with this
    // name) or, with no name, the tellers' common stamp (TellerBankStamp).
    QString operatorName;
    // KET of every booked row: the same stamp, or nothing.
    bool stampRows = true;
    AmountReading reading = AmountReading::Counter;
    // The entry date of the rows (THESSP..): the order's payment date, or its
    // own entry date.
    bool entryDateOfOrder = false;
    // NMSU of the principal row: the document as the teller chose it (the
    // instalment's "SKPD-A " with its blank); empty: the order's NMSU.
    QString principalLabel;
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
inline const QString NoReference = QStringLiteral(" Referensi dari BPD Belum ADA.....!!!!!");
inline const QString AlreadyBooked = QStringLiteral(" Entry sudah pernah Dilakukan.....!!!!!");
inline const QString GuaranteeStamped = QStringLiteral(" Sudah Pernah Di Validasi Sebelumnya.....!!!!!");
inline const QString NothingToBook =
    QStringLiteral("Bunga, Denda dan Setoran Pajak semuanya 0, tidak ada yang dapat divalidasi...!!!");
inline const QString TwinOrders =
    QStringLiteral("Ada lebih dari satu Referensi BPD yang sama persis, tidak dapat divalidasi...!!!");
inline const QString SeveralOrders = QStringLiteral(
    "Ada lebih dari satu Referensi BPD yang belum divalidasi, lengkapi Bulan, Tanggal atau Lokasi...!!!");
// An order whose date columns form no date, named by its slip and period.
QString NoDate(const QString &what, const FoundOrder &order);
} // namespace refusal

// What a search shows: the order (the one to book, or the booked one it
// refuses) and the refusal, empty when the order can be booked.
struct SearchResult {
    std::optional<FoundOrder> order;
    QString refusal;
};

// The order of the search among those not yet validated: exactly one is
// booked; several are refused (SeveralOrders), none refused as booked when a
// validated one matches (shown), as not found otherwise (NoOrder). A guarantee
// whose receipt is in "jator", an order whose payment date (or, booked with
// its own entry date, that date) is filled but no date, and an order that
// would book nothing are refused. Reads only. Throws DbError.
SearchResult SearchOrder(const OrderSearch &search, const BookingFormat &format);

// Validates the order, in one transaction: finds it (the one the teller was
// shown, when `shown` is given, else as SearchOrder does), refuses it as
// SearchOrder does, flags it (BPD "Y", KETBPD the stamp, TGBPD the server's
// date as yyMMdd) by a conditional update that must change exactly this one
// order not yet validated, and books its rows (BankReceiptLines) into "seto",
// or a guarantee's one receipt (NMSU "JABONG", the total) into "jator"; an
// order that another workstation booked meanwhile is refused as booked, one it
// took back (a correction) as not found. No audit row. Returns the refusal
// shown to the teller (nothing stored), empty when booked; `booked` receives
// what was booked. Throws DbError.
QString BookOrder(const OrderSearch &search, const BookingFormat &format, const OrderIdentity *shown = nullptr,
                  BookedOrder *booked = nullptr);

// The select of the orders of a search, every column (and, for the
// counter's orders, LATECHARGESALONE: 1 for an order of the late charges
// alone, as the counter recognises it), on the order table's indexed keys
// (the taxpayer and the year lead).
platform::db::BoundStatement OrderSearchStatement(const OrderSearch &search);

// The select of the one order named by its identity, every column.
platform::db::BoundStatement OrderStatement(const FoundOrder &order);

} // namespace bank
