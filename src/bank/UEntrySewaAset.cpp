/*
 * Runs the asset-rent entry for a billboard key in three kinds: yearly, daily with a day count,
 * and relief with the indices fixed. proses finds the one billboard row and its rent row, then
 * either starts a new rent or loads the stored one for change. compute turns m_basis, the index
 * lists and the relief into m_amounts, and save writes the bound fields plus those amounts through
 * bank::SaveRent. compute and save rely on m_key, m_isNew, m_rentDate, m_storedDays and m_basis,
 * so proses must run first.
 */
#include "bank/UEntrySewaAset.h"

#include "bank/AssetRents.h"
#include "bank/BillboardOrders.h"
#include "platform/db/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Messages.h"
#include "platform/ui/QuantityEdit.h"
#include "rules/Dates.h"
#include "rules/Text.h"
#include "services/ShellServices.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

using bank::BillboardKey;
using bank::RowFound;
using platform::db::Query;
using platform::ui::AmountEdit;
using platform::ui::Messages;
using platform::ui::named;

namespace {

AmountEdit *amount(const char *name, const QString &caption)
{
    // Amount fields are display-only; their values come from the basis or from compute.
    auto *edit = named<AmountEdit>(nullptr, name);
    edit->setField(caption, 2);
    edit->setAlignment(Qt::AlignRight);
    edit->setReadOnly(true);
    return edit;
}

Quantity quantityOf(const Query &row, const char *column)
{
    // A missing or unreadable column gives a default Quantity instead of failing.
    return Quantity::fromVariant(row.value(QString::fromLatin1(column))).value_or(Quantity());
}

// An index list shows its stored value; a value it does not offer shows none.
void showIndex(QComboBox *list, const QVariant &stored)
{
    const std::optional<Quantity> q = Quantity::fromVariant(stored);
    // The stored value is looked up by its one-decimal display text; if no item matches, index -1
    // leaves the list blank.
    list->setCurrentIndex(q ? list->findText(q->toDisplay(1)) : -1);
}

// The index chosen; none counts as 0.
Quantity chosenIndex(const QComboBox *list) { return Quantity::parseTyped(list->currentText(), 1).quantity; }

} // namespace

TFormEntrySewaAset::TFormEntrySewaAset()
    : TFormEntrySewaAset(QStringLiteral("FormEntrySewaAset"), QStringLiteral("Form Entry Sewa Aset"), Kind::Yearly)
{}

TFormEntrySewaAset::TFormEntrySewaAset(const QString &name, const QString &caption, Kind kind)
    : BillboardEntryWindow(name, caption, QStringLiteral("Setoran Pajak Lain-lain"), QStringLiteral("&Cetak Ketetapan"),
                           QStringLiteral("Hitung")),
      m_kind(kind)
{
    dateentrystp = named<platform::ui::DateBox>(nullptr, "dateentrystp");
    dateentrystp->setCaption(QStringLiteral("Tanggal Sewa Aset"));
    dateentrystp->setReadOnly(true); // the rent date is the day the row was made
    hrgsatuan = amount("hrgsatuan", QStringLiteral("Harga Dasar"));
    cxDBTextEdit2 = platform::ui::namedEdit(nullptr, "cxDBTextEdit2", true);
    cxDBTextEdit1 = platform::ui::namedEdit(nullptr, "cxDBTextEdit1", true);
    jmlpasang = platform::ui::namedEdit(nullptr, "jmlpasang", true);
    cxDBTextEdit3 = named<QLineEdit>(nullptr, "cxDBTextEdit3");
    digitsOnly(cxDBTextEdit3, 4);
    cxDBComboBox1 = platform::ui::namedList(nullptr, "cxDBComboBox1", bank::FirstRentIndexChoices());
    cxDBComboBox2 = platform::ui::namedList(nullptr, "cxDBComboBox2", bank::SecondRentIndexChoices());
    cxDBTextKeringanan = named<platform::ui::QuantityEdit>(nullptr, "cxDBTextKeringanan");
    cxDBCurrencyEdit2 = amount("cxDBCurrencyEdit2", QStringLiteral("Biaya Sewa Aset"));
    m_binder.quantity(cxDBTextKeringanan, "PCRINGANASET", "Keringanan", 4);
    // Only the daily kind binds the day count to JUMHRASET. The relief kind disables the index
    // lists, and save also skips the indices for relief.
    if (kind == Kind::Daily)
        m_binder.number(cxDBTextEdit3, "JUMHRASET", "Hari");
    if (kind == Kind::Relief) {
        cxDBComboBox1->setEnabled(false);
        cxDBComboBox2->setEnabled(false);
    }

    QFormLayout *f = form();
    f->addRow(QStringLiteral("Tanggal Sewa Aset"), dateentrystp);
    auto *formula = new QHBoxLayout;
    auto times = [] { return new QLabel(QStringLiteral("x")); };
    for (QWidget *w : std::initializer_list<QWidget *>{hrgsatuan, times(), cxDBTextEdit2, times(), cxDBTextEdit1,
                                                       times(), jmlpasang})
        formula->addWidget(w);
    if (kind == Kind::Daily) {
        formula->addWidget(times());
        formula->addWidget(new QLabel(QStringLiteral("Hari")));
        formula->addWidget(cxDBTextEdit3);
    } else {
        // Outside the daily kind the day edit is hidden but still exists; compute reads it only
        // for daily.
        cxDBTextEdit3->hide();
    }
    f->addRow(kind == Kind::Daily
                  ? QStringLiteral("Harga Dasar x Panjang x Lebar  x Jumlah pasang  x (Jumlah Hari/Tahun)   =")
                  : QStringLiteral("Harga Dasar x Panjang x Lebar  x Jumlah pasang    ="),
              formula);
    auto *indices = new QHBoxLayout;
    indices->addWidget(cxDBComboBox1);
    indices->addWidget(times());
    indices->addWidget(cxDBComboBox2);
    indices->addStretch();
    f->addRow(QStringLiteral("Indeks"), indices);
    auto *relief = new QHBoxLayout;
    relief->addWidget(cxDBTextKeringanan);
    relief->addWidget(new QLabel(QStringLiteral("%")));
    relief->addStretch();
    f->addRow(QStringLiteral("Keringanan"), relief);
    f->addRow(QStringLiteral("Biaya Sewa Aset"), cxDBCurrencyEdit2);
    f->addRow(QString(), cxButton1);
}

