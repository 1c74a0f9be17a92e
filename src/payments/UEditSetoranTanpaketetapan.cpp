/*
 * Lets an administrator correct a payment without assessment. cari finds the order, fills the
 * new-key edits with the search's values and, unless the bank has validated the order, stores its
 * identity columns in m_identity and opens the edits. simpan reads the new values and hands them,
 * together with the old identity, to CorrectNoAssessmentPayment. A non-empty m_identity marks an
 * order open for correction. It is cleared by each search and after any save that is not refused
 * for a field the clerk can mend.
 */
#include "payments/UEditSetoranTanpaketetapan.h"

#include "payments/OtherPayments.h"
#include "payments/PaymentOperation.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Messages.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using platform::ui::DateBox;
using platform::ui::Messages;
using platform::ui::named;

TFormEditSetoranTanpaKetetapan::TFormEditSetoranTanpaKetetapan(QWidget *parent)
    : NoAssessmentWindow(QStringLiteral("FormEditSetoranTanpaKetetapan"), QStringLiteral("Form Edit Tanpa Ketetapan"),
                         parent)
{
    Datetahun_edit = named<DateBox>(nullptr, "Datetahun_edit");
    enopok_edit = named<QLineEdit>(nullptr, "enopok_edit");
    digitsOnly(enopok_edit, 9);
    cxMaskEdit1 = named<QLineEdit>(nullptr, "cxMaskEdit1");
    cxMaskEdit1->setInputMask(payments::accountmask::TaxKindAndSubKind);
    cxMaskEdit1->setText(payments::accountmask::Layout);
    elokasi_edit = named<QLineEdit>(nullptr, "elokasi_edit");
    digitsOnly(elokasi_edit, 4);
    // The new-key edits start disabled. Only a search that finds an order not validated by the
    // bank enables them.
    openOrder(false);
    // The new key of the order, above what it holds.
    paymentForm->insertRow(3, QStringLiteral("Tanggal Setor"), Datetahun_edit);
    paymentForm->insertRow(4, QStringLiteral("Kode penyetor"), enopok_edit);
    paymentForm->insertRow(5, QStringLiteral("Rekening"), cxMaskEdit1);
    paymentForm->insertRow(6, QStringLiteral("Setoran Ke"), elokasi_edit);
}

void TFormEditSetoranTanpaKetetapan::showEvent(QShowEvent *event)
{
    NoAssessmentWindow::showEvent(event);
    // Before any search the payment group is hidden. Once an order is open or found, the group
    // stays shown.
    if (m_identity.isEmpty() && !entryOpen())
        cxGroupBox2->hide();
}

void TFormEditSetoranTanpaKetetapan::cari()
{
    openOrder(false);
    clearEntry();
    m_identity.clear();
    // The group is shown again at each search and hidden only when no order is found.
    cxGroupBox2->show();
    const std::optional<Search> search = findTaxpayerAndAccount();
    if (!search)
        return;
    // The orders are looked up by depositor, date, location and the account the search found
    // (m_account).
    payments::NoAssessmentOrders(search->depositor, search->date, search->location, m_account).applyTo(*ZQSETBPD);
    ZQSETBPD->open();
    if (ZQSETBPD->isEmpty()) {
        cxGroupBox2->hide();
        Messages::information(payments::refusal::NotEntered);
        return;
    }
    showOrder(*ZQSETBPD);
    // The new key starts as the search's.
    Datetahun_edit->setDate(search->date);
    enopok_edit->setText(QString::number(search->depositor));
    cxMaskEdit1->setText(cxMaskEdit2->text());
    // The location edit takes the KEP of the order found, not the location the clerk typed.
    elokasi_edit->setText(QString::number(ZQSETBPD->asInteger(QStringLiteral("KEP"))));
    // A bank-validated order is shown with its key filled, but m_identity stays empty and the
    // edits stay disabled, so simpan does nothing.
    if (ZQSETBPD->asString(QStringLiteral("BPD")).trimmed() == QLatin1String("Y")) {
        Messages::information(payments::refusal::ValidatedByBank);
        return;
    }
    // m_identity keeps the order's identity columns as they were found, so the correction still
    // addresses the old row after the key edits change.
    for (const QString &column : payments::OrderIdentityColumns())
        m_identity.insert(column, ZQSETBPD->value(column));
    openOrder(true);
    Datetahun_edit->setFocus();
}

void TFormEditSetoranTanpaKetetapan::simpan()
{
    if (!entryOpen() || m_identity.isEmpty())
        return;
    // The date, the account and the entry are read in that order, and the first read that gives
    // nothing stops the save.
    const std::optional<QDate> date = readDate(Datetahun_edit, QStringLiteral("Tanggal Setor"));
    if (!date)
        return;
    const std::optional<payments::TypedAccount> account = readAccount(cxMaskEdit1);
    if (!account)
        return;
    const std::optional<Entry> entry = readEntry();
    if (!entry)
        return;
    payments::NoAssessmentPayment p;
    p.date = *date;
    // The taxpayer and location texts are converted without further checks; text that is not a
    // number gives 0.
    p.nopok = enopok_edit->text().trimmed().toLongLong();
    p.location = elokasi_edit->text().trimmed().toInt();
    p.account = *account;
    p.amount = entry->amount;
    p.slipNumber = entry->slipNumber;
    p.note = entry->note;
    const QString refused = payments::CorrectNoAssessmentPayment(m_identity, p);
    // A missing amount or receipt number goes to refuseEntry, leaving the order open for the clerk
    // to mend the field.
    if (refused == payments::refusal::NoPaidAmount || refused == payments::refusal::NoReceiptNumber) {
        refuseEntry(refused);
        return;
    }
    // An unknown taxpayer or account, or a new key that is already entered, only warns. The order
    // and m_identity stay as they are, so the clerk can save again.
    if (refused == payments::refusal::TaxpayerNotFound || refused == payments::refusal::AccountNotFound ||
        refused == payments::refusal::AlreadyEntered) {
        // The clerk mends the new key and saves again.
        Messages::warning(refused);
        return;
    }
    // Every other outcome, stored or refused, closes the order and clears m_identity, so the clerk
    // must search again.
    openOrder(false);
    m_identity.clear();
    if (!refused.isEmpty())
        Messages::warning(refused);
}

// Opens or closes the entry together with the four new-key edits.
void TFormEditSetoranTanpaKetetapan::openOrder(bool open)
{
    setEntryOpen(open);
    for (QWidget *w : std::initializer_list<QWidget *>{Datetahun_edit, enopok_edit, cxMaskEdit1, elokasi_edit})
        w->setEnabled(open);
}
