#pragma once

#include "rules/Quantity.h"

#include <QLineEdit>
#include <optional>

namespace platform::ui {

// A quantity field (a volume, an area, a length, a score, a number of days):
// the clerk types digits with one decimal mark, the office's comma or a point
// ("12,5", "12.5"), and the field is read exactly with the quantity rules
// (Quantity::parseTyped). A negative value, letters or more decimals than the
// field keeps are refused with one message naming the field.
//
//     auto *volume = named<QuantityEdit>(panel, "VOLUM");
//     volume->setField(QStringLiteral("Volume"), 2);
//     std::optional<Quantity> m3;
//     if (!volume->read(m3))
//         return;                    // the clerk was told what is wrong
//
// Bound to a column, the form binder does the same (FormBinder::quantity).
class QuantityEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit QuantityEdit(QWidget *parent = nullptr);

    // The caption that messages name the field by, and the decimals it keeps (0 to six).
    void setField(const QString &caption, int decimals);
    int decimals() const { return m_decimals; }

    // Shows a quantity as the clerk would type it ("12,5"), rounded half up
    // to the field's decimals; nothing shows an empty field.
    void setQuantity(const std::optional<Quantity> &quantity);
    // Reads the typed text. Empty text gives true and no quantity (the caller
    // decides whether that is allowed). Malformed text gives false with the
    // refusal "<caption> tidak valid: <what is wrong>." and the text kept.
    bool typed(std::optional<Quantity> &quantity, QString *refusal) const;
    // The same, showing the refusal in one message and putting the focus on the field.
    bool read(std::optional<Quantity> &quantity);

private:
    int m_decimals = 0;
};

} // namespace platform::ui
