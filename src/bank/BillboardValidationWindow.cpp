/*
 * Shared base of the windows that turn a billboard's guarantee or rent into a bank order.
 * Subclasses supply the row, the order, the texts and the print table through the pure virtuals,
 * and add amount fields with addAmount. Proses first closes editing, then finds the row. An
 * existing order is shown read-only; otherwise the window fills a new one from the row and opens
 * it. Simpan sends the key remembered at Proses together with the slip number and "Y" choice to
 * validate, closes editing on success, and prints. m_open is the state that gates saving.
 */
#include "bank/BillboardValidationWindow.h"

#include "platform/db/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Messages.h"
#include "rules/Dates.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using platform::db::Query;
using platform::ui::Messages;
using platform::ui::named;

namespace bank {

BillboardValidationWindow::BillboardValidationWindow(const QString &name, const QString &caption,
                                                     const QString &slipCaption)
    : BillboardWindow(name, caption, QStringLiteral("Setoran Pajak Lain-lain"), QStringLiteral("&Cetak Validasi"))
{
    datesetor = named<platform::ui::DateBox>(nullptr, "datesetor");
    datesetor->setCaption(QStringLiteral("Tanggal Setor"));
    datesetor->setReadOnly(true); // a new order is paid on the server's date
    dateentrysspd = named<platform::ui::DateBox>(nullptr, "dateentrysspd");
    dateentrysspd->setCaption(QStringLiteral("Tanggal Entry SSPD"));
    dateentrysspd->setReadOnly(true);
    NOSSP = named<QLineEdit>(nullptr, "NOSSP");
    NOSSP->setMaxLength(30);
    cxDBComboBox1 = platform::ui::namedList(nullptr, "cxDBComboBox1", {QStringLiteral("Y")});
    cxDBComboBox1->setToolTip(QStringLiteral("Y: Validasi, Kosong= Batal"));
    // No selection at start, which means "not validated" until the clerk picks "Y".
    cxDBComboBox1->setCurrentIndex(-1);
    QFormLayout *f = form();
    f->addRow(QStringLiteral("Tanggal Setor"), datesetor);
    f->addRow(slipCaption, NOSSP);
    f->addRow(QStringLiteral("Tanggal Entry SSPD"), dateentrysspd);
    f->addRow(QStringLiteral("Validasi  (Y/T)"), cxDBComboBox1);
    // Nothing can be typed or saved until a Proses finds a row without an order.
    setOpen(false);
}

void BillboardValidationWindow::addAmount(const char *name, const QString &caption, const QString &rowColumn,
                                          const QString &orderColumn)
{
    auto *edit = named<platform::ui::AmountEdit>(nullptr, name);
    edit->setField(caption, 2);
    edit->setAlignment(Qt::AlignRight);
    edit->setReadOnly(true);
    // Inserts above the four rows added in the constructor, so amounts sit between the account and
    // the date rows. For example, with seven rows the new one goes in at index 3.
    form()->insertRow(form()->rowCount() - 4, caption, edit);
    m_amounts << ShownAmount{edit, rowColumn, orderColumn};
}

void BillboardValidationWindow::showEvent(QShowEvent *event)
{
    BillboardWindow::showEvent(event);
    // The print button is shown only to operator "kolbandir", and this is checked again on every
    // show.
    btcetak->setVisible(shellState().OperatorName == QLatin1String("kolbandir"));
    // Only an empty date is filled, so a date taken from an order survives showing the window
    // again.
    if (datesetor->text().isEmpty())
        datesetor->setDate(ServerNow().date());
}

void BillboardValidationWindow::setOpen(bool open)
{
    m_open = open;
    btsimpan->setEnabled(open);
    for (QWidget *w : std::initializer_list<QWidget *>{NOSSP, cxDBComboBox1})
        w->setEnabled(open);
}

void BillboardValidationWindow::proses()
{
    // Closed first, so a failed or refused Proses leaves nothing that can be saved.
    setOpen(false);
    const BillboardKey key = typedKey();
    Query row;
    if (!openRow(row, key)) {
        cxGroupBox2->hide();
        return;
    }
    // Remembered only once a row is found. Simpan uses this key even if the fields are changed
    // afterwards.
    m_key = key;
    cxGroupBox2->show();
    Query order;
    openOrder(order, key);
    showTaxpayer(row);
    const QDate today = ServerNow().date();
    dateentrysspd->setDate(today);
    // With an order present the amounts come from its columns and editing stays closed, so the
    // same order cannot be written twice.
    if (!order.isEmpty()) {
        Messages::information(validatedText());
        for (const ShownAmount &a : m_amounts)
            a.edit->setAmount(order.asMoney(a.orderColumn));
        NOSSP->setText(order.asString(QStringLiteral("NOSSP")));
        // An empty or unknown BPD gives index -1, a blank choice.
        cxDBComboBox1->setCurrentIndex(cxDBComboBox1->findText(order.asString(QStringLiteral("BPD")).trimmed()));
        const int y = int(order.asInteger(QStringLiteral("THSET"))), m = int(order.asInteger(QStringLiteral("BLSET"))),
                  d = int(order.asInteger(QStringLiteral("HRSET")));
        // The order stores the date as a two-digit year, month and day. For example, 24, 3, 15
        // gives 2024-03-15; if any part is 0, the date shown before is kept.
        if (y > 0 && m > 0 && d > 0)
            datesetor->setDate(QDate(2000 + y, m, d));
        return;
    }
    for (const ShownAmount &a : m_amounts)
        a.edit->setAmount(row.asMoney(a.rowColumn));
    NOSSP->setText(row.asString(QStringLiteral("NOSSP")));
    cxDBComboBox1->setCurrentIndex(-1);
    datesetor->setDate(today); // a new order is paid today, whatever order was shown before
    // The amounts are shown for reference, but editing stays closed when the row has nothing to
    // order.
    if (!hasAmount(row)) {
        Messages::warning(noAmountText());
        return;
    }
    setOpen(true);
    NOSSP->setFocus();
}

void BillboardValidationWindow::simpan()
{
    // The button is disabled when closed; this guard also covers direct calls.
    if (!m_open)
        return;
    OrderValidation v;
    v.key = m_key;
    v.slipNumber = NOSSP->text();
    // Only the exact text "Y" counts as validated.
    v.validated = cxDBComboBox1->currentText() == u"Y";
    if (const QString refusal = validate(v); !refusal.isEmpty()) {
        Messages::warning(refusal);
        return;
    }
    // Closed before printing, so a second click cannot write again. The sheet is printed from the
    // key currently typed.
    setOpen(false);
    cetak();
}

void BillboardValidationWindow::cetak() { printRows(rowTable(), sheetTemplate()); }

} // namespace bank
