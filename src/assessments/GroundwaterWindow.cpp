/*
 * Implements the groundwater tax window on top of the return window. It loads the reference tables
 * of one period (raw-water price, component weights, source, use and recovery classes, volume
 * tiers) and opens the taxpayer's stored settings from "tbair" whenever a return is started or
 * edited. The volume, rate, price, relief and chosen classes become a GroundwaterInput, which
 * ComputeGroundwaterTax turns into the tax, per-tier rows and slot values. The result is kept in
 * m_tax together with the input that produced it in m_input, and the grid, the saved columns and
 * the tier rows all read that pair. On save, the amounts are recalculated if the inputs changed
 * since the last calculation, and the settings are written only when they are new or a class was
 * changed.
 */
#include "assessments/GroundwaterWindow.h"

#include "assessments/SaveGroundwater.h"
#include "platform/db/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/LookupCombo.h"
#include "platform/ui/Messages.h"
#include "platform/ui/QuantityEdit.h"
#include "returns/ReturnControls.h"
#include "returns/SaveReturn.h"
#include "returns/rules/Relief.h"
#include "returns/rules/ReturnKinds.h"
#include "rules/Dates.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using platform::db::Query;
using platform::ui::AmountEdit;
using platform::ui::LookupCombo;
using platform::ui::Messages;
using platform::ui::named;
using platform::ui::namedButton;
using platform::ui::QuantityEdit;

