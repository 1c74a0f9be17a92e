/*
 * Builds the shared window of one follow-up letter and carries it from search to save. The
 * constructor lays out the search group (year, month, optional day and location, taxpayer number),
 * the taxpayer group and an empty letterGroup whose form the concrete letter fills, with the save
 * and exit buttons kept below the scrolling page. enter() checks the table, runs FindPeriodRows,
 * fills the taxpayer and account, and enables saving only when loaded() agrees; simpan() calls
 * save() and disables saving after a success. showNumber keeps the stored and proposed numbers so
 * that numberAtSave can build the LetterNumber the save operations decide on. The other helpers
 * move amounts and dates between edits and column maps.
 */
#include "followup/LetterWindow.h"

#include "assessments/rules/DocumentNumbers.h"
#include "platform/db/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Messages.h"
#include "returns/ReturnControls.h"
#include "rules/Dates.h"
#include "services/ShellServices.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using platform::db::Query;
using platform::ui::AmountEdit;
using platform::ui::DateBox;
using platform::ui::Messages;
using platform::ui::named;
using platform::ui::namedButton;

namespace followup {

LetterWindow::LetterWindow(const LetterWindowSetup &setup, QWidget *parent)
    : WorkWindow(QString::fromLatin1(setup.name), platform::ui::WindowKind::Working, parent), m_setup(setup),
      m_binder(this)
{
    setWindowTitle(setup.caption);
    m_row = named<Query>(this, "ZQletter");
    m_taxpayer = named<Query>(this, "ZQview");
    m_account = named<Query>(this, "ZQrekening");
    page = returns::ScrollingPage(this);

    // "Validasi Penyetoran": the taxpayer and the period.
    auto *search = new QGroupBox(QStringLiteral("Validasi Penyetoran"));
    lblnamaform = named<QLabel>(nullptr, "lblnamaform");
    QFont big = lblnamaform->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 6);
    lblnamaform->setFont(big);
    // The hidden label's text is the table name that table() and every search read.
    tableLabel = named<QLabel>(this, setup.tableLabel);
    tableLabel->hide();
    datetahun = returns::PeriodPicker("datetahun", "yyyy");
    datebulan = returns::PeriodPicker("datebulan", "MMMM");
    enopok = named<QLineEdit>(nullptr, "enopok");
    digitsOnly(enopok, 10);
    enterButton = namedButton(nullptr, setup.enterButton, setup.enterCaption);
    keepEnter(enopok);
    searchForm = new QFormLayout(search);
    searchForm->addRow(lblnamaform);
    searchForm->addRow(QStringLiteral("Tahun"), datetahun);
    auto *Labelbulan = named<QLabel>(nullptr, "Labelbulan");
    Labelbulan->setText(QStringLiteral("Bulan"));
    searchForm->addRow(Labelbulan, datebulan);
    // The checkbox exists only with dayBox; enter() narrows by day only when the checkbox exists
    // and is checked, so with dayPicker alone the day is shown but never searched.
    if (setup.dayBox || setup.dayPicker) {
        datehari = returns::PeriodPicker("datehari", "dd");
        auto *dayRow = new QHBoxLayout;
        if (setup.dayBox) {
            cxhari = named<QCheckBox>(nullptr, "cxhari");
            dayRow->addWidget(cxhari);
        }
        dayRow->addWidget(datehari);
        dayRow->addStretch();
        auto *Labeltanggal = named<QLabel>(nullptr, "Labeltanggal");
        Labeltanggal->setText(QStringLiteral("Tanggal"));
        searchForm->addRow(Labeltanggal, dayRow);
    }
    if (setup.location) {
        cxke = named<QLineEdit>(nullptr, "cxke");
        digitsOnly(cxke, 3);
        searchForm->addRow(QStringLiteral("ke"), cxke);
    }
    searchForm->addRow(QStringLiteral("Nomor Pokok"), enopok);
    searchForm->addRow(platform::ui::buttonRow({enterButton}));
    page->addWidget(search);

    // The taxpayer and the account.
    auto *taxpayer = new QGroupBox(QStringLiteral(" Perorangan "));
    lblnama = named<QLabel>(nullptr, "lblnama");
    lblalamat = named<QLabel>(nullptr, "lblalamat");
    lblrekening = named<QLabel>(nullptr, "lblrekening");
    cxButtonEdit1 = platform::ui::namedEdit(nullptr, "cxButtonEdit1", true);
    auto *tf = new QFormLayout(taxpayer);
    tf->addRow(QStringLiteral("Nama"), lblnama);
    tf->addRow(QStringLiteral("Alamat"), lblalamat);
    tf->addRow(QStringLiteral("Rekening"), cxButtonEdit1);
    tf->addRow(QString(), lblrekening);
    page->addWidget(taxpayer);

    letterGroup = new QGroupBox;
    letterForm = new QFormLayout(letterGroup);
    page->addWidget(letterGroup);

