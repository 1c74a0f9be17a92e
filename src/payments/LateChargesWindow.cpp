/*
 * Connects the shared payment window to the late-charge payment functions. The charges shown and
 * those stored both come from LateChargesOf, the paid check and the earlier booking come from
 * LateChargePayment, and the document's tax is shown beside the charges.
 */
#include "payments/LateChargesWindow.h"

#include "payments/LateChargePayment.h"

#include "platform/db/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DateBox.h"

#include <QLineEdit>

using platform::db::Query;

namespace payments {

LateChargesWindow::LateChargesWindow(const QString &name, const PaymentWindowSetup &setup, QWidget *parent)
    : PaymentWindow(name, setup, parent)
{}

std::optional<Charges> LateChargesWindow::chargesOf(Basis basis, const Query &row, const QDate &penaltyDate)
{
    QDate entry;
    cxDateEdit2->readDate(&entry);
    // The picked-date flag passed here is the same one store hands to PayLateCharges, so the shown
    // and the stored charges are counted alike.
    return LateChargesOf(basis, channel(), DocumentAmountsOf(row), {entry, penaltyDate, penaltyDatePicked()});
}

QString LateChargesWindow::store(const Payment &payment, BookedPayment *booked)
{
    return PayLateCharges(payment, penaltyDatePicked(), booked);
}

QString LateChargesWindow::paidRefusal(const Query &row) const
{
    return LateChargesRefusal(key(), basis(), channel(), row);
}

std::optional<Charges> LateChargesWindow::bookedCharges(const Query &row) const
{
    return EarlierLateCharges(key(), basis(), row);
}

QLineEdit *LateChargesWindow::slipEdit() const { return cxDBMaskEdit1; }

void LateChargesWindow::openSlipNumbers(bool open)
{
    for (QLineEdit *e : {cxDBMaskEdit1, cxDBMaskEdit2, cxDBMaskEdit3})
        e->setEnabled(open);
}

void LateChargesWindow::showCharges(const Charges &charges)
{
    PaymentWindow::showCharges(charges);
    // The tax the charges belong to, paid (or to be paid) on its own.
    const Query &row = *returnRow();
    // With no open row, or an empty one, the tax field keeps whatever amount it already showed.
    if (row.isOpen() && !row.isEmpty())
        cxDBCurrencyEdit10->setAmount(DocumentTax(basis(), DocumentAmountsOf(row)));
}

} // namespace payments
