/*
 * Builds the teller window that finds a counter's payment order by period, type letter, location,
 * taxpayer number and typed account, and serves as the base of the windows derived from it. The
 * protected constructor lays out the search group and keeps its form in m_searchForm so derived
 * windows can hide or add rows. Each derived window passes its own account mask, whose fixed
 * prefix must end at AccountPrefixLength. readSearch turns the inputs into a bank::OrderSearch for
 * TellerWindow and calls the virtual lookUpAccount for the account parts.
 */
#include "bank/UEntrySetoranBankBPDManual.h"

#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Messages.h"
#include "services/HeaderRow.h"
#include "services/ReportHost.h"
#include "services/ShellHost.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using platform::db::BoundStatement;
using platform::db::Query;
using platform::ui::AmountEdit;
using platform::ui::buttonRow;
using platform::ui::DateBox;
using platform::ui::Messages;
using platform::ui::named;
using platform::ui::namedButton;
using platform::ui::namedGroup;

namespace {

const QString UnknownLetter =
    QStringLiteral("Jenis Setoran tidak dikenal: kosongkan, atau isi T (STPD), K (SKPDKB) atau A (SKPD-A)...!!!");
// The account as the teller types it: the office's fixed prefix, then AYT and JEN.
const QString AccountMask = QStringLiteral("1-2\\0- 1-2\\0-26-\\0-\\0-4-1-1-99-999;_");
// "1-20- 1-20-26-0-0-4-1-1-": the part the teller does not type (in every mask of the family).
constexpr int AccountPrefixLength = 24;

} // namespace

// The public window delegates to the protected constructor with this window's Name, caption and
// AccountMask.
TFormEntrySetoranBankBPDmanual::TFormEntrySetoranBankBPDmanual(QWidget *)
    : TFormEntrySetoranBankBPDmanual(QStringLiteral("FormEntrySetoranBankBPDmanual"),
                                     QStringLiteral("Form Setoran BPD"), AccountMask)
{}

TFormEntrySetoranBankBPDmanual::TFormEntrySetoranBankBPDmanual(const QString &name, const QString &caption,
                                                               const QString &accountMask)
    : TellerWindow(name, caption)
{
    auto *search = namedGroup(nullptr, "cxGroupBox1", QStringLiteral("Referensi Setoran"));
    datetahun = named<QLineEdit>(nullptr, "datetahun");
    datebulan = named<QLineEdit>(nullptr, "datebulan");
    datehari = named<QLineEdit>(nullptr, "datehari");
    for (QLineEdit *e : {datetahun, datebulan, datehari}) {
        digitsOnly(e, 2);
        e->setMaximumWidth(50);
    }
    edtnmsu = named<QLineEdit>(nullptr, "edtnmsu");
    edtnmsu->setMaxLength(1);
    edtnmsu->setMaximumWidth(50);
    edtlokasi = named<QLineEdit>(nullptr, "edtlokasi");
    digitsOnly(edtlokasi);
    edtlokasi->setMaximumWidth(80);
    enosspd = named<QLineEdit>(nullptr, "enosspd");
    digitsOnly(enosspd, 10); // a taxpayer number
    cxMaskEdit2 = named<QLineEdit>(nullptr, "cxMaskEdit2");
    cxMaskEdit2->setInputMask(accountMask);
    // The form is kept in m_searchForm so derived windows can insert or hide rows after this
    // constructor has run.
    auto *fs = m_searchForm = new QFormLayout(search);
    fs->addRow(QStringLiteral("Masa Pajak"), datetahun);
    fs->addRow(QStringLiteral("Bulan"), datebulan);
    fs->addRow(QStringLiteral("Tanggal"), datehari);
    fs->addRow(QStringLiteral("Jenis Setoran"), edtnmsu);
    fs->addRow(QStringLiteral("Ke"), edtlokasi);
    fs->addRow(QStringLiteral("NOPOK"), enosspd);
    auto *account = new QHBoxLayout;
    account->addWidget(cxMaskEdit2);
    account->addWidget(cxButton1);
    fs->addRow(QStringLiteral("Rekening"), account);
    arrange(search);

    // A full part of the period, or the letter, moves on to the next input.
    const std::pair<QLineEdit *, QLineEdit *> moves[] = {
        {datetahun, datebulan}, {datebulan, datehari}, {datehari, edtnmsu}, {edtnmsu, edtlokasi}};
    for (const auto &[from, to] : moves)
        connect(from, &QLineEdit::textEdited, this, [from, to] {
            // Focus moves only when the text length equals the edit's maxLength, so with the
            // letter's maxLength of 1 a single letter moves on to the location; textEdited fires
            // on the teller's edits, not on setText.
            if (from->text().size() == from->maxLength())
                to->setFocus();
        });
    // Typing in the account starts at AYT, after the office's fixed prefix.
    cxMaskEdit2->installEventFilter(this);
}