    btsimpan = namedButton(nullptr, "btsimpan", QStringLiteral("&Simpan"));
    btkeluar = namedButton(nullptr, "btkeluar", QStringLiteral("&Keluar"));
    bottomBar = platform::ui::buttonRow({btsimpan, btkeluar});
    page->addStretch();
    // The buttons stay in view below the page, however long the letter.
    static_cast<QVBoxLayout *>(layout())->addLayout(bottomBar);
    // Saving stays off until enter() has loaded a row.
    btsimpan->setEnabled(false);

    connect(enterButton, &QPushButton::clicked, this, &LetterWindow::enter);
    connect(enopok, &QLineEdit::returnPressed, this, &LetterWindow::enter);
    connect(btsimpan, &QPushButton::clicked, this, &LetterWindow::simpan);
    connect(btkeluar, &QPushButton::clicked, this, &LetterWindow::closeWindow);

    // The pickers start at the server's date, not the workstation's clock.
    const QDate now = ServerNow().date();
    for (QDateEdit *picker : {datetahun, datebulan})
        picker->setDate(now);
    // datehari exists only when the setup asked for a day.
    if (datehari)
        datehari->setDate(now);
}

LetterWindow::~LetterWindow() = default;

QString LetterWindow::table() const { return tableLabel->text(); }

// Always gives the picker's month, 1 to 12, so every search through this method is narrowed by
// month.
std::optional<int> LetterWindow::searchMonth() const { return datebulan->date().month(); }

void LetterWindow::setOpen(bool open)
{
    // m_open guards simpan() in addition to the button's enabled state.
    m_open = open;
    btsimpan->setEnabled(open);
}

void LetterWindow::setAccount(const QString &name, const QString &code)
{
    lblrekening->setText(name);
    cxButtonEdit1->setText(code);
}

void LetterWindow::clearShown()
{
    lblnama->clear();
    lblalamat->clear();
    setAccount(QString(), QString());
}

void LetterWindow::showAccount()
{
    OpenRowAccount(*m_account, *m_row);
    setAccount(m_account->asString(QStringLiteral("NMREK")), m_account->asString(QStringLiteral("rekening")));
}

void LetterWindow::enter()
{
    // Resetting first means a refused or empty search leaves no key and nothing to save.
    setOpen(false);
    m_key = LetterKey();
    if (!m_setup.tables.contains(table())) {
        Messages::warning(QStringLiteral("Tabel SPT tidak dikenal: \"%1\"...!!!").arg(table()));
        return;
    }
    bool ok = false;
    // Empty or non-digit text fails and is refused; "00123" gives 123.
    const qint64 nopok = enopok->text().trimmed().toLongLong(&ok);
    if (!ok) {
        Messages::warning(QStringLiteral("Nomor Pokok Masih Kosong...!!!"));
        enopok->setFocus();
        return;
    }
    // m_today is refreshed at each search; monthOfThisYear takes its year from here.
    m_today = ServerNow().date();
    PeriodSearch search;
    search.table = table();
    search.nopok = nopok;
    search.thp = PartsOfDate(datetahun->date()).year;
    search.blp = searchMonth();
    search.monthlyOnly = m_setup.monthlyOnly;
    search.assessedOnly = m_setup.assessedOnly;
    if (cxhari && cxhari->isChecked())
        search.hrp = datehari->date().day();
    if (cxke && !cxke->text().trimmed().isEmpty())
        search.location = cxke->text().trimmed().toInt();
    FindPeriodRows(*m_row, search);
    clearShown();
    if (m_row->isEmpty()) {
        // The binder is loaded from the empty dataset as well, before the not-found message.
        m_binder.load(*m_row);
        if (m_setup.notFoundInStatus)
            ShowStatus(m_setup.notFound);
        else
            Messages::show(m_setup.notFound);
        return;
    }
    m_key = KeyOfRow(table(), *m_row);
    m_taxpayer->setSql(QStringLiteral("SELECT * FROM \"wpr\" WHERE NOPOK = :nopok"));
    m_taxpayer->bind(QStringLiteral("nopok"), nopok);
    m_taxpayer->open();
    // Without a register row the name, address and account stay cleared, and the letter may still
    // load.
    if (!m_taxpayer->isEmpty()) {
        lblnama->setText(m_taxpayer->asString(QStringLiteral("BNAMA")));
        lblalamat->setText(m_taxpayer->asString(QStringLiteral("BAL")));
        showAccount();
    }
    setOpen(loaded());
}

void LetterWindow::simpan()
{
    // A save refused or failed leaves saving enabled, so the clerk can correct the letter and try
    // again.
    if (!m_open)
        return;
    if (save())
        setOpen(false);
}

void LetterWindow::showNumber(QLineEdit *edit, const QVariant &stored, const assessments::DocumentNumbering &numbering)
{
    // Example: with no stored number, the next free number, say 42, is shown as a proposal; if the
    // edit still holds 42 at the save, the letter counts as automatic and the save draws its
    // number again inside the transaction, so the stored number may differ from 42.
    m_storedNumber = assessments::DocumentNumberOf(stored);
    m_proposedNumber.reset();
    if (m_storedNumber) {
        edit->setText(QString::number(*m_storedNumber));
        return;
    }
    m_proposedNumber = assessments::TakeDocumentNumber(numbering);
    edit->setText(QString::number(*m_proposedNumber));
}