void TFormEntrySewaAset::showBasis()
{
    hrgsatuan->setAmount(m_basis.basePrice);
    cxDBTextEdit2->setText(m_basis.length.toDisplay(4));
    cxDBTextEdit1->setText(m_basis.width.toDisplay(4));
    jmlpasang->setText(m_basis.count.toDisplay(0));
}

void TFormEntrySewaAset::proses()
{
    setEditing(false);
    cxGroupBox2->hide();
    const BillboardKey key = typedKey();
    Query billboard;
    // Exactly one billboard row must match the key; no row and several rows each stop with their
    // own warning.
    switch (OpenBillboardRow(billboard, key)) {
    case RowFound::None:
        Messages::warning(bank::refusal::NoBillboard);
        return;
    case RowFound::Several:
        Messages::warning(bank::refusal::SeveralBillboards);
        return;
    case RowFound::One:
        break;
    }
    Query rent;
    bank::OpenRentRow(rent, key);
    showTaxpayer(billboard);
    // The rent date is the server's today for new and stored rows alike. A stored row only
    // displays its own date, and save uses this value.
    m_rentDate = ServerNow().date();
    dateentrystp->setDate(m_rentDate);
    m_key = key;
    m_amounts = {};

    if (rent.isEmpty()) {
        // A relief needs an existing rent, so a missing rent row stops it.
        if (m_kind == Kind::Relief) {
            Messages::warning(bank::refusal::NoRentRow);
            return;
        }
        m_isNew = true;
        m_storedDays = 0;
        // A new rent's base price is fixed by kind, its count, length and width come from the
        // billboard, and its indices start empty.
        m_basis = {Money::rupiah(m_kind == Kind::Daily ? 500000 : 100000),
                   quantityOf(billboard, "JUMREK"),
                   Quantity(),
                   Quantity(),
                   quantityOf(billboard, "PANJANG"),
                   quantityOf(billboard, "LEBAR")};
        m_binder.load(rent); // empty
        cxDBComboBox1->setCurrentIndex(-1);
        cxDBComboBox2->setCurrentIndex(-1);
        cxDBCurrencyEdit2->setAmount(Money());
        showBasis();
        cxGroupBox2->show();
        setEditing(true);
        dateentrystp->setFocus();
        return;
    }

    if (m_kind != Kind::Relief)
        Messages::information(bank::refusal::RentEntered);
    const bool change = Messages::ask(QStringLiteral("APAKAH DATA AKAN DIUBAH?"));
    const DateParts stored{int(rent.asInteger(QStringLiteral("THASET"))), int(rent.asInteger(QStringLiteral("BLASET"))),
                           int(rent.asInteger(QStringLiteral("HRASET")))};
    // The stored date is shown only when all three parts are positive, with the year added to
    // 2000: 19, 3 and 7 show 7 March 2019.
    if (stored.year > 0 && stored.month > 0 && stored.day > 0)
        dateentrystp->setDate(QDate(2000 + stored.year, stored.month, stored.day));
    // When the teller declines, the stored date stays displayed but no editing opens.
    if (!change)
        return;
    m_isNew = false;
    m_storedDays = rent.asInteger(QStringLiteral("JUMHRASET"));
    // A daily rent keeps the preset base price even when HDASET is stored; the other kinds take
    // the stored price. compute later replaces the indices with the lists' choices.
    m_basis = {m_kind == Kind::Daily ? Money::rupiah(500000) : rent.asMoney(QStringLiteral("HDASET")),
               quantityOf(rent, "JUMREK"),
               quantityOf(rent, "IDASETK"),
               quantityOf(rent, "IDASETS"),
               quantityOf(rent, "PANJANG"),
               quantityOf(rent, "LEBAR")};
    m_binder.load(rent);
    showIndex(cxDBComboBox1, rent.value(QStringLiteral("IDASETS")));
    showIndex(cxDBComboBox2, rent.value(QStringLiteral("IDASETK")));
    cxDBCurrencyEdit2->setAmount(rent.asMoney(QStringLiteral("RPASET")));
    showBasis();
    cxGroupBox2->show();
    // A rent that is already validated is shown but stays read-only.
    if (bank::RentOrderExists(key)) {
        Messages::warning(bank::refusal::RentValidated);
        return;
    }
    setEditing(true);
    dateentrystp->setFocus();
}