namespace assessments {

namespace {

// Shown when "&Hitung" runs with the volume field empty.
const QString NoVolume = QStringLiteral("Volume diisi dahulu");

// An empty or unreadable value gives a default-constructed value instead of failing, so a null
// reference column does not stop the calculation.
Quantity quantityOf(const QVariant &v) { return Quantity::fromVariant(v).value_or(Quantity()); }
Money moneyOf(const QVariant &v) { return Money::fromVariant(v).value_or(Money()); }

// Builds the name of a numbered slot column, e.g. slot("NBER", 3) gives "NBER3".
QString slot(const char *family, int i) { return QString::fromLatin1(family) + QString::number(i); }

// The amount typed in a field, without a message: nothing when empty or malformed.
std::optional<Money> typedAmount(const QLineEdit *edit)
{
    // Two decimals; only a well-formed amount counts, so an empty or malformed field gives nullopt
    // and no message box.
    const TypedAmount typed = Money::parseTyped(edit->text(), 2);
    return typed.kind == TypedAmount::Kind::Amount ? std::optional<Money>(typed.amount) : std::nullopt;
}

// Compares what the clerk can change between "&Hitung" and the save: volume, rate, relief, price,
// source and recovery weights and each tier's use weight. Reference price, component weights and
// tier bounds come from tables loaded once per window, so they are not compared.
bool sameInput(const GroundwaterInput &a, const GroundwaterInput &b)
{
    // A different tier count is a changed input, and this check also keeps the loop below inside
    // both lists.
    if (a.tiers.size() != b.tiers.size())
        return false;
    for (int i = 0; i < a.tiers.size(); ++i)
        if (a.tiers.at(i).userWeight != b.tiers.at(i).userWeight)
            return false;
    return a.volume == b.volume && a.ratePercent == b.ratePercent && a.relief == b.relief && a.price == b.price &&
           a.sourceWeight == b.sourceWeight && a.recoveryWeight == b.recoveryWeight;
}

} // namespace

// Built on the first call and returned by reference, so every groundwater window and every call
// share one kind object.
const returns::ReturnKind &GroundwaterWindow::Kind()
{
    static const returns::ReturnKind kind{QStringLiteral("sptibt"),
                                          QStringLiteral("8"),
                                          {QStringLiteral("1")},
                                          QStringLiteral("Bukan WP Pajak Air Tanah...!!!"),
                                          GroundwaterDeadlineDay,
                                          QStringLiteral("4.1.1.8.%"),
                                          false,
                                          false};
    return kind;
}

// Every calculation control is disabled at the end of the constructor and is enabled only when a
// return is started or reopened for edit.
GroundwaterWindow::GroundwaterWindow(const returns::ReturnWindowStyle &style, QWidget *parent)
    : ReturnWindow(Kind(), style, parent)
{
    tblhab = named<Query>(this, "tblhab");
    tblbobot = named<Query>(this, "tblbobot");
    tblsda = named<Query>(this, "tblsda");
    tblkompensasi = named<Query>(this, "tblkompensasi");
    tblpemulihan = named<Query>(this, "tblpemulihan");
    tblvolume = named<Query>(this, "tblvolume");
    Ztbair = named<Query>(this, "Ztbair");

    evolume = named<QuantityEdit>(nullptr, "evolume");
    evolume->setField(QStringLiteral("Volume"), 2);
    looksda = named<LookupCombo>(nullptr, "looksda");
    lookkompensasi = named<LookupCombo>(nullptr, "lookkompensasi");
    lookpemulihan = named<LookupCombo>(nullptr, "lookpemulihan");
    // Each list shows its class query's name column, and a list's row index is taken as the row
    // index of its query; placeOn and weightOf both rely on that.
    looksda->setQuery(tblsda, QStringLiteral("refairtanahsda_nama"));
    lookkompensasi->setQuery(tblkompensasi, QStringLiteral("refairtanahpemakai_nama"));
    lookpemulihan->setQuery(tblpemulihan, QStringLiteral("refairtanahpemulihan_nama"));
    ehab = returns::AmountField("ehab", QStringLiteral("Harga Air Baku"));
    cxDBTextEdit6 = named<QuantityEdit>(nullptr, "cxDBTextEdit6");
    cxDBTextEdit6->setField(QStringLiteral("Pajak Air Tanah"), 4);
    cxButton1 = namedButton(nullptr, "cxButton1", QStringLiteral("&Hitung"));
    cxButton4 = namedButton(nullptr, "cxButton4", QStringLiteral("&Edit Referensi Perhitungan Air Tanah"));
    btcetak = namedButton(this, "btcetak", QStringLiteral("&Cetak SKPD"));
    btcetak->hide(); // the window prints nothing
    grid = named<QTableWidget>(nullptr, "grid");
    // Twelve columns, matching the twelve cells showTiers writes for each tier; the twelfth, the
    // tier's order, is hidden.
    grid->setColumnCount(12);
    grid->setHorizontalHeaderLabels({QStringLiteral("Volume x HDA"), QStringLiteral("Volume"), QStringLiteral("B SDA"),
                                     QStringLiteral("SDA"), QStringLiteral("B Komp"), QStringLiteral("Komp"),
                                     QStringLiteral("B Pemulih"), QStringLiteral("Pemulihan"), QStringLiteral("HAB"),
                                     QStringLiteral("FNA"), QStringLiteral("Rupiah"), QStringLiteral("Urut")});
    grid->setColumnHidden(11, true);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setMinimumHeight(120);

    // The tax and the interest are computed, and may be overwritten by hand.
    taxEdit()->setReadOnly(false);
    interestEdit()->setReadOnly(false);

    auto *rate = new QHBoxLayout;
    rate->addWidget(new QLabel(QStringLiteral("Pajak Air Tanah = ")));
    rate->addWidget(cxDBTextEdit6);
    rate->addWidget(new QLabel(QStringLiteral("%    x    NPA ")));
    rate->addStretch();
    // These rows go in at the top of the base window's calculation form in this order, ahead of
    // the rows the base already placed there.
    QFormLayout *f = calculationForm();
    int at = 0;
    f->insertRow(at++, QStringLiteral("Volume "), evolume);
    f->insertRow(at++, QStringLiteral("Sumber Air"), looksda);
    f->insertRow(at++, QStringLiteral("Peruntukan"), lookkompensasi);
    f->insertRow(at++, QStringLiteral("Pemulihan"), lookpemulihan);
    f->insertRow(at++, QStringLiteral("Harga Air Baku"), ehab);
    f->insertRow(at++, cxButton4);
    f->insertRow(at++, rate);
    f->insertRow(at++, cxButton1);
    f->insertRow(at++, grid);

    connect(cxButton1, &QPushButton::clicked, this, &GroundwaterWindow::cxButton1Click);
    connect(cxButton4, &QPushButton::clicked, this, &GroundwaterWindow::editReference);
    // A class change counts only after the settings were opened and not while openSettings itself
    // places the lists, so store rewrites "tbair" only for a change made by the clerk.
    for (LookupCombo *list : {looksda, lookkompensasi, lookpemulihan})
        connect(list, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_loadingSettings && m_settingsLoaded)
                m_settingsChanged = true;
        });
    // The interest follows the received date at once.
    connect(findChild<QLineEdit *>(QStringLiteral("cxDateterimaspt")), &QLineEdit::textChanged, this,
            &GroundwaterWindow::recompute);
    // Disabled until startedNew or startedEdit; entryEnded disables them again.
    for (QWidget *w : std::initializer_list<QWidget *>{evolume, looksda, lookkompensasi, lookpemulihan, ehab,
                                                       cxDBTextEdit6, cxButton1, cxButton4})
        w->setEnabled(false);
}

