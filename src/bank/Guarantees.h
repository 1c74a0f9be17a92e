#pragma once

#include "bank/BillboardRows.h"

#include <QString>
#include <QVariantMap>

// The dismantling guarantee written on a billboard's row of "sptre" (NOANG,
// RPANG1 .. RPANG5, TLPC, KDTAGIH, THANG1 .. HRANG1).
namespace bank {

namespace refusal {
inline const QString GuaranteeEntered = QStringLiteral("Data Jabong sudah pernah di inputkan...!!!");
inline const QString GuaranteeLocked =
    QStringLiteral("Data Tidak Dapat Diubah, Karena Sudah dalam Proses Selanjutnya...!!!");
inline const QString GuaranteeNotCleared =
    QStringLiteral("Data Tidak Dapat Dihapus, Karena Sudah dalam Proses Selanjutnya...!!!");
inline const QString NoDismantlingClass = QStringLiteral("Kelas Pembongkaran belum dipilih...!!!");
inline const QString NoDismantlingClasses =
    QStringLiteral("Kelas Pembongkaran belum dapat dipilih: daftar kelas pembongkaran masih kosong. Hubungi "
                   "administrator untuk memuat tabel referensi [refjabongreklame]...!!!");
} // namespace refusal

// The guarantee of the billboard can no longer change: the row is paid
// (NOSSP set) or its guarantee order exists.
bool GuaranteeLocked(const platform::db::Query &billboard, const BillboardKey &key);

struct GuaranteeSave {
    BillboardKey key;
    QVariantMap values; // the guarantee columns
};

// Writes the guarantee columns into the billboard's one row, in one
// transaction; refused (nothing written) without the row, with several rows
// at the key, and with GuaranteeLocked. Throws DbError.
QString SaveGuarantee(const GuaranteeSave &save);

// Clears the guarantee of a permanent billboard: NOANG, RPANG1, RPANG2,
// RPANG4, KDTAGIH, RPANG5 and TLPC become 0 (the guarantee date stays).
// Refused with GuaranteeNotCleared once the guarantee order exists.
QString ClearGuarantee(const BillboardKey &key);

} // namespace bank
