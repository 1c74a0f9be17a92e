/*
 * A return window for the acquisition duty stored in spttb, built on ReturnWindow with DutyKind
 * and duty(), and extended with a tax-object number, land and building areas and values, a market
 * value, a certificate and a rate. startedNew and startedEdit each read the tariff for the current
 * account, which supplies the rate and the deduction held in m_deduction, and they abandon the
 * entry when no tariff exists. Every edit of an input runs recompute, which derives the official
 * value and then the duty shown in the NPOP and payment fields. completeSave checks the fields and
 * copies them into the save values. A successful store records the key that cetak uses to print
 * the receipt, and wpBaru opens the registration window for a new taxpayer.
 */
#include "assessments/UpendataanBPHTB.h"

#include "assessments/rules/AcquisitionDuty.h"
#include "office/pendaftaran.h"
#include "platform/db/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"
#include "platform/ui/QuantityEdit.h"
#include "returns/ReturnControls.h"
#include "returns/ReturnStatements.h"
#include "returns/SaveReturn.h"
#include "returns/rules/Relief.h"
#include "returns/rules/ReturnKinds.h"
#include "rules/Dates.h"
#include "services/HeaderRow.h"
#include "services/ReportHost.h"
#include "services/ShellHost.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"
#include "services/upilihrekening.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using platform::db::Query;
using platform::ui::AmountEdit;
using platform::ui::Messages;
using platform::ui::named;
using platform::ui::namedButton;
using platform::ui::QuantityEdit;

namespace {

// The blank form of cxMaskEdit2's mask: the fixed prefix followed by spaces in the 3, 3, 3 and 4
// digit groups, used to reset the field.
const QString EmptyNumber = QStringLiteral("38.09.   .   .   .    ");

const returns::ReturnKind &DutyKind()
{
    // Built once on the first call and reused by every window of this kind.
    static const returns::ReturnKind kind{QStringLiteral("spttb"),
                                          QStringLiteral("11"),
                                          {QStringLiteral("1")},
                                          QStringLiteral("Bukan WP Pajak BPHTB...!!!"),
                                          10,
                                          QStringLiteral("4.1.1.11.%"),
                                          false,
                                          false};
    return kind;
}

returns::ReturnWindowStyle duty()
{
    returns::ReturnWindowStyle style{"Formpendataanbphtb", QStringLiteral("Form Pendataan BPHTB"),
                                     QStringLiteral("  &Proses  >>")};
    style.placeholder = returns::ReturnWindowStyle::Placeholder::Keep;
    style.reliefEditable = true;
    style.accountOfOwnerToo = true;
    style.focusAfterNew = "cxDateSPT";
    style.turnoverTyped = false;
    style.turnoverShown = false;
    // An acquisition is entered in the month it is reported; the save asks
    // nothing and leaves the stored acquisition on screen for its receipt.
    style.periodOfThisMonth = true;
    style.askBeforeSave = false;
    style.keepShownAfterSave = true;
    return style;
}

// A value is returned only when the text parses as an amount with two decimals; empty or other
// text gives nullopt, which later code treats as absent.
std::optional<Money> typedAmount(const QLineEdit *edit)
{
    const TypedAmount typed = Money::parseTyped(edit->text(), 2);
    return typed.kind == TypedAmount::Kind::Amount ? std::optional<Money>(typed.amount) : std::nullopt;
}

// A field that cannot be read as a quantity gives nullopt rather than zero.
std::optional<Quantity> typedQuantity(const QuantityEdit *edit)
{
    std::optional<Quantity> q;
    return edit->typed(q, nullptr) ? q : std::nullopt;
}

// An absent stored value clears the edit instead of showing zero.
void showAmount(AmountEdit *edit, const std::optional<Money> &amount)
{
    if (amount)
        edit->setAmount(*amount);
    else
        edit->clear();
}

std::optional<Money> storedAmount(const Query &row, const char *field)
{
    return Money::fromVariant(row.value(QString::fromLatin1(field)));
}

} // namespace