// The amount fields belong to the base window and are found by object name on each call;
// "cxDBCurrencyEdit3" is also the interest field named in the groundwater style.
AmountEdit *GroundwaterWindow::taxEdit() const { return findChild<AmountEdit *>(QStringLiteral("cxDBCurrencyEdit1")); }
AmountEdit *GroundwaterWindow::interestEdit() const
{
    return findChild<AmountEdit *>(QStringLiteral("cxDBCurrencyEdit3"));
}
AmountEdit *GroundwaterWindow::totalEdit() const { return findChild<AmountEdit *>(QStringLiteral("cxedtpajak")); }

// An empty or unparsable received date gives a null QDate, which is passed on as such to
// GroundwaterInterest.
QDate GroundwaterWindow::receivedDate() const
{
    QDate received;
    if (!ParseTypedDate(findChild<QLineEdit *>(QStringLiteral("cxDateterimaspt"))->text(), &received))
        return QDate();
    return received;
}

// The reference tables are read on the first show only; openSettings loads them as well if a
// return is opened before the window was shown.
void GroundwaterWindow::showEvent(QShowEvent *event)
{
    ReturnWindow::showEvent(event);
    if (!m_tablesLoaded) {
        m_tablesLoaded = true;
        tampiltabel(GroundwaterReferencePeriod);
    }
}

// Price and weight tables are ordered newest id first, so row 0, the only row readInput reads, is
// the period's latest entry. The class tables follow their order column. The volume tiers have no
// period filter and ascend by lower bound.
void GroundwaterWindow::tampiltabel(int period)
{
    // Closed before the SQL is replaced, so a reload swaps out an already open result.
    auto load = [period](Query *q, const char *sql) {
        q->close();
        q->setSql(QString::fromLatin1(sql));
        q->bind(QStringLiteral("period"), period);
        q->open();
    };
    load(tblhab, "select * from \"refairtanahharga\" where \"refairtanahharga_periode\" = :period "
                 "order by \"refairtanahharga_id\" desc");
    load(tblbobot, "select * from \"refairtanahbobot\" where \"refairtanahbobot_periode\" = :period "
                   "order by \"refairtanahbobot_id\" desc");
    load(tblsda, "select * from \"refairtanahsda\" where \"refairtanahsda_periode\" = :period "
                 "order by \"refairtanahsda_urut\"");
    load(tblkompensasi, "select * from \"refairtanahpemakai\" where \"refairtanahpemakai_periode\" = :period "
                        "order by \"refairtanahpemakai_urut\"");
    load(tblpemulihan, "select * from \"refairtanahpemulihan\" where \"refairtanahpemulihan_periode\" = :period "
                       "order by \"refairtanahpemulihan_urut\"");
    tblvolume->close();
    tblvolume->setSql(QStringLiteral("select * from \"refairtanahvolume\" order by \"refairtanahvolume_batasbawah\""));
    tblvolume->open();
}

