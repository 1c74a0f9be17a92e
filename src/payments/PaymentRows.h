#pragma once

#include "payments/rules/TypedAccount.h"
#include "rules/Money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

namespace platform::db {
class Query;
}

// What the payment operations share when they write the payment tables: a new
// row built column by column, the account rows, the audit text.
namespace payments {

// The columns of one new row of a payment table ("setbpd", "seto",
// "bankbkp"), written with one INSERT; every value is bound.
class NewRow {
public:
    // Sets the column (again: the later value stands).
    void set(const QString &column, const QVariant &value);
    void set(const QString &column, const Money &amount) { set(column, amount.toVariant()); }
    void set(const char *column, const QVariant &value) { set(QString::fromLatin1(column), value); }
    void set(const char *column, const Money &amount) { set(QString::fromLatin1(column), amount.toVariant()); }
    // Three columns TH<suffix>, BL<suffix>, HR<suffix>; nothing for no date.
    void setDate(const QString &suffix, const QDate &date);
    // Columns carried from a row as stored (NULL as NULL), under their own
    // names or under the names of `into`.
    void carry(const platform::db::Query &row, const QStringList &columns, const QStringList &into = {});
    // Amount columns carried exactly (NULL as NULL).
    void carryAmounts(const platform::db::Query &row, const QStringList &columns);
    void zero(const QStringList &columns);
    void insertInto(const QString &table) const;

private:
    QStringList m_columns;
    QVariantList m_values;
};

// "A B C" as a list of column names.
QStringList Columns(const char *list);

// A row of the account table "tblrek".
struct AccountRow {
    QVariantMap parts; // URS .. SUB, the thirteen parts of the code
    QString name;      // NMREK
    int part(const char *column) const { return parts.value(QString::fromLatin1(column)).toInt(); }
};
// URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, JEN, SUB in their order.
const QStringList &AccountColumns();
// The account whose twelve typed parts all match (of several that differ in
// SUB alone, the lowest SUB); nothing when there is none.
std::optional<AccountRow> FindTypedAccount(const TypedAccount &typed);

// The audit text of a payment: "<what> <account name> TH:<THP> BL:<BLP>
// HRP:<HRP> KE:<location> Berhasil, Nopok :<GOL>.<NOPOK>.<KEC>.<KEL>"
// (period: THP, BLP, HRP; taxpayer: GOL, NOPOK, KEC, KEL).
QString PaymentAuditText(const QString &what, const QString &accountName, const QStringList &period,
                         const QString &location, const QStringList &taxpayer);

// The register row of a taxpayer (PR, GOL, BKEC, BKEL, BNAMA, BAL ...); the
// query is left empty when there is none.
void OpenTaxpayer(platform::db::Query &taxpayer, qint64 nopok);

} // namespace payments
