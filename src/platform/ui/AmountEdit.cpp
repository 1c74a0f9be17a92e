/*
 * Backs the amount field: setField records the caption (through setFieldCaption) and the decimals,
 * setAmount and read both use those decimals, and read turns the typed text into an optional Money
 * through Money::parseTyped and warns the clerk about malformed text.
 */
#include "platform/ui/AmountEdit.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Messages.h"

namespace platform::ui {

AmountEdit::AmountEdit(QWidget *parent) : QLineEdit(parent) {}

void AmountEdit::setField(const QString &caption, int decimals)
{
    setFieldCaption(this, caption);
    m_decimals = decimals;
}

void AmountEdit::setAmount(const Money &amount) { setText(amount.toDisplay(amount.isWhole() ? 0 : m_decimals)); }

bool AmountEdit::read(std::optional<Money> &amount)
{
    // Cleared first, so an empty or refused text never leaves an earlier amount behind.
    amount.reset();
    const TypedAmount typed = Money::parseTyped(text(), m_decimals);
    switch (typed.kind) {
    case TypedAmount::Kind::Empty:
        return true;
    case TypedAmount::Kind::Amount:
        amount = typed.amount;
        return true;
    case TypedAmount::Kind::Malformed:
        break;
    }
    Messages::warning(QStringLiteral("%1 tidak valid: %2.").arg(fieldCaption(this), typed.problem));
    focusField(this);
    return false;
}

} // namespace platform::ui