// ---- the taxpayer's settings

void GroundwaterWindow::placeOn(Query *classes, LookupCombo *list, const char *weightField, const QVariant &weight)
{
    // A stored weight that is null or unreadable leaves wanted empty and skips the loop. Example:
    // a stored weight of 1.5 with classes weighted 1, 1.5 and 2 selects row 1.
    const std::optional<Quantity> wanted = Quantity::fromVariant(weight);
    for (int row = 0; wanted && row < classes->recordCount(); ++row)
        if (Quantity::fromVariant(classes->valueAt(row, QString::fromLatin1(weightField))) == wanted) {
            list->setCurrentIndex(row);
            return;
        }
    // No class has the weight: the first class, shown as such.
    list->setCurrentIndex(classes->isEmpty() ? -1 : 0);
}

// No selection, a row past the query's end, or a field the query lacks all give a default Quantity
// instead of an error. A tier whose named column is missing from the use classes therefore gets
// that default.
Quantity GroundwaterWindow::weightOf(const Query *classes, const LookupCombo *list, const QString &field)
{
    const int row = list->currentIndex();
    if (row < 0 || row >= classes->recordCount() || !classes->hasField(field))
        return Quantity();
    return quantityOf(classes->valueAt(row, field));
}

void GroundwaterWindow::openSettings(qint64 nopok)
{
    if (!m_tablesLoaded) {
        m_tablesLoaded = true;
        tampiltabel(GroundwaterReferencePeriod);
    }
    // Raised while the lists are placed, so the currentIndexChanged handlers do not mark the
    // settings as changed.
    m_loadingSettings = true;
    // Keyed by the taxpayer's nopok; an empty result marks the settings as new, which decides both
    // what is editable and what store writes.
    Ztbair->setSql(QStringLiteral("select * from \"tbair\" where NOPOK = :nopok"));
    Ztbair->bind(QStringLiteral("nopok"), nopok);
    Ztbair->open();
    m_settingsLoaded = true;
    m_settingsChanged = false;
    m_settingsNew = Ztbair->isEmpty();
    if (m_settingsNew) {
        // A taxpayer's first return: the default price and the first class of each list.
        ehab->setAmount(DefaultRawWaterPrice());
        for (LookupCombo *list : {looksda, lookkompensasi, lookpemulihan})
            list->setCurrentIndex(list->count() > 0 ? 0 : -1);
    } else {
        // Stored settings: the price comes from HRGA1, and each list is placed on the class whose
        // weight equals NSUMBER1, NUNTUK1 or NPULIH1.
        ehab->setAmount(moneyOf(Ztbair->value(QStringLiteral("HRGA1"))));
        placeOn(tblsda, looksda, "refairtanahsda_bobot", Ztbair->value(QStringLiteral("NSUMBER1")));
        placeOn(tblkompensasi, lookkompensasi, "refairtanahpemakai_vol1", Ztbair->value(QStringLiteral("NUNTUK1")));
        placeOn(tblpemulihan, lookpemulihan, "refairtanahpemulihan_bobot", Ztbair->value(QStringLiteral("NPULIH1")));
    }
    m_loadingSettings = false;
    // The price only while the settings are new; the classes of stored
    // settings after "&Edit Referensi Perhitungan Air Tanah".
    ehab->setEnabled(m_settingsNew);
    for (LookupCombo *list : {looksda, lookkompensasi, lookpemulihan})
        list->setEnabled(m_settingsNew);
}

// Opens only the three class lists, not the price; it does nothing before a return's settings are
// loaded.
void GroundwaterWindow::editReference()
{
    if (!m_settingsLoaded)
        return;
    for (LookupCombo *list : {looksda, lookkompensasi, lookpemulihan})
        list->setEnabled(true);
}

// ---- the return being entered

