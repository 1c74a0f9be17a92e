#pragma once

#include "payments/rules/PaymentCharges.h"

#include <QDate>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <optional>

namespace platform::db {
class Query;
}

namespace payments {
class NewRow;
}

namespace payments {

// The return row a payment pays: its table and key (HRP 0 for a monthly return).
struct ReturnKey {
    ReturnKey() = default;
    ReturnKey(const QString &table, qint64 nopok, int thp, int blp, int hrp)
        : table(table), nopok(nopok), thp(thp), blp(blp), hrp(hrp)
    {}

    QString table;
    qint64 nopok = 0;
    int thp = 0; // year minus 2000
    int blp = 0;
    int hrp = 0;
    // An advertisement row is told also by its location (KE) and its kind
    // (KDRE); its month and day are 0 for a yearly row (a permanent billboard).
    std::optional<int> location;
    std::optional<QString> kind;
    // A search of a yearly advertisement row: any day.
    bool anyDay = false;
};

// The condition (" WHERE ...") that selects the key's row of its table, the
// columns qualified with `qualifier` when one is given; the values are bound
// by BindKey.
QString RowCondition(const ReturnKey &key, const QString &qualifier = QString());
template <class Statement> void BindKey(Statement &statement, const ReturnKey &key)
{
    statement.bind(QStringLiteral("nopok"), key.nopok);
    statement.bind(QStringLiteral("thp"), key.thp);
    statement.bind(QStringLiteral("blp"), key.blp);
    statement.bind(QStringLiteral("hrp"), key.hrp);
    if (key.location)
        statement.bind(QStringLiteral("ke"), *key.location);
    if (key.kind)
        statement.bind(QStringLiteral("kdre"), *key.kind);
}
// The key of exactly the row that the dataset's current row is.
ReturnKey ExactKeyOf(const ReturnKey &key, const platform::db::Query &row);

// A payment of a return or an assessment as the clerk gave it.
struct Payment {
    ReturnKey row;
    Basis basis = Basis::Sptpd;
    Channel channel = Channel::Counter;
    // The number of the payment slip (SSPD): the row's NOSSP, for an
    // underpayment assessment its own NOSKB. Required.
    QString slipNumber;
    // The number of a tax bill's slip (NOSSTP); optional.
    QString billSlipNumber;
    // The number of an underpayment assessment's slip (NOSKB) typed beside
    // the slip number of another basis; optional.
    QString underpaymentSlipNumber;
    // The day the slip was entered: the row's payment and entry date. Required.
    QDate slipEntryDate;
    // The day of the payment (the counter's day; a transfer's receipt date,
    // the day it counts in the books). Required.
    QDate receiptDate;
    // The date an assessment's late penalty is counted to.
    QDate penaltyDate;
    // The charges the window showed the clerk, when it showed some: computed
    // again from the row as stored, they must be the same (another
    // workstation may have changed the row since the search).
    std::optional<Charges> shown;
};

// What a stored payment booked.
struct BookedPayment {
    Charges charges;
    QString accountName;
};

// Pays the row, in one transaction: the charges are computed from the row as
// stored; the payment columns of the row are set by a conditional update that
// must change exactly this one unpaid row (the slip number, payment dates and
// principal in NOSSP, THSSP.., THESSP.., RPSSP; an underpayment assessment
// only its own NOSKB and RPSKB, so an earlier payment of the tax stays as it
// was); then the counter's payment order (one "setbpd" row) or the transfer's
// receipt rows ("seto": interest, penalty, principal); then the audit row.
// Returns the refusal shown to the clerk (nothing stored), empty when stored;
// `booked` receives what was booked. Throws DbError on a database fault.
QString PayReturn(const Payment &payment, BookedPayment *booked = nullptr);

// Pays the row by transfer with the amount the taxpayer actually paid, which
// may differ from the assessed tax: as PayReturn's transfer, with the charges
// of EditedAmountChargesOf (no penalty) and no restaurant floor; the row's
// paid amount (RPSSP, an underpayment assessment's RPSKB) is the amount paid;
// every receipt row carries it in PAJAK, the principal row also in RPSET and
// RPSSKP beside the assessed tax in RPSKP. The amount must be a whole number
// of rupiah above 0.
QString PayEditedAmount(const Payment &payment, const Money &paid, BookedPayment *booked = nullptr);

// How a payment of one kind of row is checked, computed and booked.
struct PaymentRules {
    // The refusal of the row found (its turnover, its assessment, a document
    // paid before); empty when it can be paid.
    std::function<QString(const platform::db::Query &row)> refuse;
    // The charges; nothing when a date they need is missing.
    std::function<std::optional<Charges>(const platform::db::Query &row)> charges;
    // The conditional update of the row's payment columns; the rows it changed.
    std::function<int(const platform::db::Query &row, const Charges &charges)> markPaid;
    // The refusal when that update changed no row: paid meanwhile.
    QString alreadyPaid;
    // Writes the counter's payment order or the transfer's receipt rows.
    std::function<void(const platform::db::Query &row, const platform::db::Query &taxpayer, const Charges &charges,
                       const QString &clerkStamp)>
        book;
    // The kind of the audit row.
    QString auditKind;
};
// A payment of the key's row by the rules, in one transaction: the slip
// number and the dates required; the row (exactly one) and the taxpayer
// found, the rules' refusal, the charges computed from the row as stored and
// equal to those the window showed, when it showed some; the row marked paid (exactly one
// row changed), the order or the receipt rows, the audit row. PayReturn and
// the advertisement payment run on it.
QString PayRow(const Payment &payment, const PaymentRules &rules, BookedPayment *booked);

// The refusals of a payment, as the windows show them.
namespace refusal {
inline const QString RowNotFound = QStringLiteral("Referensi belum terdaftar...!!!");
inline const QString TaxpayerNotFound = QStringLiteral("Referensi Data WP Tidak Ada...!!!");
inline const QString AlreadyPaid = QStringLiteral("Data SSPD sudah pernah di inputkan...!!!");
inline const QString UnderpaymentAlreadyPaid = QStringLiteral("Data SKPD KB sudah pernah di inputkan...!!!");
inline const QString NotAssessed = QStringLiteral("SKPD Belum ada Ketetapan, Belum bisa Entry Penyetoran");
inline const QString RestaurantTurnover = QStringLiteral("Omset Rumah makan dibawah 5.000.000.");
inline const QString NoDueDate = QStringLiteral("Tanggal Jatuh Tempo Belum Ada, Denda Tidak Dapat Dihitung...!!!");
inline const QString NoSlipNumber = QStringLiteral("No SSPD Harap Disi Dulu...!!!");
inline const QString NoSlipEntryDate = QStringLiteral("Tanggal Entry SSPD Harap Diisi Dulu...!!!");
inline const QString NoReceiptDate = QStringLiteral("Tanggal Setor Harap Diisi Dulu...!!!");
inline const QString ChargesChanged =
    QStringLiteral("Data Setoran Telah Berubah Sejak Ditampilkan, Tekan Enter >> Sekali Lagi...!!!");
inline const QString UnknownTable = QStringLiteral("Tabel SPT Tidak Dikenal...!!!");
inline const QString BadPaidAmount = QStringLiteral("Pajak Terbayar Harus Rupiah Bulat Lebih Dari 0...!!!");
} // namespace refusal

// What the return row holds of the documents a payment can pay (the row is
// the current row of a dataset opened on the return table).
DocumentAmounts DocumentAmountsOf(const platform::db::Query &row);
// The condition on a payment order ("setbpd") of the late charges alone
// (LateChargePayment.h): it carries no principal (RPSKP 0), and what it takes
// (RPSET) is not the tax it carries (PAJAK). The order of a document's
// payment takes its principal in RPSET and PAJAK alike.
extern const QString LateChargesAloneOrder;
// True when the row's underpayment assessment is paid: its own payment column
// RPSKB is set, or an underpayment order ("setbpd") or principal receipt
// ("seto") of the same period, location and tax account exists. An order of
// its late charges alone, and their interest and penalty receipts, are no
// payment of the assessment.
bool UnderpaymentPaid(const ReturnKey &key, const platform::db::Query &row);
// What was booked for the document of a paid row: its payment order of the
// same account, else its receipt rows; nothing when neither is found. The late
// charges paid alone are not part of it. An order carries the interest of a
// return or an assessment in `orderAssessmentInterest`.
std::optional<Charges> BookedCharges(const ReturnKey &key, Basis basis, const platform::db::Query &row,
                                     const QString &orderAssessmentInterest = QStringLiteral("BUSKP"));
// The payment columns of the key's row set by one conditional update: only
// the row of the key that is still unpaid (`unpaid`, a condition on the row)
// changes. The number of rows it changed, which a payment requires to be 1.
struct ColumnAssignments {
    QStringList sql;
    QVector<QPair<QString, QVariant>> values;
    // COLUMN = :column, the value bound.
    void assign(const QString &column, const QVariant &value);
};
int UpdateUnpaidRow(const ReturnKey &key, const ColumnAssignments &set, const QString &unpaid);
// What the payment order and the receipt rows of a payment share: the paid
// row's period (its HRP the key's), location (KEP), taxpayer and place (KEC,
// KEL of the register row), account prefix, assessment dates, the payment
// kind (AYSU, KDTAG), the place of payment (TPSET: as stored, or the
// treasurer's counter "B" when the row names none), the slip number, the
// receipt and slip entry dates, KDSET 1 and KDBANK 10.
enum class Place { AsStored, CounterByDefault };
NewRow PaymentColumns(const Payment &payment, const platform::db::Query &row, const platform::db::Query &taxpayer,
                      Place place);
// The account of the row's tax (PJK, AYT, JEN).
TaxAccount TaxAccountOf(const platform::db::Query &row);
// A receipt row of a transfer ("seto") of the line: the payment's columns
// (PaymentColumns), the line's account, label and amounts, the receipt date
// as the bill date, LUNAS "L", the clerk's stamp where the line carries it and
// 0 in the columns a transfer does not use. The caller adds the principal
// columns (PAJAK, RPSSKP, RPSKP) and inserts it.
NewRow ReceiptRow(const Payment &payment, const platform::db::Query &row, const platform::db::Query &taxpayer,
                  const ReceiptLine &line, const QString &clerkStamp);
// The audit text of a payment of the row: "<what> <account name> TH:.. BL:..
// HRP:.. KE:.. Berhasil, Nopok :GOL.NOPOK.KEC.KEL" with the row's values.
QString ReturnPaymentAuditText(const QString &what, const platform::db::Query &row, const QString &accountName);

// Opens `account` on the account row of the tax of the return row (its PEND,
// PAD, PJK, AYT and JEN; the first in code order); empty when there is none.
void OpenAccountOf(const platform::db::Query &row, platform::db::Query &account);

// True for a name of a return table ("sptht", "sptibt", ...), the only names
// that are written into the payment statements.
bool IsReturnTableName(const QString &table);

} // namespace payments
