/*
 * Prints the daily deposit note for one day and one account, tax or penalty. The date picker
 * drives loading: firstShown sets it to the server's date and loads once, and after that every
 * date change reloads both account queries while the window is visible. Choosing a row in either
 * lookup list writes that row's account text into the label beneath it. Each print button runs the
 * shared print routine. That routine needs a chosen row, builds the sum and header from the row's
 * account parts, fills the report and prints "cetakstsbank.fr3" unless the report's "setoran"
 * field is null.
 */
#include "books/UcetakSTSHarian.h"

#include "books/DailyBooks.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/LookupCombo.h"
#include "platform/ui/Messages.h"
#include "services/ReportHost.h"
#include "services/ShellHost.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using platform::db::Query;
using platform::ui::LookupCombo;
using platform::ui::named;
using platform::ui::namedButton;

namespace {

// Reads the five account columns of the query's current row, in the order PEND, PAD, PJK, AYT,
// JEN, and narrows each one to int.
books::AccountParts accountOf(const Query &list)
{
    auto part = [&list](const char *field) { return int(list.asInteger(QString::fromLatin1(field))); };
    return {part("PEND"), part("PAD"), part("PJK"), part("AYT"), part("JEN")};
}

} // namespace

TFormCetakSTSHarian::TFormCetakSTSHarian(QWidget *parent)
    : ReceiptsBookWindow(QStringLiteral("FormCetakSTSHarian"), platform::ui::WindowKind::Report, parent)
{
    setWindowTitle(QStringLiteral("Form Cetak STS Harian"));
    zrefrekening = named<Query>(this, "zrefrekening");
    refrekening2 = named<Query>(this, "refrekening2");

    auto *group = platform::ui::namedGroup(nullptr, "GroupBox1", QStringLiteral("Cetak STS Bank"));
    DateTimePicker2 = bookPicker("DateTimePicker2", QStringLiteral("dd/MM/yyyy"), true);
    DBLookupComboBox2 = named<LookupCombo>(nullptr, "DBLookupComboBox2");
    cxDBLabel1 = named<QLabel>(nullptr, "cxDBLabel1");
    cxButton2 = namedButton(nullptr, "cxButton2", QStringLiteral("&Cetak STS Pajak"));
    DBLookupComboBox1 = named<LookupCombo>(nullptr, "DBLookupComboBox1");
    cxDBLabel2 = named<QLabel>(nullptr, "cxDBLabel2");
    cxButton1 = namedButton(nullptr, "cxButton1", QStringLiteral("&Cetak STS Denda"));
    auto *form = new QFormLayout(group);
    form->addRow(QStringLiteral("Tanggal Setor"), DateTimePicker2);
    form->addRow(QStringLiteral("Rekening Pajak"), DBLookupComboBox2);
    form->addRow(QString(), cxDBLabel1);
    form->addRow(platform::ui::buttonRow({cxButton2}));
    form->addRow(QStringLiteral("Rekening Denda"), DBLookupComboBox1);
    form->addRow(QString(), cxDBLabel2);
    form->addRow(platform::ui::buttonRow({cxButton1}));
    auto *column = new QVBoxLayout(this);
    column->addWidget(group);
    column->addStretch();
    setMinimumWidth(460);

    DBLookupComboBox2->setQuery(zrefrekening, QStringLiteral("nmrek"));
    DBLookupComboBox1->setQuery(refrekening2, QStringLiteral("nmrek"));
    connect(DBLookupComboBox2, &LookupCombo::chosen, this,
            [this] { showAccount(DBLookupComboBox2, cxDBLabel1, true); });
    connect(DBLookupComboBox1, &LookupCombo::chosen, this,
            [this] { showAccount(DBLookupComboBox1, cxDBLabel2, false); });
    // Before the window is shown, date changes load nothing, because firstShown does the first
    // load itself.
    connect(DateTimePicker2, &QDateEdit::dateChanged, this, [this] {
        if (isVisible())
            loadAccounts();
    });
    connect(cxButton2, &QPushButton::clicked, this, &TFormCetakSTSHarian::printTaxNote);
    connect(cxButton1, &QPushButton::clicked, this, &TFormCetakSTSHarian::printPenaltyNote);
}

void TFormCetakSTSHarian::firstShown()
{
    // The blocker keeps setDate from emitting dateChanged, so the lists load once, through the
    // call below, and not a second time through the date slot.
    const QSignalBlocker quiet(DateTimePicker2);
    DateTimePicker2->setDate(ServerNow().date());
    loadAccounts();
}

void TFormCetakSTSHarian::loadAccounts()
{
    const QDate day = DateTimePicker2->date();
    // Both queries are reloaded for the same picked day, so the two lists always offer accounts of
    // that one date.
    reopen(*zrefrekening, books::TaxNoteAccounts(day));
    reopen(*refrekening2, books::PenaltyNoteAccounts(day));
    // The lists fill themselves again, with no account chosen.
    cxDBLabel1->clear();
    cxDBLabel2->clear();
}

void TFormCetakSTSHarian::showAccount(LookupCombo *list, QLabel *label, bool taxAccount)
{
    // With no chosen row the label is cleared. Otherwise the label shows the text built from the
    // chosen row's account parts, and taxAccount selects the tax or the penalty form of that text.
    label->setText(list->hasChoice() ? books::AccountText(accountOf(*list->query()), taxAccount) : QString());
}

void TFormCetakSTSHarian::printTaxNote() { print(DBLookupComboBox2, true); }

void TFormCetakSTSHarian::printPenaltyNote() { print(DBLookupComboBox1, false); }

void TFormCetakSTSHarian::print(LookupCombo *list, bool taxAccount)
{
    // Without a chosen row, this warns with the message of that list and puts focus on it, and
    // nothing is printed.
    if (!list->hasChoice()) {
        platform::ui::Messages::warning(taxAccount ? QStringLiteral("Rekening Pajak Belum Dipilih...!!!")
                                                   : QStringLiteral("Rekening Denda Belum Dipilih...!!!"));
        platform::ui::focusField(list);
        return;
    }
    const Query &chosen = *list->query();
    const books::AccountParts account = accountOf(chosen);
    const QDate day = DateTimePicker2->date();
    const QString name = chosen.asString(QStringLiteral("nmrek"));
    // taxAccount chooses between the tax sum and the penalty sum, and both are computed for the
    // same day and account parts.
    const auto sum = taxAccount ? books::TaxNoteSum(day, account) : books::PenaltyNoteSum(day, account);
    // The header also carries the account name from the "nmrek" column and the name of the
    // operator who is signed in.
    const auto header = books::DepositNoteHeader(day, account, taxAccount, name, shellState().OperatorName);
    if (!fillReport(sum, &header, false))
        return;
    // A null "setoran" in the main window's report result is treated as nothing found: NotFound is
    // shown and the template is not printed.
    if (ShellHost::instance()->ZQreport->isNull(QStringLiteral("setoran"))) {
        platform::ui::Messages::information(NotFound);
        return;
    }
    PrintTemplate(QStringLiteral("cetakstsbank.fr3"));
}