void GroundwaterWindow::startedNew()
{
    // The settings come first, then the cleared volume and the emptied grid, then the rate from
    // the current row, and only after that are the controls enabled.
    openSettings(entryKey().nopok);
    evolume->clear();
    m_tax.reset();
    showTiers();
    accountChanged();
    for (QWidget *w : std::initializer_list<QWidget *>{evolume, cxDBTextEdit6, cxButton1, cxButton4})
        w->setEnabled(true);
    // With m_tax reset, readyToSave stays false until "&Hitung" runs; the amount fields are
    // cleared to match.
    taxEdit()->clear();
    interestEdit()->clear();
}

void GroundwaterWindow::startedEdit()
{
    openSettings(entryKey().nopok);
    // The volume and rate come from the stored row, then the calculation reruns, with message
    // boxes unless loadReturnForEdit has set m_quiet.
    const Query &r = *row();
    evolume->setQuantity(Quantity::fromVariant(r.value(QStringLiteral("VOLUM"))));
    accountChanged();
    for (QWidget *w : std::initializer_list<QWidget *>{evolume, cxDBTextEdit6, cxButton1, cxButton4})
        w->setEnabled(true);
    m_tax.reset();
    showTiers();
    calculate(!m_quiet);
}

// Clears all per-return state, so the next start cannot reuse the previous taxpayer's settings,
// classes or calculation.
void GroundwaterWindow::entryEnded()
{
    m_tax.reset();
    m_settingsLoaded = m_settingsNew = m_settingsChanged = false;
    if (Ztbair->isOpen())
        Ztbair->close();
    evolume->clear();
    ehab->clear();
    cxDBTextEdit6->clear();
    for (LookupCombo *list : {looksda, lookkompensasi, lookpemulihan})
        list->setCurrentIndex(-1);
    for (QWidget *w : std::initializer_list<QWidget *>{evolume, looksda, lookkompensasi, lookpemulihan, ehab,
                                                       cxDBTextEdit6, cxButton1, cxButton4})
        w->setEnabled(false);
    showTiers();
}

// The rate percent is taken from the TARIFPC column of the current row.
void GroundwaterWindow::accountChanged()
{
    cxDBTextEdit6->setQuantity(Quantity::fromVariant(row()->value(QStringLiteral("TARIFPC"))));
}

// A save needs a started entry and a calculation made for it.
bool GroundwaterWindow::readyToSave() const { return entryStarted() && m_tax.has_value(); }

QString GroundwaterWindow::loadReturnForEdit(const ReturnKey &key)
{
    // Reopened by another window: no box of its own.
    m_quiet = true;
    const QString refusal = ReturnWindow::loadReturnForEdit(key);
    m_quiet = false;
    return refusal;
}

// ---- "&Hitung"

void GroundwaterWindow::cxButton1Click() { calculate(true); }

