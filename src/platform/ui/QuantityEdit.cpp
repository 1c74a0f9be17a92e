/*
 * Reads a typed quantity with Quantity::parseTyped at the decimals set by setField: typed reports
 * the outcome and builds the refusal text, and read shows that refusal and puts the focus on the
 * field. Without setField the field keeps 0 decimals.
 */
#include "platform/ui/QuantityEdit.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Messages.h"

namespace platform::ui {

QuantityEdit::QuantityEdit(QWidget *parent) : QLineEdit(parent) {}

void QuantityEdit::setField(const QString &caption, int decimals)
{
    // The assert stops out-of-range decimals in debug builds; qBound clamps them otherwise, so 9
    // becomes Quantity::Decimals and -1 becomes 0.
    Q_ASSERT(decimals >= 0 && decimals <= Quantity::Decimals);
    setFieldCaption(this, caption);
    m_decimals = qBound(0, decimals, Quantity::Decimals);
}

void QuantityEdit::setQuantity(const std::optional<Quantity> &quantity)
{
    setText(quantity ? quantity->toDisplay(m_decimals) : QString());
}

bool QuantityEdit::typed(std::optional<Quantity> &quantity, QString *refusal) const
{
    // Cleared first so that empty or malformed text leaves no quantity behind.
    quantity.reset();
    const TypedQuantity typed = Quantity::parseTyped(text(), m_decimals);
    switch (typed.kind) {
    case TypedQuantity::Kind::Empty:
        return true;
    case TypedQuantity::Kind::Value:
        quantity = typed.quantity;
        return true;
    case TypedQuantity::Kind::Malformed:
        break;
    }
    // A null refusal lets a caller ask only whether the text is valid.
    if (refusal)
        *refusal = QStringLiteral("%1 tidak valid: %2.").arg(fieldCaption(this), typed.problem);
    return false;
}

bool QuantityEdit::read(std::optional<Quantity> &quantity)
{
    QString refusal;
    if (typed(quantity, &refusal))
        return true;
    Messages::warning(refusal);
    focusField(this);
    return false;
}

} // namespace platform::ui
