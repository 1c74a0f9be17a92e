#pragma once

#include "bank/BillboardEntryWindow.h"
#include "bank/rules/AssetRentRules.h"

#include <QDate>

class QComboBox;
namespace platform::ui {
class AmountEdit;
class DateBox;
class QuantityEdit;
} // namespace platform::ui

// The rent of the land a billboard stands on ("Form Entry Sewa Aset"): Proses
// finds the billboard and its rent row; without one a new rent row is opened
// (the billboard's row copied, the rent account, the base price 100,000 and
// the server's date as the rent date, written once), with one the clerk is
// asked before changing it, which is refused once the rent's order exists.
// "Hitung" computes the yearly rent (AssetRentRules.h), "&Simpan" stores the
// row (SaveRent), "&Cetak Ketetapan" prints "penetapan sewa aset.fr3". The
// rent without auction and the relief are built on it.
class TFormEntrySewaAset : public bank::BillboardEntryWindow {
    Q_OBJECT
public:
    TFormEntrySewaAset();

    void proses() override;
    void cetak() override;

protected:
    enum class Kind {
        Yearly, // this window
        Daily,  // the rent without auction: per rented day, base price 500,000
        Relief, // the relief: changes the relief of an existing row only
    };
    TFormEntrySewaAset(const QString &name, const QString &caption, Kind kind);
    bool compute(bool asking) override;
    void save() override;

    Kind m_kind;
    bank::BillboardKey m_key;
    bool m_isNew = false;
    QDate m_rentDate;
    bank::RentBasis m_basis;
    qint64 m_storedDays = 0; // the days of the row as stored (a daily rent)
    bank::RentAmounts m_amounts;

    platform::ui::DateBox *dateentrystp;
    platform::ui::AmountEdit *hrgsatuan, *cxDBCurrencyEdit2;
    QLineEdit *cxDBTextEdit2, *cxDBTextEdit1, *jmlpasang, *cxDBTextEdit3;
    QComboBox *cxDBComboBox1, *cxDBComboBox2;
    platform::ui::QuantityEdit *cxDBTextKeringanan;

private:
    void showBasis();
    // The rented days typed; false after the message for a text that is no number.
    bool typedDays(std::optional<qint64> *days) const;
};
