#pragma once

#include "bank/BillboardEntryWindow.h"
#include "bank/rules/GuaranteeRules.h"

#include <QList>
#include <optional>

class QCheckBox;
class QComboBox;
namespace platform::ui {
class AmountEdit;
}

namespace bank {

// The dismantling guarantee of one billboard row ("Form Entry Jabong ..."):
// Proses finds the row and, when it has a guarantee, asks before changing it
// (a paid row, or one whose guarantee order exists, is no longer changed)
// and, in the permanent window, offers to clear it; "&Hitung" computes the
// guarantee (GuaranteeRules.h), "&Simpan" writes it on the row
// (SaveGuarantee), "&Cetak Jabong" prints the receipt of the stored row. The
// permanent window refuses both without a chosen dismantling class.
// The guarantee number NOANG is bound; the amounts are computed.
class GuaranteeEntryWindow : public BillboardEntryWindow {
    Q_OBJECT
public:
    void proses() override;
    void cetak() override;

protected:
    // `incidental`: the incidental window (unit price by sub-kind, no
    // electricity, no difficulty class, the guarantee dated by the pickers).
    GuaranteeEntryWindow(const QString &name, const QString &caption, bool incidental);
    void showEvent(QShowEvent *event) override;
    bool compute(bool asking) override;
    void save() override;

private:
    struct DifficultyClass {
        QString description;
        Quantity index;
        Money price;
    };
    void loadClasses();
    // Makes the first class of this difficulty index the current one. A
    // stored index that no class has leaves none chosen, so the clerk chooses
    // again rather than the guarantee silently taking another class; without
    // an index the current class stays (the first one at first).
    void chooseClassOfIndex(const std::optional<Quantity> &index);
    // The class chosen in the list (permanent), or nullptr.
    const DifficultyClass *chosenClass() const;
    void showClass();
    // The amounts of what is shown; none for a permanent guarantee without a chosen class.
    std::optional<GuaranteeAmounts> amounts() const;

    bool m_incidental;
    BillboardKey m_key;
    QList<DifficultyClass> m_classes;
    Quantity m_length, m_width, m_count;
    Money m_unitPrice; // the incidental unit price

    QLineEdit *NOANG, *JUMREK, *PANJANG, *LEBAR, *luas, *TLPC;
    QComboBox *cxLookupComboBox1; // the difficulty classes (permanent)
    QCheckBox *cxCheckBox1;       // the electricity is cut (permanent)
    platform::ui::AmountEdit *RPANG5, *RPANG1, *RPANG2, *RPANG4;
};

} // namespace bank

// Permanent billboards ("Entry Jabong Tetap"), and semi-permanent ones when
// the menu shows the month and day pickers.
class TFormEntryJabongTetap : public bank::GuaranteeEntryWindow {
    Q_OBJECT
public:
    TFormEntryJabongTetap();
};

// Incidental billboards.
class TFormEntryJabongInsidentil : public bank::GuaranteeEntryWindow {
    Q_OBJECT
public:
    TFormEntryJabongInsidentil();
};