TFormpendataanbphtb::TFormpendataanbphtb(QWidget *parent) : ReturnWindow(DutyKind(), duty(), parent)
{
    cxMaskEdit2 = named<QLineEdit>(nullptr, "cxMaskEdit2");
    // A literal prefix followed by digit groups of 3, 3, 3 and 4; the character after the
    // semicolon shows unfilled places as spaces.
    cxMaskEdit2->setInputMask(QStringLiteral("\\3\\8.\\0\\9.999.999.999.9999; "));
    eluas_tanah = named<QuantityEdit>(nullptr, "eluas_tanah");
    eluas_tanah->setField(QStringLiteral("Luas Tanah (Bumi)"), 2);
    NJOPT = returns::AmountField("NJOPT", QStringLiteral("NJOP Tanah"));
    eluas_bangunan = named<QuantityEdit>(nullptr, "eluas_bangunan");
    eluas_bangunan->setField(QStringLiteral("Luas Bangunan"), 2);
    NJOPB = returns::AmountField("NJOPB", QStringLiteral("NJOP Bangunan"));
    NJPBB = returns::AmountField("NJPBB", QStringLiteral("NJPBB"), true);
    NIPASAR = returns::AmountField("NIPASAR", QStringLiteral("Nilai Pasar / Nilai Jual Beli"));
    JENTB = named<QLineEdit>(nullptr, "JENTB");
    JENTB->setMaxLength(10);
    NOSERTF = named<QLineEdit>(nullptr, "NOSERTF");
    NOSERTF->setMaxLength(60);
    cxCheckBox1 = named<QCheckBox>(nullptr, "cxCheckBox1");
    cxCheckBox1->setText(QStringLiteral("Dengan Sertifikat"));
    eNPOP = returns::AmountField("eNPOP", QStringLiteral("NPOP"), true);
    eNPOP2 = returns::AmountField("eNPOP2", QStringLiteral("NPOP"), true);
    TARIFPC = named<QuantityEdit>(nullptr, "TARIFPC");
    TARIFPC->setField(QStringLiteral("Tarif"), 4);
    findChild<AmountEdit *>(QStringLiteral("cxDBCurrencyEdit1"))->setReadOnly(false); // "Bayar", by hand too

    auto *rate = new QHBoxLayout;
    rate->addWidget(eNPOP2);
    rate->addWidget(new QLabel(QStringLiteral("x")));
    rate->addWidget(TARIFPC);
    rate->addWidget(new QLabel(QStringLiteral("%")));
    // The rows go above the base form's own rows, in this order, through the at counter.
    QFormLayout *f = calculationForm();
    int at = 0;
    f->insertRow(at++, QStringLiteral("No. Obyek Pajak"), cxMaskEdit2);
    f->insertRow(at++, QStringLiteral("Luas Tanah (Bumi)"), eluas_tanah);
    f->insertRow(at++, QStringLiteral("NJOP Tanah"), NJOPT);
    f->insertRow(at++, QStringLiteral("Luas Bangunan"), eluas_bangunan);
    f->insertRow(at++, QStringLiteral("NJOP Bangunan"), NJOPB);
    f->insertRow(at++, QStringLiteral("NJPBB"), NJPBB);
    f->insertRow(at++, QStringLiteral("Nilai Pasar / Nilai Jual Beli"), NIPASAR);
    f->insertRow(at++, QStringLiteral("Jenis Perolehan hak atas tanah dan atau bangunan "), JENTB);
    f->insertRow(at++, QStringLiteral("Nomor Sertifikat"), NOSERTF);
    f->insertRow(at++, cxCheckBox1);
    f->insertRow(at++, QStringLiteral("NPOP"), eNPOP);
    f->insertRow(at++, QString(), rate);
    // Rows of the base form that this duty does not use are hidden; a name that is not found is
    // skipped.
    for (const char *hidden : {"cxDatetglomzawal", "cxDatetglomzberakhir", "cxDBComboBox3", "cxDBComboBox4",
                               "cxDBComboBox5", "cxDBCurrencyEdit3", "edbbungaspt"})
        if (auto *w = findChild<QWidget *>(QString::fromLatin1(hidden)))
            f->setRowVisible(w, false);
    f->labelForField(findChild<QWidget *>(QStringLiteral("cxDBCurrencyEdit1")))
        ->setProperty("text", QStringLiteral("Bayar"));

    btcetak = namedButton(nullptr, "btcetak", QStringLiteral("&Cetak Bukti Terima"));
    // Printing needs a stored entry's key, so the button is enabled only by startedEdit or by a
    // successful store.
    btcetak->setEnabled(false);
    cxButton2 = namedButton(nullptr, "cxButton2", QStringLiteral("&WP Baru"));
    auto *extra = new QHBoxLayout;
    extra->addStretch();
    extra->addWidget(btcetak);
    extra->addWidget(cxButton2);
    f->addRow(extra);

    // Typed only while an acquisition is entered; a saved one stays on screen for reading.
    for (QWidget *input : std::initializer_list<QWidget *>{cxMaskEdit2, eluas_tanah, NJOPT, eluas_bangunan, NJOPB,
                                                           NIPASAR, JENTB, NOSERTF, cxCheckBox1, TARIFPC,
                                                           findChild<QWidget *>(QStringLiteral("cxDBCurrencyEdit1"))})
        addOwnInput(input);

    // Only these four inputs are bound to columns; the tax-object number, the values, the rate and
    // the amounts are written by completeSave instead.
    binder().text(JENTB, "JENTB", "Jenis Perolehan", 10);
    binder().text(NOSERTF, "NOSERTF", "Nomor Sertifikat", 60);
    binder().quantity(eluas_tanah, "LUAST", "Luas Tanah (Bumi)", 2);
    binder().quantity(eluas_bangunan, "LUASB", "Luas Bangunan", 2);

    // Every input the duty depends on, including the relief field, recomputes when editing
    // finishes, and the certificate box recomputes on click.
    for (QLineEdit *e : std::initializer_list<QLineEdit *>{eluas_tanah, NJOPT, eluas_bangunan, NJOPB, NIPASAR, TARIFPC,
                                                           findChild<QLineEdit *>(QStringLiteral("edbkeringanan"))})
        connect(e, &QLineEdit::editingFinished, this, &TFormpendataanbphtb::recompute);
    connect(cxCheckBox1, &QCheckBox::clicked, this, &TFormpendataanbphtb::recompute);
    connect(btcetak, &QPushButton::clicked, this, &TFormpendataanbphtb::cetak);
    connect(cxButton2, &QPushButton::clicked, this, &TFormpendataanbphtb::wpBaru);
    cxMaskEdit2->setText(EmptyNumber);
}

