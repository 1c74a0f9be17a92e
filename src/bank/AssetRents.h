#pragma once

#include "bank/BillboardRows.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

// The asset-rent row of a billboard ("sptaset"): a copy of its "sptre" row
// with the rent account and the rent.
namespace bank {

namespace refusal {
inline const QString RentEntered = QStringLiteral("Data Sewa Aset sudah pernah di inputkan...!!!");
inline const QString NoRentRow =
    QStringLiteral("Data Sewa Aset Belum pernah di inputkan, silahkan Hubungi Bagian Reklame...!!!");
} // namespace refusal

// The rent account: PJK 4, AYT 23, JEN 0 (the other parts stay the billboard's).
inline constexpr int RentPjk = 4, RentAyt = 23, RentJen = 0;

struct RentSave {
    BillboardKey key;
    bool isNew = true;
    // A new row: the billboard's contract value ("nilaikontrak") is copied too.
    bool copyContractValue = false;
    // A new row: the rent date THASET, BLASET, HRASET.
    QDate rentDate;
    // The rent columns (HDASET, the indices, the relief, the rent, the days).
    QVariantMap values;
};

// Stores the rent row in one transaction. A new row is the billboard's row
// copied column by column (names compared without regard to case; its
// surrogate number never, its contract value when asked), then the rent
// account, the rent date and the values; refused without a billboard row,
// with RentEntered when the row exists (also when another workstation stored
// it meanwhile). A change is refused with NoRentRow when the row is gone. Both
// are refused with RentValidated once the rent's order exists. A rent row
// keeps no audit row. Throws DbError.
QString SaveRent(const RentSave &save);

} // namespace bank