// With tell, each problem is shown and its field focused; without it, the same checks run
// silently. A malformed rate or price fails the read, while an empty one counts as a default
// value.
bool GroundwaterWindow::readInput(GroundwaterInput &in, bool tell)
{
    // With tell the edit's own read is used; otherwise typed with no message target.
    auto quiet = [tell](QuantityEdit *edit, std::optional<Quantity> &value) {
        if (tell)
            return edit->read(value);
        return edit->typed(value, nullptr);
    };
    std::optional<Quantity> volume, rate;
    if (!quiet(evolume, volume))
        return false;
    if (!volume) {
        if (tell) {
            Messages::show(NoVolume);
            platform::ui::focusField(evolume);
        }
        return false;
    }
    if (!quiet(cxDBTextEdit6, rate))
        return false;
    std::optional<Money> price;
    // Without tell only a malformed price fails; an empty price passes and is read below as
    // nothing.
    if (tell ? !ehab->read(price) : Money::parseTyped(ehab->text(), 2).kind == TypedAmount::Kind::Malformed)
        return false;
    if (!tell)
        price = typedAmount(ehab);
    auto *relief = findChild<QLineEdit *>(QStringLiteral("cxDBTextEdit1"));
    // An empty relief gives no percent; 0 to 100 inclusive is accepted, so 120 or -5 stops the
    // calculation.
    const std::optional<int> percent = returns::WholeNumber(relief);
    if (percent && (*percent < 0 || *percent > 100)) {
        if (tell) {
            Messages::warning(returns::ReliefTooLarge);
            platform::ui::focusField(relief);
        }
        return false;
    }

    in = GroundwaterInput();
    in.volume = *volume;
    in.ratePercent = rate.value_or(Quantity());
    in.relief = percent;
    in.price = price.value_or(Money());
    // Row 0 is the newest entry of the period; an empty table leaves the input's defaults in
    // place.
    if (!tblhab->isEmpty())
        in.referencePrice = moneyOf(tblhab->valueAt(0, QStringLiteral("refairtanahharga_rupiah")));
    if (!tblbobot->isEmpty()) {
        in.sourceComponent = quantityOf(tblbobot->valueAt(0, QStringLiteral("refairtanahbobot_sda")));
        in.compensationComponent = quantityOf(tblbobot->valueAt(0, QStringLiteral("refairtanahbobot_kompensasi")));
        in.recoveryComponent = quantityOf(tblbobot->valueAt(0, QStringLiteral("refairtanahbobot_pemulihan")));
    }
    in.sourceWeight = weightOf(tblsda, looksda, QStringLiteral("refairtanahsda_bobot"));
    in.recoveryWeight = weightOf(tblpemulihan, lookpemulihan, QStringLiteral("refairtanahpemulihan_bobot"));
    // At most GroundwaterTierSlots tiers are read, in ascending lower bound. Each tier's use
    // weight is read from the selected use class, in the column named by the tier's
    // refairtanahvolume_field.
    for (int row = 0; row < tblvolume->recordCount() && row < GroundwaterTierSlots; ++row) {
        VolumeTier tier;
        tier.lowerBound = quantityOf(tblvolume->valueAt(row, QStringLiteral("refairtanahvolume_batasbawah")));
        tier.width = quantityOf(tblvolume->valueAt(row, QStringLiteral("refairtanahvolume_bobot")));
        tier.text = tblvolume->valueAt(row, QStringLiteral("refairtanahvolume_keterangan")).toString();
        tier.userWeight = weightOf(tblkompensasi, lookkompensasi,
                                   tblvolume->valueAt(row, QStringLiteral("refairtanahvolume_field")).toString());
        in.tiers << tier;
    }
    return true;
}

bool GroundwaterWindow::calculate(bool tell)
{
    if (!entryStarted()) {
        if (tell)
            Messages::warning(returns::NotStarted);
        return false;
    }
    GroundwaterInput in;
    if (!readInput(in, tell))
        return false;
    // The input is kept with the result, so completeSave can tell whether anything changed since
    // this calculation.
    m_input = in;
    m_tax = ComputeGroundwaterTax(in);
    const QDate first = period();
    // The interest is computed on the computed tax, from the received date and the period's year
    // and month; then come the grid, the member's hook and the base state, in that order.
    showAmounts(m_tax->tax, GroundwaterInterest(m_tax->tax, receivedDate(), first.year(), first.month()));
    showTiers();
    calculated();
    updateState();
    return true;
}

void GroundwaterWindow::showAmounts(const Money &tax, const Money &interest)
{
    taxEdit()->setAmount(tax);
    interestEdit()->setAmount(interest);
    totalEdit()->setAmount(tax + interest);
}

void GroundwaterWindow::recompute()
{
    // The received date decides the interest on the tax shown.
    if (!m_tax)
        return;
    // The tax shown may have been typed over, so the interest is taken on that amount, rounded
    // half to even, not on m_tax. An empty or malformed tax leaves both fields as they are.
    const std::optional<Money> tax = typedAmount(taxEdit());
    if (!tax)
        return;
    const QDate first = period();
    showAmounts(*tax,
                GroundwaterInterest(tax->rounded(Rounding::HalfEven), receivedDate(), first.year(), first.month()));
}

