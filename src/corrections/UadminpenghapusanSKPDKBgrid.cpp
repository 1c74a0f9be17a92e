/*
 * Sets up the shared correction grid for underpayment assessments. It hides the row deletion
 * button, names the three other buttons and wires them to the cancellation and the two payment
 * reversals. Each action goes through correct after a confirmation question. The button states
 * come from the focused row's NOKB and from which orders and receipts of its "K" payment exist.
 */
#include "corrections/UadminpenghapusanSKPDKBgrid.h"

#include "corrections/rules/CorrectionRules.h"
#include "platform/db/Query.h"
#include "platform/ui/Messages.h"

#include <QPushButton>

using platform::ui::Messages;

namespace {
const QString Question = QStringLiteral("APAKAH DATA AKAN Di HAPUS ?");
}

TfadminpenghapusanSKPDKBgrid::TfadminpenghapusanSKPDKBgrid(QWidget *parent)
    : CorrectionGrid(QStringLiteral("fadminpenghapusanSKPDKBgrid"), QString(), parent)
{
    // No row is deleted from this grid; the base class receives an empty label for this button.
    cxButton1->hide();
    cxButton4->setText(QStringLiteral("Hapus Ketetapan SKPDKB"));
    cxButton5->setText(QStringLiteral("Hapus SSPD SKPDKB"));
    cxButton6->setText(QStringLiteral("Hapus Setoran Bank SKPDKB"));
    connect(cxButton4, &QPushButton::clicked, this, &TfadminpenghapusanSKPDKBgrid::hapusKetetapan);
    connect(cxButton5, &QPushButton::clicked, this,
            [this] { correct({Question}, corrections::ReverseUnderpaymentOrder); });
    connect(cxButton6, &QPushButton::clicked, this,
            [this] { correct({Question}, corrections::ReverseUnderpaymentReceipts); });
    updateButtons();
}

void TfadminpenghapusanSKPDKBgrid::hapusKetetapan()
{
    const std::optional<ReturnKey> key = focusedKey();
    // When no row is focused, or the answer is no, the method ends without any change.
    if (!key || !Messages::ask(QStringLiteral("APAKAH KETETAPAN SKPDKB AKAN Di HAPUS ?")))
        return;
    // Told before the second question; the cancellation looks again under lock.
    const corrections::PaymentRows paid = corrections::UnderpaymentPaymentRows(*key, *m_found);
    if (paid.ordered || paid.booked) {
        Messages::warning(corrections::UnderpaymentPaid);
        return;
    }
    correct({QStringLiteral("APAKAH DATA AKAN DIBATALKAN?")}, corrections::CancelUnderpayment);
}

void TfadminpenghapusanSKPDKBgrid::updateButtons()
{
    corrections::CorrectionButtons states;
    // Without a focused row, every button keeps the disabled default of CorrectionButtons.
    if (const std::optional<ReturnKey> key = focusedKey(false)) {
        const corrections::PaymentRows paid = corrections::UnderpaymentPaymentRows(*key, *m_found);
        // For example, with NOKB 17, an order and no receipt, cancellation and the order's
        // reversal are enabled and the receipts' reversal is not.
        states = corrections::UnderpaymentCorrectionButtons(m_found->value(QStringLiteral("NOKB")), paid.ordered,
                                                            paid.booked);
    }
    cxButton4->setEnabled(states.assessment);
    cxButton5->setEnabled(states.order);
    cxButton6->setEnabled(states.receipts);
}