// One condition is built per account part, for example PEND = :pend, and bound from the current
// row. With no tariff, the deduction is dropped and false is returned; otherwise NPOPTKP becomes
// the deduction and PCT the rate, both in the row and on screen.
bool TFormpendataanbphtb::readTariff(bool tell)
{
    Query tariff;
    QStringList conditions;
    for (const QString &part : AccountParts())
        conditions << part + QStringLiteral(" = :") + part.toLower();
    tariff.setSql(QStringLiteral("select * from \"refbphtbtarif\" where ") + conditions.join(QStringLiteral(" and ")));
    for (const QString &part : AccountParts())
        tariff.bind(part.toLower(), row()->value(part));
    tariff.open();
    if (tariff.isEmpty()) {
        m_deduction.reset();
        if (tell)
            Messages::warning(QStringLiteral("Tarif BPHTB untuk rekening ini belum ada...!!!"));
        return false;
    }
    m_deduction = tariff.asMoney(QStringLiteral("NPOPTKP"));
    row()->setValue(QStringLiteral("TARIFPC"), tariff.value(QStringLiteral("PCT")));
    TARIFPC->setQuantity(Quantity::fromVariant(tariff.value(QStringLiteral("PCT"))));
    return true;
}

void TFormpendataanbphtb::startedNew()
{
    // Without a tariff the new entry is abandoned, so no entry runs without a rate.
    if (!readTariff(true)) {
        abandon();
        return;
    }
    const QDate today = ServerNow().date();
    findChild<platform::ui::DateBox *>(QStringLiteral("cxDatebatasspt"))->setDate(today);
    const Query &taxpayer = taxpayerRow();
    findChild<QLabel *>(QStringLiteral("LblSptnama"))->setText(taxpayer.asString(QStringLiteral("PNAMA")));
    findChild<QLabel *>(QStringLiteral("LblSptalamat"))->setText(taxpayer.asString(QStringLiteral("PAL")));
    // The acquisition kind starts from the row's JEN column.
    JENTB->setText(row()->asString(QStringLiteral("JEN")));
    cxMaskEdit2->setText(EmptyNumber);
    for (AmountEdit *e : {NJOPT, NJOPB, NJPBB, NIPASAR, eNPOP, eNPOP2})
        e->clear();
    cxCheckBox1->setChecked(false);
    findChild<AmountEdit *>(QStringLiteral("cxDBCurrencyEdit1"))->clear();
}

