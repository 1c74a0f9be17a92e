#pragma once

#include "rules/Money.h"

#include <QLineEdit>
#include <optional>

namespace platform::ui {

// An amount field: the clerk types rupiah the way the office writes them
// ("1.500.000", "1.500.000,75"), and the field is read exactly with the
// amount rules (Money::parseTyped).
//
//     auto *edit = named<AmountEdit>(panel, "cxCurrencyAnggaran");
//     edit->setField(QStringLiteral("Target Anggaran"), 2);
//     std::optional<Money> amount;
//     if (!edit->read(amount))
//         return;                    // the clerk was told what is wrong
class AmountEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit AmountEdit(QWidget *parent = nullptr);

    // The caption that messages name the field by (without one, the label
    // before it: fieldCaption), and the decimals it keeps.
    void setField(const QString &caption, int decimals);

    // Shows an amount: whole rupiah without decimals, otherwise with the field's decimals.
    void setAmount(const Money &amount);
    // Reads the typed text. Empty text gives true and no amount (the caller
    // decides whether that is allowed). Malformed text (a sign as well: "-5"
    // is refused, never read as 5) shows one message,
    // "<caption> tidak valid: <what is wrong>.", puts the focus on the field,
    // keeps the text for correction and gives false.
    bool read(std::optional<Money> &amount);

private:
    int m_decimals = 0;
};

} // namespace platform::ui
