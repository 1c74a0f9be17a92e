#pragma once

#include "bank/BillboardRows.h"

#include <QString>

// The office's validation of a billboard's guarantee or asset rent: one order
// for the bank's teller, in the layout of the counter's payment orders,
// carrying the billboard's taxpayer, period, account and assessment.
namespace bank {

// What the clerk gives the order.
struct OrderValidation {
    BillboardKey key;
    QString slipNumber;     // NOSSP: "Nomor Jabong", "Nomor SSPD"
    bool validated = false; // "Validasi  (Y/T)": BPD "Y", else empty
};

namespace refusal {
inline const QString GuaranteeValidated = QStringLiteral("Data Jabong sudah pernah di inputkan...!!!");
inline const QString NoGuarantee = QStringLiteral("Jabong reklame ini belum di inputkan, tidak dapat divalidasi...!!!");
inline const QString RentValidated = QStringLiteral("Sewa Aset sudah pernah di validasi...!!!");
inline const QString NoRent = QStringLiteral("Biaya Sewa Aset belum dihitung atau 0, tidak dapat divalidasi...!!!");
} // namespace refusal

// A guarantee that an order may be made of: RPANG1 above 0 and KDTAGIH "J".
bool HasGuarantee(const platform::db::Query &billboard);
// A rent that an order may be made of: RPASET above 0.
bool HasRent(const platform::db::Query &rentRow);

// Writes the guarantee order of the billboard into "jabpd" in one
// transaction: the guarantee (RPANG1 as principal, RPANG2 as BUSKP, RPANG4
// as the amount paid), the payment kind "J" on an "SKPD", the server's date
// as the payment date. Refused without a billboard row, without a guarantee,
// and when the billboard has an order already, also one that another
// workstation stored meanwhile. Throws DbError.
QString ValidateGuarantee(const OrderValidation &validation);

// Writes the rent order of the rent row into "setbpd" in one transaction: the
// rent as principal and amount paid, no interest and no penalty, the payment
// kind "J" on an "SKPD", the server's date as the payment date. Refused
// without a rent row, for a rent of 0 or never computed, and when the rent
// has an order already. Throws DbError.
QString ValidateRent(const OrderValidation &validation);

} // namespace bank
