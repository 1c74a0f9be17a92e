/*
 * Enters the dismantling guarantee of one billboard row in one of two variants fixed at
 * construction: permanent, priced by a difficulty class read from "refjabongreklame" with an
 * optional electricity cut, or incidental, priced by the row's kind and dated by the key's period.
 * proses() opens the row for the typed key and shows its measures and stored amounts. It then
 * starts editing, or, when an amount is already stored, asks whether to change it or clear it.
 * compute() fills the amount edits from amounts(), and save() writes them with the bound fields
 * through SaveGuarantee. Both rely on the length, width, count and unit price that proses() kept,
 * and in the permanent window on the chosen class.
 */
#include "bank/UEntryJabong.h"

#include "bank/Guarantees.h"
#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "rules/Dates.h"
#include "services/ShellServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::db::Query;
using platform::ui::AmountEdit;
using platform::ui::Messages;
using platform::ui::named;

namespace bank {

namespace {

// Builds a read-only, right-aligned amount edit; these edits only show stored or computed amounts
// and are never typed into.
AmountEdit *amount(const char *name, const QString &caption)
{
    auto *edit = named<AmountEdit>(nullptr, name);
    edit->setField(caption, 2);
    edit->setAlignment(Qt::AlignRight);
    edit->setReadOnly(true);
    return edit;
}

// A null or unconvertible column gives a default-constructed Quantity rather than no value, so the
// measures always have something to show and compute with.
Quantity quantityOf(const Query &row, const char *column)
{
    return Quantity::fromVariant(row.value(QString::fromLatin1(column))).value_or(Quantity());
}

} // namespace

// The widgets are created without a parent and placed by the form; the incidental window gives the
// class list, the index, the electricity box and its amount no row at all.
GuaranteeEntryWindow::GuaranteeEntryWindow(const QString &name, const QString &caption, bool incidental)
    : BillboardEntryWindow(name, caption, QStringLiteral("Jaminan Bongkar"), QStringLiteral("&Cetak Jabong"),
                           QStringLiteral("&Hitung")),
      m_incidental(incidental)
{
    NOANG = named<QLineEdit>(nullptr, "NOANG");
    m_binder.text(NOANG, "NOANG", "Nomor Jabong", 30);
    JUMREK = platform::ui::namedEdit(nullptr, "JUMREK", true);
    PANJANG = platform::ui::namedEdit(nullptr, "PANJANG", true);
    LEBAR = platform::ui::namedEdit(nullptr, "LEBAR", true);
    luas = platform::ui::namedEdit(nullptr, "luas", true);
    TLPC = platform::ui::namedEdit(nullptr, "TLPC", true);
    cxLookupComboBox1 = named<QComboBox>(nullptr, "cxLookupComboBox1");
    cxCheckBox1 = named<QCheckBox>(nullptr, "cxCheckBox1");
    // The box's caption carries the disconnection price, so the clerk sees what ticking it adds.
    cxCheckBox1->setText(QStringLiteral("Pemutusan Hubungan Listrik x Jumlah pasang  (") +
                         ElectricityDisconnectionPrice().toDisplay() + QLatin1Char(')'));
    RPANG5 = amount("RPANG5", QStringLiteral("Harga satuan"));
    RPANG1 = amount("RPANG1", QStringLiteral("Biaya Pembongkaran"));
    RPANG2 = amount("RPANG2", QStringLiteral("Pemutusan Hubungan Listrik"));
    RPANG4 = amount("RPANG4", QStringLiteral("Jumlah Jabong"));

    QFormLayout *f = form();
    f->addRow(QStringLiteral("Nomor Jabong"), NOANG);
    f->addRow(QStringLiteral("Panjang x Lebar"), [&] {
        auto *row = new QHBoxLayout;
        row->addWidget(PANJANG);
        row->addWidget(new QLabel(QStringLiteral("x")));
        row->addWidget(LEBAR);
        return row;
    }());
    f->addRow(QStringLiteral("Luas Reklame"), luas);
    f->addRow(QStringLiteral("Jumlah pasang"), JUMREK);
    if (!incidental) {
        f->addRow(QStringLiteral("Kelas Pembongkaran"), cxLookupComboBox1);
        f->addRow(QStringLiteral("Indeks  Bongkar"), TLPC);
    }
    f->addRow(QStringLiteral("Harga satuan x Luas x Indeks  Bongkar x Jumlah pasang    ="), RPANG5);
    f->addRow(QStringLiteral("Biaya Pembongkaran"), RPANG1);
    if (!incidental) {
        f->addRow(QString(), cxCheckBox1);
        f->addRow(QStringLiteral("Pemutusan Hubungan Listrik"), RPANG2);
    }
    f->addRow(QStringLiteral("Jumlah Jabong"), RPANG4);
    f->addRow(QString(), cxButton1);
    if (incidental) {
        cxLookupComboBox1->hide();
        cxCheckBox1->hide();
        TLPC->hide();
        RPANG2->hide();
    }
    // Choosing a class shows its price and index at once; showClass does nothing in the incidental
    // window or while no class is current.
    connect(cxLookupComboBox1, &QComboBox::currentIndexChanged, this, [this] { showClass(); });
}

void GuaranteeEntryWindow::showEvent(QShowEvent *event)
{
    BillboardEntryWindow::showEvent(event);
    // The permanent window loads the classes on its first show; the incidental one never needs
    // them.
    if (!m_incidental && m_classes.isEmpty())
        loadClasses();
}

void GuaranteeEntryWindow::loadClasses()
{
    Query classes;
    platform::db::BoundStatement(
        QStringLiteral("SELECT * FROM \"refjabongreklame\" ORDER BY \"refjabongreklame_uraian\""))
        .applyTo(classes);
    classes.open();
    // The list is emptied before the combo box, so the index signal fired by clearing finds no
    // class rather than a stale one.
    m_classes.clear();
    cxLookupComboBox1->clear();
    for (classes.first(); !classes.eof(); classes.next()) {
        DifficultyClass c{classes.asString(QStringLiteral("refjabongreklame_uraian")),
                          quantityOf(classes, "refjabongreklame_idxkesulitan"),
                          classes.asMoney(QStringLiteral("refjabongreklame_harga"))};
        // The class is appended before its item is added: the first addItem makes index 0 current
        // and fires showClass, which must already find that class in m_classes.
        m_classes << c;
        cxLookupComboBox1->addItem(c.index.toDisplay(2) + QStringLiteral(" | ") + c.description);
    }
}

void GuaranteeEntryWindow::chooseClassOfIndex(const std::optional<Quantity> &index)
{
    // With no index, or one of zero or below, the current choice stays; only when nothing is
    // chosen does the first class become current.
    if (!index || index->sign() <= 0) {
        if (!chosenClass() && !m_classes.isEmpty())
            cxLookupComboBox1->setCurrentIndex(0);
        return;
    }
    // Indices are compared exactly; with duplicate indices the first class in description order
    // wins.
    for (qsizetype i = 0; i < m_classes.size(); ++i)
        if (m_classes[i].index == *index) {
            cxLookupComboBox1->setCurrentIndex(int(i));
            return;
        }
    // No class matches, so none is chosen; amounts() then gives nothing and compute() asks for a
    // class.
    cxLookupComboBox1->setCurrentIndex(-1);
}

const GuaranteeEntryWindow::DifficultyClass *GuaranteeEntryWindow::chosenClass() const
{
    const int i = cxLookupComboBox1->currentIndex();
    // An index of -1, or one past the list during a reload, yields nullptr.
    return i >= 0 && i < m_classes.size() ? &m_classes[i] : nullptr;
}

void GuaranteeEntryWindow::showClass()
{
    const DifficultyClass *c = chosenClass();
    if (m_incidental || !c)
        return;
    RPANG5->setAmount(c->price);
    TLPC->setText(c->index.toDisplay(4));
}

std::optional<GuaranteeAmounts> GuaranteeEntryWindow::amounts() const
{
    // The incidental amounts ignore any class and the electricity box.
    if (m_incidental)
        return IncidentalGuarantee(m_unitPrice, m_count, m_length, m_width);
    const DifficultyClass *c = chosenClass();
    if (!c)
        return std::nullopt;
    // The electricity charge counts only when the box is ticked.
    return PermanentGuarantee(m_length, m_width, c->price, c->index, m_count, cxCheckBox1->isChecked());
}

void GuaranteeEntryWindow::proses()
{
    // Editing is turned off and the found group hidden first, so a refused search leaves nothing
    // of the previous row editable.
    setEditing(false);
    cxGroupBox2->hide();
    // This retries when Proses runs before the window was shown or when the table returned no
    // rows.
    if (!m_incidental && m_classes.isEmpty())
        loadClasses();
    const BillboardKey key = typedKey();
    Query row;
    switch (OpenBillboardRow(row, key)) {
    case RowFound::None:
        Messages::warning(refusal::NoBillboard);
        return;
    case RowFound::Several:
        Messages::warning(refusal::SeveralBillboards);
        return;
    case RowFound::One:
        break;
    }
    // The key is kept only once exactly one row is found; save() writes under this key, not under
    // whatever is typed later.
    m_key = key;
    showTaxpayer(row);
    m_binder.load(row);
    m_length = quantityOf(row, "PANJANG");
    m_width = quantityOf(row, "LEBAR");
    m_count = quantityOf(row, "JUMREK");
    PANJANG->setText(m_length.toDisplay(4));
    LEBAR->setText(m_width.toDisplay(4));
    // Length times width is rounded half-even to four places; for example 3.5 by 2.25 shows
    // 7.8750.
    luas->setText(m_length.times(m_width, Rounding::HalfEven, 4).toDisplay(4));
    JUMREK->setText(m_count.toDisplay(0));
    // Each amount edit is named after its column, so each one loads its own stored amount.
    for (AmountEdit *a : {RPANG1, RPANG2, RPANG4, RPANG5})
        a->setAmount(row.asMoney(a->objectName()));
    const std::optional<Quantity> storedIndex = Quantity::fromVariant(row.value(QStringLiteral("TLPC")));
    TLPC->setText(storedIndex ? storedIndex->toDisplay(4) : QString());
    const Money stored = row.asMoney(QStringLiteral("RPANG1"));
    const Money storedUnitPrice = row.asMoney(QStringLiteral("RPANG5"));
    const Money kindPrice = IncidentalUnitPrice(int(row.asInteger(QStringLiteral("JEN"))));

    // A positive stored RPANG1 means a guarantee was already entered for this row.
    if (stored.sign() > 0) {
        Messages::information(refusal::GuaranteeEntered);
        if (Messages::ask(QStringLiteral("APAKAH DATA AKAN DIUBAH?"))) {
            cxGroupBox2->show();
            // When the guarantee is locked, the group stays visible for reading but editing stays
            // off.
            if (GuaranteeLocked(row, key)) {
                Messages::warning(refusal::GuaranteeLocked);
                return;
            }
            // The stored class is restored so that recomputing uses the index the guarantee was
            // entered with.
            chooseClassOfIndex(storedIndex);
            // A changed guarantee keeps the unit price it was entered with.
            m_unitPrice = storedUnitPrice.sign() > 0 ? storedUnitPrice : kindPrice;
            setEditing(true);
            NOANG->setFocus();
        } else if (!m_incidental && Messages::ask(QStringLiteral("APAKAH DATA AKAN DIHAPUS?"))) {
            if (const QString refusal = ClearGuarantee(key); !refusal.isEmpty())
                Messages::warning(refusal);
        }
        return;
    }
    // A fresh entry takes the class of any stored index and prices an incidental guarantee by the
    // row's JEN.
    chooseClassOfIndex(storedIndex);
    showClass();
    m_unitPrice = kindPrice;
    // showClass sets no price in the incidental window, so the kind's price is shown here.
    if (m_incidental)
        RPANG5->setAmount(m_unitPrice);
    cxGroupBox2->show();
    setEditing(true);
    NOANG->setFocus();
}

// The flag is not used. The message tells an empty class table apart from a missing choice, and
// focus goes to the class list.
bool GuaranteeEntryWindow::compute(bool)
{
    const std::optional<GuaranteeAmounts> a = amounts();
    if (!a) {
        Messages::warning(m_classes.isEmpty() ? refusal::NoDismantlingClasses : refusal::NoDismantlingClass);
        platform::ui::focusField(cxLookupComboBox1);
        return false;
    }
    RPANG1->setAmount(a->dismantling);
    RPANG2->setAmount(a->electricity);
    RPANG4->setAmount(a->total);
    RPANG5->setAmount(a->unitPrice);
    return true;
}

void GuaranteeEntryWindow::save()
{
    GuaranteeSave s;
    s.key = m_key;
    const std::optional<GuaranteeAmounts> a = amounts(); // there since compute() took it
    // When the bound fields are refused, nothing is written and editing continues.
    if (!a || !m_binder.save(&s.values))
        return;
    s.values.insert(QStringLiteral("RPANG1"), a->dismantling.toVariant());
    s.values.insert(QStringLiteral("RPANG4"), a->total.toVariant());
    s.values.insert(QStringLiteral("RPANG5"), a->unitPrice.toVariant());
    s.values.insert(QStringLiteral("KDTAGIH"), QStringLiteral("J"));
    DateParts date;
    // The incidental guarantee is dated by the key's year, month and day. The permanent one is
    // dated by the server's date and also stores the electricity charge and the class index.
    if (m_incidental) {
        date = {m_key.thp, m_key.blp, m_key.hrp};
    } else {
        s.values.insert(QStringLiteral("RPANG2"), a->electricity.toVariant());
        // chosenClass() is not null here, because amounts() returned a value in the permanent
        // window.
        s.values.insert(QStringLiteral("TLPC"), chosenClass()->index.toVariant());
        date = PartsOfDate(ServerNow().date());
    }
    s.values.insert(QStringLiteral("THANG1"), date.year);
    s.values.insert(QStringLiteral("BLANG1"), date.month);
    s.values.insert(QStringLiteral("HRANG1"), date.day);
    // On a refusal, editing stays on so the clerk can correct the entry and save again.
    if (const QString refusal = SaveGuarantee(s); !refusal.isEmpty()) {
        Messages::warning(refusal);
        return;
    }
    setEditing(false);
    cxGroupBox2->hide();
}

// Prints the stored "sptre" row with the receipt template of this variant.
void GuaranteeEntryWindow::cetak()
{
    printRows(QStringLiteral("sptre"), m_incidental ? QStringLiteral("TANDA_TERIMA_JABONG_INSIDENTIL.fr3")
                                                    : QStringLiteral("TANDA_TERIMA_JABONG.fr3"));
}

} // namespace bank

// The permanent variant, with difficulty classes and the electricity option.
TFormEntryJabongTetap::TFormEntryJabongTetap()
    : GuaranteeEntryWindow(QStringLiteral("FormEntryJabongTetap"), QStringLiteral("Form Entry Jabong Tetap"), false)
{}

// The incidental variant, priced by kind and dated by the key's period.
TFormEntryJabongInsidentil::TFormEntryJabongInsidentil()
    : GuaranteeEntryWindow(QStringLiteral("FormEntryJabongInsidentil"), QStringLiteral("Form Entry Jabong Insidentil"),
                           true)
{}