void GroundwaterWindow::showTiers()
{
    // Emptied first, so a reset calculation shows no rows. The source, recovery and component
    // columns repeat the same input values on every row.
    grid->setRowCount(0);
    if (!m_tax)
        return;
    grid->setRowCount(int(m_tax->rows.size()));
    for (int r = 0; r < m_tax->rows.size(); ++r) {
        const GroundwaterTierRow &t = m_tax->rows.at(r);
        const QStringList cells{t.text,
                                t.volume.toDisplay(4),
                                m_input.sourceComponent.toDisplay(4),
                                m_input.sourceWeight.toDisplay(4),
                                m_input.compensationComponent.toDisplay(4),
                                t.userWeight.toDisplay(4),
                                m_input.recoveryComponent.toDisplay(4),
                                m_input.recoveryWeight.toDisplay(4),
                                t.referencePrice.toDisplay(),
                                t.factor.toDisplay(6),
                                t.share.toDisplay(),
                                QString::number(t.order)};
        for (int c = 0; c < cells.size(); ++c)
            grid->setItem(r, c, new QTableWidgetItem(cells.at(c)));
    }
}

// ---- the save

QVariantMap GroundwaterWindow::calculatedColumns() const
{
    // Source and recovery values fill every slot up to GroundwaterTierSlots, while use, factor,
    // volume and share fill only the slots the calculation produced. For example, with three tier
    // slots NTUK4 and later are left out of the map. HRGA and TARIFRP both take the price.
    QVariantMap v;
    if (!m_tax)
        return v;
    const GroundwaterTax &t = *m_tax;
    v.insert(QStringLiteral("VOL"), m_input.volume.toVariant());
    for (const char *column : {"HRGA", "TARIFRP"})
        v.insert(QString::fromLatin1(column), m_input.price.toVariant());
    for (int i = 1; i <= GroundwaterTierSlots; ++i) {
        v.insert(slot("NBER", i), t.sourceValue.toVariant());
        v.insert(slot("NLIH", i), t.recoveryValue.toVariant());
    }
    for (int i = 1; i <= t.tierSlots.size(); ++i) {
        const GroundwaterSlot &s = t.tierSlots.at(i - 1);
        v.insert(slot("NTUK", i), s.compensation.toVariant());
        v.insert(slot("NFAK", i), s.factor.toVariant());
        v.insert(slot("NVOL", i), s.volume.toVariant());
        v.insert(slot("NPNA", i), s.share.toVariant());
    }
    return v;
}

// One map per tier row of the last calculation, keyed by the detail table's column names; empty
// before any calculation.
QList<QVariantMap> GroundwaterWindow::tierRows() const
{
    QList<QVariantMap> rows;
    if (!m_tax)
        return rows;
    for (const GroundwaterTierRow &t : m_tax->rows)
        rows << QVariantMap{{QStringLiteral("tblairtanahdetil_urut"), t.order},
                            {QStringLiteral("tblairtanahdetil_volumeket"), t.text},
                            {QStringLiteral("tblairtanahdetil_volume"), t.volume.toVariant()},
                            {QStringLiteral("refairtanahbobot_sda"), m_input.sourceComponent.toVariant()},
                            {QStringLiteral("tblairtanah_nilaisda"), m_input.sourceWeight.toVariant()},
                            {QStringLiteral("refairtanahbobot_kompensasi"), m_input.compensationComponent.toVariant()},
                            {QStringLiteral("tblairtanah_nilaikompensasi"), t.userWeight.toVariant()},
                            {QStringLiteral("refairtanahbobot_pemulihan"), m_input.recoveryComponent.toVariant()},
                            {QStringLiteral("tblairtanah_nilaipemulihan"), m_input.recoveryWeight.toVariant()},
                            {QStringLiteral("tblairtanahdetil_hab"), t.referencePrice.toVariant()},
                            {QStringLiteral("tblairtanahdetil_fna"), t.factor.toVariant()},
                            {QStringLiteral("tblairtanahdetil_rupiah"), t.share.toVariant()}};
    return rows;
}