void TFormpendataanbphtb::startedEdit()
{
    if (!readTariff(true)) {
        abandon();
        return;
    }
    const Query &r = *row();
    QStringList parts;
    // The tax-object number is rebuilt from the columns NOP1 to NOP6.
    for (int i = 1; i <= 6; ++i)
        parts << r.asString(QStringLiteral("NOP") + QString::number(i));
    cxMaskEdit2->setText(assessments::TaxObjectNumber(parts));
    showAmount(NJOPT, storedAmount(r, "NJOPT"));
    showAmount(NJOPB, storedAmount(r, "NJOPB"));
    showAmount(NJPBB, storedAmount(r, "NJPBB"));
    showAmount(NIPASAR, storedAmount(r, "NIPASAR"));
    // The certificate box always starts unticked when an entry is edited.
    cxCheckBox1->setChecked(false);
    // The stored duty stays until an input changes.
    const std::optional<Money> official = storedAmount(r, "NJPBB"), market = storedAmount(r, "NIPASAR");
    if (official) {
        // NPOP is the larger of the market and official values less the deduction. For example, an
        // official value of 100,000,000, a market value of 120,000,000 and a deduction of
        // 60,000,000 give 60,000,000; it is shown only when an official value is stored.
        const Money base = market && *market > *official ? *market : *official;
        eNPOP->setAmount(base - m_deduction.value_or(Money()));
        eNPOP2->setAmount(base - m_deduction.value_or(Money()));
    }
    m_printKey = entryKey();
    btcetak->setEnabled(true);
}

// The deduction is dropped so the next entry must read its own tariff.
void TFormpendataanbphtb::entryEnded() { m_deduction.reset(); }

void TFormpendataanbphtb::cleared()
{
    for (AmountEdit *e : {NJOPT, NJOPB, NJPBB, NIPASAR, eNPOP, eNPOP2})
        e->clear();
    cxMaskEdit2->setText(EmptyNumber);
    TARIFPC->clear();
}

void TFormpendataanbphtb::accountChanged()
{
    // The duty's rate is its tariff's, not the account's.
    if (entryStarted())
        readTariff(true);
    recompute();
}

// The official total overwrites NJPBB only when it can be computed, so a typed NJPBB is kept when
// an area or value is missing.
void TFormpendataanbphtb::recompute()
{
    if (!entryStarted())
        return;
    // One rule for every change: the official values, then the duty.
    const assessments::OfficialValues official = assessments::ComputeOfficialValues(
        typedQuantity(eluas_tanah), typedAmount(NJOPT), typedQuantity(eluas_bangunan), typedAmount(NJOPB));
    if (official.total)
        NJPBB->setAmount(*official.total);
    showDuty();
}

