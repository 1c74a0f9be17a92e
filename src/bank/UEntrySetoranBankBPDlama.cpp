/*
 * Derives the teller window for orders of any day from the window of today's orders and reshapes
 * its search form. The constructor hides the type-letter row, puts a document list in its place
 * and rewires the day's focus move. readSearch stores the chosen item in m_chosen, and
 * bookingFormat and receiptBasis then read it, so the booking and the receipt follow the last
 * search.
 */
#include "bank/UEntrySetoranBankBPDlama.h"

#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Messages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using platform::ui::Messages;
using platform::ui::named;

namespace {

const QStringList DocumentItems = {QStringLiteral("SPTPD"), QStringLiteral("SKPD"), QStringLiteral("STPD"),
                                   QStringLiteral("SKPDKB"), QStringLiteral("SKPD-A ")};

} // namespace

TFormEntrySetoranBankBPDlama::TFormEntrySetoranBankBPDlama(QWidget *)
    : TFormEntrySetoranBankBPDmanual(QStringLiteral("FormEntrySetoranBankBPDlama"),
                                     QStringLiteral("Form Entry Setoran BPD"),
                                     QStringLiteral("1-2\\0- 1-2\\0-26-\\0-\\0-4-1-1-99-999;_"))
{
    lblnamaform = named<QLabel>(nullptr, "lblnamaform");
    m_searchForm->insertRow(0, lblnamaform);
    cxComboBox1 = platform::ui::namedList(nullptr, "cxComboBox1", DocumentItems);
    cxComboBox1->setCurrentIndex(0);
    // The list takes the letter's place.
    const int letterRow = m_searchForm->indexOf(edtnmsu);
    int row = 0;
    QFormLayout::ItemRole role;
    m_searchForm->getItemPosition(letterRow, &row, &role);
    m_searchForm->setRowVisible(row, false);
    m_searchForm->insertRow(row, QStringLiteral("Jenis Setoran"), cxComboBox1);
    if (auto *caption = qobject_cast<QLabel *>(m_searchForm->labelForField(datetahun)))
        caption->setText(QStringLiteral("Tahun Pajak"));
    // Two digits of the day move on to the location.
    disconnect(datehari, &QLineEdit::textEdited, this, nullptr);
    // The base connections from datehari to this are removed first, otherwise a full day would
    // also move focus to the hidden letter.
    connect(datehari, &QLineEdit::textEdited, this, [this] {
        if (datehari->text().size() == datehari->maxLength())
            edtlokasi->setFocus();
    });
    dateentrysspd->setReadOnly(false);
}

void TFormEntrySetoranBankBPDlama::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && focusWidget() == edtlokasi) {
        event->accept();
        enosspd->setFocus();
        return;
    }
    if (enter && focusWidget() == enosspd) {
        event->accept();
        cxMaskEdit2->setFocus();
        return;
    }
    TFormEntrySetoranBankBPDmanual::keyPressEvent(event);
}

std::optional<bank::OrderSearch> TFormEntrySetoranBankBPDlama::readSearch()
{
    const std::optional<bank::DocumentType> type = bank::DocumentTypeOfText(cxComboBox1->currentText());
    bank::OrderSearch s;
    const bool accountTyped = lookUpAccount(s);
    const std::optional<qint64> nopok = typedTaxpayer(enosspd);
    if (!nopok)
        return std::nullopt;
    // A list item that names no document and an unreadable account both give the same NoReference
    // refusal.
    if (!type || !accountTyped) {
        Messages::information(bank::refusal::NoReference);
        return std::nullopt;
    }
    s.nopok = *nopok;
    s.year = typedNumber(datetahun);
    s.wholePeriod = false;
    // Unlike in the base, month and day are read independently: a blank month with day 5 still
    // searches day 5.
    s.month = qMax(typedNumber(datebulan).value_or(0), 0);
    s.day = qMax(typedNumber(datehari).value_or(0), 0);
    s.location = typedNumber(edtlokasi);
    s.document = {*type, false};
    // The item is kept as shown, with the trailing blank of "SKPD-A ", because the principal label
    // and the receipt use it.
    m_chosen = cxComboBox1->currentText();
    return s;
}

bank::BookingFormat TFormEntrySetoranBankBPDlama::bookingFormat() const
{
    bank::BookingFormat f;
    f.stampRows = false;
    f.reading = bank::AmountReading::AnyDay;
    f.entryDateOfOrder = true;
    f.principalLabel = m_chosen;
    return f;
}

QVariant TFormEntrySetoranBankBPDlama::receiptBasis(const bank::FoundOrder &) const { return m_chosen; }