bool TFormEntrySetoranBankBPDmanual::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the account edit are inspected. A digit typed while the cursor is still
    // inside the prefix, for example at position 3, jumps to position 24 so that it lands in AYT.
    // Navigation keys carry no digit text and leave the cursor alone.
    if (watched == cxMaskEdit2 && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        if (!typed.isEmpty() && typed.at(0).isDigit() && cxMaskEdit2->cursorPosition() < AccountPrefixLength)
            cxMaskEdit2->setCursorPosition(AccountPrefixLength);
    }
    // The event is always passed on, so the digit is still typed at the new position.
    return TellerWindow::eventFilter(watched, event);
}

void TFormEntrySetoranBankBPDmanual::keyPressEvent(QKeyEvent *event)
{
    // Enter in the account searches.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter in the account is accepted here so that the base handler does not act on it too.
    if (enter && focusWidget() == cxMaskEdit2) {
        event->accept();
        cari();
        return;
    }
    TellerWindow::keyPressEvent(event);
}

bool TFormEntrySetoranBankBPDmanual::lookUpAccount(bank::OrderSearch &s)
{
    // The name label is cleared first, so a failed read leaves no stale account name.
    lblrekening->clear();
    // The parts are read from the end of the text: PEND, PAD and PJK one
    // character each, then two of AYT and three of JEN.
    const QString t = cxMaskEdit2->text();
    const qsizetype l = t.size();
    // A text shorter than 12 characters has no full tail to read. Example: a text ending in
    // "4-1-1-23-045" gives pend 4, pad 1, pjk 1, ayt 23 and jen 45, with the dashes at the skipped
    // positions.
    if (l < 12)
        return false;
    bool ok[5] = {};
    s.pend = t.mid(l - 12, 1).trimmed().toInt(&ok[0]);
    s.pad = t.mid(l - 10, 1).trimmed().toInt(&ok[1]);
    s.pjk = t.mid(l - 8, 1).trimmed().toInt(&ok[2]);
    s.ayt = t.mid(l - 6, 2).toInt(&ok[3]);
    s.jen = t.mid(l - 3, 3).toInt(&ok[4]);
    // Any part that is not a number, such as a blank single character, refuses the whole account.
    for (bool b : ok)
        if (!b)
            return false;
    showAccountName(s.pend, s.pad, s.pjk, s.ayt, s.jen);
    return true;
}

std::optional<bank::OrderSearch> TFormEntrySetoranBankBPDmanual::readSearch()
{
    const std::optional<bank::TypeLetter> letter = bank::ReadTypeLetter(edtnmsu->text());
    if (!letter) {
        // An unknown letter finds nothing: no type, no order, nothing to save.
        lblnmsu->clear();
        Messages::information(UnknownLetter);
        return std::nullopt;
    }
    lblnmsu->setText(bank::DocumentTypeText(letter->type));
    bank::OrderSearch s;
    // The account is read before the taxpayer check so its name label is refreshed even when the
    // search is then refused.
    const bool accountTyped = lookUpAccount(s);
    const std::optional<qint64> nopok = typedTaxpayer(enosspd);
    if (!nopok)
        return std::nullopt;
    if (!accountTyped) {
        Messages::information(bank::refusal::NoOrder);
        return std::nullopt;
    }
    s.nopok = *nopok;
    s.year = typedNumber(datetahun);
    // A blank or non-positive month counts as 0, and the day is read only when a month is set:
    // month 0 with day 15 gives day 0.
    const int month = typedNumber(datebulan).value_or(0);
    s.month = month > 0 ? month : 0;
    s.day = s.month > 0 ? qMax(typedNumber(datehari).value_or(0), 0) : 0;
    s.location = typedNumber(edtlokasi);
    s.document = *letter;
    s.paidOn = ServerNow().date();
    return s;
}

bank::BookingFormat TFormEntrySetoranBankBPDmanual::bookingFormat() const
{
    bank::BookingFormat f;
    // Only the operator's name is set; every other field keeps BookingFormat's default.
    f.operatorName = shellState().OperatorName;
    return f;
}

QVariant TFormEntrySetoranBankBPDmanual::receiptBasis(const bank::FoundOrder &order) const
{
    return bank::DocumentTypeText(order.type);
}