bool TFormEntrySewaAset::typedDays(std::optional<qint64> *days) const
{
    const QString text = cxDBTextEdit3->text().trimmed();
    if (text.isEmpty()) {
        // A blank day count is accepted as no value and reaches bank::DayFactor empty.
        days->reset();
        return true;
    }
    bool ok = false;
    // Non-digit text skips the conversion, so ok stays false. Digits that overflow qint64 also
    // fail, and both cases give the same refusal.
    const qint64 n = OnlyDigits(text) ? text.toLongLong(&ok) : 0;
    if (!ok) {
        Messages::warning(platform::ui::notDigitsRefusal(QStringLiteral("Hari")));
        platform::ui::focusField(cxDBTextEdit3);
        return false;
    }
    *days = n;
    return true;
}

bool TFormEntrySewaAset::compute(bool asking)
{
    std::optional<Quantity> relief;
    if (!cxDBTextKeringanan->read(relief))
        return false;
    m_basis.firstIndex = chosenIndex(cxDBComboBox1);
    m_basis.secondIndex = chosenIndex(cxDBComboBox2);
    if (m_kind == Kind::Daily) {
        std::optional<qint64> days;
        if (!typedDays(&days))
            return false;
        const Quantity factor = bank::DayFactor(days);
        // With asking, the day factor is shown with two decimals, and a No leaves m_amounts from
        // the previous computation.
        if (asking && !Messages::ask(factor.toDisplay(2)))
            return false;
        m_amounts = bank::DailyRent(m_basis, factor, relief);
    } else if (m_kind == Kind::Relief && m_storedDays > 0) {
        // A rent of days keeps its day factor under a relief.
        m_amounts = bank::DailyRent(m_basis, bank::DayFactor(m_storedDays), relief);
    } else {
        m_amounts = bank::YearlyRent(m_basis, relief);
    }
    // Only the rent is displayed; the relief amount stays in m_amounts for save.
    cxDBCurrencyEdit2->setAmount(m_amounts.rent);
    return true;
}

void TFormEntrySewaAset::save()
{
    bank::RentSave s;
    s.key = m_key;
    s.isNew = m_isNew;
    // Only the daily kind asks SaveRent to copy the contract value.
    s.copyContractValue = m_kind == Kind::Daily;
    s.rentDate = m_rentDate;
    // The bound fields go in first, and a failed read stops the save.
    if (!m_binder.save(&s.values))
        return;
    if (m_kind != Kind::Relief) {
        s.values.insert(QStringLiteral("HDASET"), m_basis.basePrice.toVariant());
        auto index = [](const QComboBox *list) {
            // No selection saves a null value, where chosenIndex would give 0.
            return list->currentIndex() < 0 ? QVariant() : chosenIndex(list).toVariant();
        };
        s.values.insert(QStringLiteral("IDASETS"), index(cxDBComboBox1));
        s.values.insert(QStringLiteral("IDASETK"), index(cxDBComboBox2));
    }
    // RPASET comes from the last compute; if none has run since proses reset m_amounts, the reset
    // amounts are saved. RPRINGANASET is written only when that computation produced a relief
    // amount.
    s.values.insert(QStringLiteral("RPASET"), m_amounts.rent.toVariant());
    if (m_amounts.relief)
        s.values.insert(QStringLiteral("RPRINGANASET"), m_amounts.relief->toVariant());
    // SaveRent returns a refusal text, empty on success. On a refusal the form stays open for
    // editing.
    if (const QString refusal = bank::SaveRent(s); !refusal.isEmpty()) {
        Messages::warning(refusal);
        return;
    }
    setEditing(false);
    cxGroupBox2->hide();
}

// Prints the "sptaset" rows through the "penetapan sewa aset.fr3" template.
void TFormEntrySewaAset::cetak() { printRows(QStringLiteral("sptaset"), QStringLiteral("penetapan sewa aset.fr3")); }