// The typed amounts are read with messages first, so a malformed amount stops the save. If the
// inputs differ from the last calculation's, calculate runs silently and the freshly shown amounts
// replace the typed ones. Otherwise the typed amounts stay, which keeps a tax overwritten by hand.
// An empty amount is stored as a default Money.
bool GroundwaterWindow::completeSave(returns::ReturnSave &save)
{
    QVariantMap &values = save.values;
    std::optional<Money> tax, interest;
    if (!taxEdit()->read(tax) || !interestEdit()->read(interest))
        return false;
    // The inputs changed since the last "&Hitung": the amounts follow them.
    GroundwaterInput now;
    if (!readInput(now, true))
        return false;
    if (!sameInput(now, m_input))
        calculate(false);
    values.insert(QStringLiteral("VOLUM"), m_input.volume.toVariant());
    values.insert(QStringLiteral("TARIFPC"), m_input.ratePercent.toVariant());
    const QVariantMap columns = calculatedColumns();
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        values.insert(it.key(), it.value());
    if (!sameInput(now, m_input) || !tax || !interest) {
        tax = typedAmount(taxEdit());
        interest = typedAmount(interestEdit());
    }
    values.insert(QStringLiteral("PAJAK"), tax.value_or(Money()).toVariant());
    values.insert(QStringLiteral("BUSPT"), interest.value_or(Money()).toVariant());
    // Whatever the values held for these two columns is dropped, so this save does not write them.
    values.remove(QStringLiteral("RPSKP"));
    values.remove(QStringLiteral("RPSSKP"));
    if (save.isNew) {
        // The turnover period's length: the days of the month less one.
        const QDate first = period();
        // Only new returns get it; a 30-day month stores 29.
        values.insert(QStringLiteral("JUMHR"), first.daysInMonth() - 1);
    }
    return true;
}

// Settings go with the return only when new or changed by the clerk. Changed settings write only
// the first source, use and recovery weights. New ones also write the price, the rate and each
// tier's slot columns; there the loop replaces NUNTUK1 with the first tier's use weight.
QString GroundwaterWindow::store(const returns::ReturnSave &save)
{
    GroundwaterReturnSave all;
    all.row = save;
    if (m_settingsNew || m_settingsChanged) {
        GroundwaterSettings settings;
        settings.isNew = m_settingsNew;
        QVariantMap &v = settings.values;
        v.insert(QStringLiteral("NSUMBER1"), m_input.sourceWeight.toVariant());
        v.insert(QStringLiteral("NUNTUK1"),
                 weightOf(tblkompensasi, lookkompensasi, QStringLiteral("refairtanahpemakai_vol1")).toVariant());
        v.insert(QStringLiteral("NPULIH1"), m_input.recoveryWeight.toVariant());
        if (m_settingsNew) {
            v.insert(QStringLiteral("HRGA1"), m_input.price.toVariant());
            v.insert(QStringLiteral("PCT1"), m_input.ratePercent.toVariant());
            for (int i = 1; i <= m_input.tiers.size() && i <= GroundwaterTierSlots; ++i) {
                v.insert(slot("NSUMBER", i), m_input.sourceWeight.toVariant());
                v.insert(slot("NUNTUK", i), m_input.tiers.at(i - 1).userWeight.toVariant());
                v.insert(slot("NPULIH", i), m_input.recoveryWeight.toVariant());
                v.insert(slot("HRGA", i), m_input.price.toVariant());
                v.insert(slot("PCT", i), m_input.ratePercent.toVariant());
            }
        }
        all.settings = settings;
    }
    // The return row, any settings and the tier rows go to SaveGroundwaterReturn together, and its
    // result string is returned unchanged.
    all.tierRows = tierRows();
    return SaveGroundwaterReturn(all);
}

} // namespace assessments
