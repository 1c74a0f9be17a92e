/*
 * Handles the payment without assessment. cari clears the entry, finds the taxpayer and account,
 * and looks up that day's orders for the depositor and location. An existing order is shown and
 * the search is dropped; otherwise the entry group opens. simpan books the typed entry through
 * EnterNoAssessmentPayment and reports any refusal.
 */
#include "payments/UEntrySetoranTanpaketetapan.h"

#include "payments/OtherPayments.h"
#include "payments/PaymentOperation.h"
#include "platform/db/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Messages.h"

using payments::refusal::AlreadyEntered;
using platform::ui::Messages;

TFormEntrySetoranTanpaKetetapan::TFormEntrySetoranTanpaKetetapan(QWidget *parent)
    : NoAssessmentWindow(QStringLiteral("FormEntrySetoranTanpaKetetapan"), QStringLiteral("Form Entry Tanpa Ketetapan"),
                         parent)
{}

void TFormEntrySetoranTanpaKetetapan::cari()
{
    // Closes and clears the entry before searching, so a failed search leaves nothing open to
    // save.
    setEntryOpen(false);
    clearEntry();
    m_search = findTaxpayerAndAccount();
    if (!m_search)
        return;
    payments::OrdersOfDay(m_search->depositor, m_search->date, m_search->location).applyTo(*ZQSETBPD);
    ZQSETBPD->open();
    if (!ZQSETBPD->isEmpty()) {
        // An order stands already: shown as it is.
        showOrder(*ZQSETBPD);
        // Dropping the search makes simpan's guard return at once, so the order that is shown
        // cannot be entered again.
        m_search.reset();
        Messages::information(AlreadyEntered);
        return;
    }
    setEntryOpen(true);
    amountEdit->setFocus();
}

void TFormEntrySetoranTanpaKetetapan::simpan()
{
    if (!entryOpen() || !m_search)
        return;
    const std::optional<Entry> entry = readEntry();
    if (!entry)
        return;
    payments::NoAssessmentPayment p;
    p.date = m_search->date;
    p.nopok = m_search->depositor;
    p.location = m_search->location;
    p.account = m_search->account;
    p.amount = entry->amount;
    p.slipNumber = entry->slipNumber;
    p.note = entry->note;
    const QString refused = payments::EnterNoAssessmentPayment(p);
    // These two refusals concern fields the clerk can correct, so the entry stays open and is
    // flagged. Any other outcome closes the entry.
    if (refused == payments::refusal::NoPaidAmount || refused == payments::refusal::NoReceiptNumber) {
        refuseEntry(refused);
        return;
    }
    setEntryOpen(false);
    m_search.reset();
    // An empty result closes the entry silently. Any other refusal is shown only after the entry
    // has closed, so that search must be repeated.
    if (!refused.isEmpty())
        Messages::warning(refused);
}