void TFormpendataanbphtb::showDuty()
{
    assessments::DutyInput in;
    in.official = typedAmount(NJPBB);
    in.market = typedAmount(NIPASAR);
    in.withCertificate = cxCheckBox1->isChecked();
    // Ticking cxhari sets the deduction to zero; otherwise the tariff's deduction is used, or zero
    // when there is none.
    in.deduction =
        findChild<QCheckBox *>(QStringLiteral("cxhari"))->isChecked() ? Money() : m_deduction.value_or(Money());
    in.ratePercent = typedQuantity(TARIFPC).value_or(Quantity());
    in.relief = returns::WholeNumber(findChild<QLineEdit *>(QStringLiteral("edbkeringanan")));
    const std::optional<assessments::Duty> d = assessments::ComputeDuty(in);
    // When no duty can be computed, the fields keep their previous amounts.
    if (!d)
        return;
    eNPOP->setAmount(d->net);
    eNPOP2->setAmount(d->net);
    // The same duty fills both the payment field and the tax field.
    findChild<AmountEdit *>(QStringLiteral("cxDBCurrencyEdit1"))->setAmount(d->amount);
    findChild<AmountEdit *>(QStringLiteral("cxedtpajak"))->setAmount(d->amount);
}

bool TFormpendataanbphtb::completeSave(returns::ReturnSave &save)
{
    // A certificate number is required before anything else is checked.
    if (NOSERTF->text().trimmed().isEmpty()) {
        Messages::warning(QStringLiteral("No Sertifikat harus Diisi...!!!"));
        platform::ui::focusField(NOSERTF);
        return false;
    }
    std::optional<Money> njopt, njopb, market, tax;
    std::optional<Quantity> rate;
    auto *bayar = findChild<AmountEdit *>(QStringLiteral("cxDBCurrencyEdit1"));
    // If any field fails to read, the save stops with no message of its own.
    if (!NJOPT->read(njopt) || !NJOPB->read(njopb) || !NIPASAR->read(market) || !TARIFPC->read(rate) ||
        !bayar->read(tax))
        return false;
    const std::optional<int> relief = returns::WholeNumber(findChild<QLineEdit *>(QStringLiteral("edbkeringanan")));
    // A relief above 100 is refused; an empty relief field passes.
    if (relief && *relief > 100) {
        Messages::warning(returns::ReliefTooLarge);
        return false;
    }
    QVariantMap &v = save.values;
    const QStringList parts = assessments::TaxObjectParts(cxMaskEdit2->text());
    // TaxObjectParts must return six parts here, one for each column from NOP1 to NOP6.
    for (int i = 0; i < 6; ++i)
        v.insert(QStringLiteral("NOP") + QString::number(i + 1), parts.at(i));
    const assessments::OfficialValues official =
        assessments::ComputeOfficialValues(typedQuantity(eluas_tanah), njopt, typedQuantity(eluas_bangunan), njopb);
    auto amount = [](const std::optional<Money> &m) { return m ? m->toVariant() : QVariant(); };
    v.insert(QStringLiteral("NJOPT"), amount(njopt));
    v.insert(QStringLiteral("NJOPB"), amount(njopb));
    if (official.land)
        v.insert(QStringLiteral("HARGAT"), official.land->toVariant());
    if (official.building)
        v.insert(QStringLiteral("HARGAB"), official.building->toVariant());
    // A computed official total takes priority over a typed NJPBB.
    const std::optional<Money> njpbb = official.total ? official.total : typedAmount(NJPBB);
    v.insert(QStringLiteral("NJPBB"), amount(njpbb));
    v.insert(QStringLiteral("NIPASAR"), amount(market));
    v.insert(QStringLiteral("TARIFPC"), rate ? rate->toVariant() : QVariant());
    // Unlike showDuty, the deduction passed here is zero, and only the duty's base is stored, as
    // RPOMZ.
    assessments::DutyInput in{njpbb, market, cxCheckBox1->isChecked(), Money(), rate.value_or(Quantity()), relief};
    if (const std::optional<assessments::Duty> d = assessments::ComputeDuty(in))
        v.insert(QStringLiteral("RPOMZ"), d->base.toVariant());
    // All three tax columns take the payment field's amount, or zero when it is empty.
    for (const char *column : {"PAJAK", "RPSKP", "RPSSKP"})
        v.insert(QString::fromLatin1(column), tax.value_or(Money()).toVariant());
    v.remove(QStringLiteral("BUSPT"));
    return true;
}

