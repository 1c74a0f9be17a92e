/*
 * Runs the search and the save for the windows that book other receipts and treasurer's deposits.
 * cari checks the typed account according to the window's kind and loads the earlier rows of that
 * kind into ZQSETBPD. When there are earlier rows, the clerk chooses whether the new row replaces
 * them. The accepted search and the number of rows to replace are kept in m_search and
 * m_replacing. simpan passes both, with the typed entry, to BookReceipt.
 */
#include "payments/ReceiptBookingWindow.h"

#include "platform/db/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Messages.h"

#include <QLabel>
#include <QVBoxLayout>

using platform::db::Query;
using platform::ui::DataGrid;
using platform::ui::GridColumn;
using platform::ui::Messages;
using platform::ui::named;

namespace payments {

namespace {
const QString ReplaceQuestion = QStringLiteral("HAPUS DATA SEBELUMNYA ?");
} // namespace

ReceiptBookingWindow::ReceiptBookingWindow(const QString &name, ReceiptKind kind, const OtherPaymentSetup &setup,
                                           QWidget *parent)
    : OtherPaymentWindow(name, setup, parent), m_kind(kind)
{
    // The grid lists the ZQSETBPD rows with the amount column formatted as money. It is placed in
    // the groups layout right below the payment group and stays hidden until a search finds
    // earlier rows.
    ZQSETBPD = named<Query>(this, "ZQSETBPD");
    gridsetoran = named<DataGrid>(nullptr, "gridsetoran");
    gridsetoran->setQuery(ZQSETBPD,
                          {{QStringLiteral("KEP"), QStringLiteral("Setoran Ke")},
                           {QStringLiteral("AYT"), QStringLiteral("Ayat")},
                           {QStringLiteral("JEN"), QStringLiteral("Jenis")},
                           {QStringLiteral("NOSSP"), QStringLiteral("Bukti Setor")},
                           {QStringLiteral("RPSET"), QStringLiteral("Jumlah Setor"), GridColumn::Format::Money},
                           {QStringLiteral("KET"), QStringLiteral("Keterangan")}});
    gridsetoran->setMaximumHeight(140);
    gridsetoran->hide();
    groups->insertWidget(groups->indexOf(cxGroupBox2) + 1, gridsetoran);
}

void ReceiptBookingWindow::cari()
{
    // Everything left from the previous search is reset first, so a refused search leaves no entry
    // open and nothing to replace.
    setEntryOpen(false);
    clearEntry();
    lblrekening->clear();
    gridsetoran->hide();
    m_search.reset();
    m_replacing = 0;
    std::optional<Search> search = readSearch();
    if (!search)
        return;
    // A treasurer's deposit is always searched with depositor 0, whatever the clerk typed.
    if (m_kind == ReceiptKind::TreasurerDeposit)
        search->depositor = 0;
    AccountRow account;
    // The account check depends on the kind. A non-empty text is the refusal, and it ends the
    // search before any query is opened.
    const QString refused = m_kind == ReceiptKind::TreasurerDeposit ? AccountOfDeposit(search->account, &account)
                                                                    : AccountOfTyped(search->account, &account);
    if (!refused.isEmpty()) {
        Messages::information(refused);
        return;
    }
    EarlierReceipts(m_kind, search->depositor, search->date, search->location).applyTo(*ZQSETBPD);
    ZQSETBPD->open();
    if (!ZQSETBPD->isEmpty()) {
        gridsetoran->show();
        Messages::information(refusal::AlreadyEntered);
        // Answering no shows the earlier rows in the entry with their RPSET amount and returns
        // with m_search empty, so a later simpan does nothing.
        if (!Messages::ask(ReplaceQuestion)) {
            // Kept: shown as they are.
            showEntry(*ZQSETBPD, QStringLiteral("RPSET"));
            return;
        }
        // Answering yes records how many earlier rows the save will replace; for example, two
        // listed rows give m_replacing 2.
        m_replacing = ZQSETBPD->recordCount();
    }
    m_search = search;
    lblrekening->setText(account.name);
    setEntryOpen(true);
    cxDBTextEdit2->setFocus();
}

void ReceiptBookingWindow::simpan()
{
    // Both an open entry and a kept search are required. Every outcome except a missing amount
    // resets m_search, so a second press does nothing until the next search.
    if (!entryOpen() || !m_search)
        return;
    const std::optional<Entry> entry = readEntry();
    if (!entry)
        return;
    BookedReceipt b;
    b.kind = m_kind;
    b.date = m_search->date;
    b.depositor = m_search->depositor;
    b.depositNumber = m_search->location;
    b.account = m_search->account;
    b.amount = entry->amount;
    b.receiptNumber = entry->slipNumber;
    b.note = entry->note;
    b.replacing = m_replacing;
    const QString refused = BookReceipt(b);
    // Only a missing paid amount keeps the entry open for the clerk to mend. Any other outcome,
    // whether stored or refused, closes the entry and drops the search, and a refusal is then
    // shown as a warning.
    if (refused == refusal::NoPaidAmount) {
        refuseEntry(refused);
        return;
    }
    setEntryOpen(false);
    m_search.reset();
    gridsetoran->hide();
    if (!refused.isEmpty())
        Messages::warning(refused);
}

} // namespace payments