LetterNumber LetterWindow::numberAtSave(QLineEdit *edit, const assessments::DocumentNumbering &numbering,
                                        const QString &column, const QString &noun) const
{
    LetterNumber n;
    n.numbering = numbering;
    n.column = column;
    n.noun = noun;
    n.stored = m_storedNumber;
    n.proposed = m_proposedNumber;
    n.typed = assessments::DocumentNumberOf(edit->text());
    return n;
}

AmountEdit *LetterWindow::amountEdit(const char *name, const QString &caption, bool display)
{
    return returns::AmountField(name, caption, display);
}

DateBox *LetterWindow::dateBox(const char *name) { return named<DateBox>(nullptr, name); }

QDateEdit *LetterWindow::monthPicker(const char *name) { return returns::PeriodPicker(name, "MMMM"); }

void LetterWindow::showAmount(AmountEdit *edit, const QVariant &stored)
{
    // A null column shows as an empty edit, not 0; a value Money::fromVariant cannot read shows as
    // a default Money.
    if (stored.isNull())
        edit->clear();
    else
        edit->setAmount(Money::fromVariant(stored).value_or(Money()));
}

std::optional<Money> LetterWindow::amountTyped(const AmountEdit *edit)
{
    // Two decimals are allowed; Malformed text gives no value, and any kind other than Malformed
    // and Amount gives a default Money.
    const TypedAmount typed = Money::parseTyped(edit->text(), 2);
    if (typed.kind == TypedAmount::Kind::Malformed)
        return std::nullopt;
    return typed.kind == TypedAmount::Kind::Amount ? typed.amount : Money();
}

bool LetterWindow::readAmounts(std::initializer_list<std::pair<AmountEdit *, std::optional<Money> *>> edits)
{
    // Stops at the first edit whose read fails; amounts read before it are already written.
    for (const auto &[edit, amount] : edits)
        if (!edit->read(*amount))
            return false;
    return true;
}

void LetterWindow::showDate(DateBox *box, const QVariant &th, const QVariant &bl, const QVariant &hr,
                            const QDate &fallback)
{
    // A stored date whose parts do not form a valid date, such as null parts, shows the fallback.
    const QDate stored = DateFromParts(th, bl, hr);
    box->setDate(stored.isValid() ? stored : fallback);
}

bool LetterWindow::readDate(DateBox *box, const QString &caption, QDate *date)
{
    // An empty box can pass here with an invalid date; readDueDate adds the check that the date is
    // filled.
    if (box->readDate(date))
        return true;
    Messages::warning(QStringLiteral("%1 tidak valid...!!!").arg(caption));
    platform::ui::focusField(box);
    return false;
}

bool LetterWindow::readSignedAmount(AmountEdit *edit, std::optional<Money> &amount)
{
    const QString typed = edit->text();
    const bool negative = typed.trimmed().startsWith(QLatin1Char('-'));
    if (!negative)
        return edit->read(amount);
    // The edit reads the text without its sign: "-1.500" is read as "1.500", negated, and the
    // typed text is put back whether or not the read succeeded.
    edit->setText(typed.trimmed().mid(1));
    const bool ok = edit->read(amount);
    edit->setText(typed);
    if (ok && amount)
        amount = -*amount;
    return ok;
}

bool LetterWindow::readDueDate(DateBox *box, QDate *date)
{
    if (!readDate(box, QStringLiteral("Tanggal Batas Pembayaran"), date))
        return false;
    if (date->isValid())
        return true;
    Messages::show(QStringLiteral("Tanggal batas harus Diisi...!"));
    platform::ui::focusField(box);
    return false;
}

QVariant LetterWindow::storedAmount(const std::optional<Money> &amount)
{
    // An empty amount is stored as null.
    return amount ? amount->toVariant() : QVariant();
}

void LetterWindow::putDate(QVariantMap &values, const QString &th, const QString &bl, const QString &hr,
                           const QDate &date)
{
    // An invalid date, as from an empty box, writes null into all three columns, so clearing the
    // box clears the stored date.
    if (!date.isValid()) {
        values.insert(th, QVariant());
        values.insert(bl, QVariant());
        values.insert(hr, QVariant());
        return;
    }
    const DateParts p = PartsOfDate(date);
    values.insert(th, p.year);
    values.insert(bl, p.month);
    values.insert(hr, p.day);
}

QDate LetterWindow::monthOfThisYear(const QVariant &storedMonth, int fallback) const
{
    const int m = storedMonth.toInt();
    // Example: stored 4 gives 1 April of m_today's year; null, 0 or 13 gives the fallback month,
    // which is not range-checked itself.
    return QDate(m_today.year(), m >= 1 && m <= 12 ? m : fallback, 1);
}

} // namespace followup
