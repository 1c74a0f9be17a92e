/*
 * Turns the transfer setup into an edited-amount window: the principal is typed, there is no
 * penalty-date caption and no turnover floor. Charges take the interest from the document row and
 * the principal from m_paid, which readOwnFields fills after validating the typed amount. store
 * passes m_paid to PayEditedAmount. While the clerk types, paidAmountTyped keeps the shown total
 * equal to the interest plus the amount typed so far.
 */
#include "payments/UEntrySetoranPajakTransferAdmin.h"

#include "payments/UEntrySetoranPajakTransferv2.h"

#include "platform/db/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"

using payments::Charges;

namespace {
payments::PaymentWindowSetup editedAmount()
{
    payments::PaymentWindowSetup s = payments::TransferPaymentSetup();
    s.penaltyDateCaption.clear();
    s.turnoverFloor = false;
    s.paymentGroupTitle = QStringLiteral("Setoran Pajak");
    s.principalTyped = true;
    return s;
}
} // namespace

TFormEntrySetoranPajakTransferAdmin::TFormEntrySetoranPajakTransferAdmin(QWidget *parent)
    : PaymentWindow(QStringLiteral("FormEntrySetoranPajakTransferAdmin"), editedAmount(), parent)
{
    // textEdited fires only on user edits, so text filled in by the program does not recompute the
    // total.
    connect(cxDBCurrencyEdit10, &QLineEdit::textEdited, this, &TFormEntrySetoranPajakTransferAdmin::paidAmountTyped);
}

std::optional<Charges> TFormEntrySetoranPajakTransferAdmin::chargesOf(payments::Basis basis,
                                                                      const platform::db::Query &row, const QDate &)
{
    const payments::DocumentAmounts amounts = payments::DocumentAmountsOf(row);
    // The search shows the assessed tax; the save books what was typed.
    return payments::EditedAmountChargesOf(basis, amounts, rowOpen() ? m_paid : payments::DocumentTax(basis, amounts));
}

QString TFormEntrySetoranPajakTransferAdmin::store(const payments::Payment &payment, payments::BookedPayment *booked)
{
    return payments::PayEditedAmount(payment, m_paid, booked);
}

bool TFormEntrySetoranPajakTransferAdmin::readOwnFields()
{
    std::optional<Money> paid;
    // A failed read stops the save. A blank field reads as an empty optional and is refused by the
    // next check.
    if (!cxDBCurrencyEdit10->read(paid))
        return false;
    // Refuses an empty, zero, negative or fractional amount; for example 150000.50 is refused.
    // Focus goes back to the field.
    if (!paid || paid->sign() <= 0 || !paid->isWhole()) {
        platform::ui::Messages::warning(payments::refusal::BadPaidAmount);
        platform::ui::focusField(cxDBCurrencyEdit10);
        return false;
    }
    // m_paid changes only when validation succeeds, so a refused entry keeps the previous value.
    m_paid = *paid;
    return true;
}

void TFormEntrySetoranPajakTransferAdmin::paidAmountTyped(const QString &text)
{
    // Text that does not parse as an amount, such as empty or half-typed input, counts as zero.
    // Interest 5,000 with 100,000 typed shows 105,000.
    const TypedAmount typed = Money::parseTyped(text, 2);
    cxrptotalsetoran->setAmount(charges().interest +
                                (typed.kind == TypedAmount::Kind::Amount ? typed.amount : Money()));
}