QString TFormpendataanbphtb::store(const returns::ReturnSave &save)
{
    // An empty refusal means the save succeeded, and only then is the key kept for printing.
    const QString refusal = returns::SaveReturn(save);
    if (refusal.isEmpty()) {
        m_printKey = save.key;
        btcetak->setEnabled(true);
    }
    return refusal;
}

void TFormpendataanbphtb::cetak()
{
    ShellHost *main = ShellHost::instance();
    if (!main)
        return;
    // The print query uses the same key as the entry, nopok with thp and blp, and adds the account
    // name and the district and subdistrict names for both addresses.
    Query *rows = main->ZQreport;
    rows->close();
    rows->setSql(QStringLiteral(
        "select \"spttb\".*, \"wpr\".*, (select NMREK from \"tblrek\" where \"tblrek\".PEND = \"spttb\".PEND and "
        "\"tblrek\".PAD = \"spttb\".PAD and \"tblrek\".PJK = \"spttb\".PJK and \"tblrek\".AYT = \"spttb\".AYT and "
        "\"tblrek\".JEN = \"spttb\".JEN and \"tblrek\".SUB = \"spttb\".SUB) as NMREK, "
        "(select NMKEC from \"tabkec\" where KEC = \"wpr\".BKEC) as bnmkec, "
        "(select NMKEL from \"tabkel\" where KEC = \"wpr\".BKEC and KEL = \"wpr\".BKEL) as bnmkel, "
        "(select NMKEC from \"tabkec\" where KEC = \"wpr\".PKEC) as pnmkec, "
        "(select NMKEL from \"tabkel\" where KEC = \"wpr\".PKEC and KEL = \"wpr\".PKEL) as pnmkel "
        "from \"spttb\" inner join \"wpr\" on \"spttb\".NOPOK = \"wpr\".NOPOK "
        "where \"spttb\".NOPOK = :nopok and \"spttb\".THP = :thp and \"spttb\".BLP = :blp order by \"spttb\".HRP"));
    rows->bind(QStringLiteral("nopok"), m_printKey.nopok);
    rows->bind(QStringLiteral("thp"), m_printKey.thp);
    rows->bind(QStringLiteral("blp"), m_printKey.blp);
    rows->open();
    // Due 7 days after the entry date; without one, 7 days after today.
    QDate entered = rows->isEmpty()
                        ? QDate()
                        : DateFromParts(rows->value(QStringLiteral("THESPT")), rows->value(QStringLiteral("BLESPT")),
                                        rows->value(QStringLiteral("HRESPT")));
    if (!entered.isValid())
        entered = ServerNow().date();
    main->ZQvreport->close();
    // The header row holds the computed due date and the current operator's name.
    HeaderRow({QStringLiteral("TGLjthtempo"), QStringLiteral("namaoperator")},
              {LongDate(entered.addDays(7)), shellState().OperatorName})
        .applyTo(*main->ZQvreport);
    main->ZQvreport->open();
    PrintTemplate(QStringLiteral("DRAFT BPS BARU.fr3"));
}

void TFormpendataanbphtb::wpBaru()
{
    CloseOtherForms(QStringLiteral("fpendaftaran"));
    auto *window = qobject_cast<Tfpendaftaran *>(platform::ui::Frame::find(QStringLiteral("fpendaftaran")));
    if (!window) {
        window = new Tfpendaftaran;
        platform::ui::Frame::show(window);
    }
    // The existing registration window is reused when it is open, and it is prepared for a new
    // registration before its group is restricted.
    PrepareNewRegistration(window, false);
    // The duty is owed by personal taxpayers of group 1 only.
    if (auto *group = window->findChild<QComboBox *>(QStringLiteral("cxDBComboBox5"))) {
        group->clear();
        group->addItem(QStringLiteral("1"));
        group->setCurrentIndex(0);
    }
    platform::ui::Frame::bringToFront(window);
}
