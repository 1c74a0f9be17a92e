/*
 * A shared search dialog for returns that have no letter yet, specialised by Kind into
 * advertisement, entertainment, groundwater and groundwater-by-taxpayer variants that differ in
 * table, visible filters and numbering. The constructor builds the fields, hides those a Kind does
 * not use, and wires the letter date, the code combo and the period pickers so they recompute the
 * due date or propose a first letter number. On its first show the dialog seeds its dates from the
 * server clock. cari checks the number and dates, builds a bound statement from the filters, and
 * opens it into the data module's Qpenetapanview query. It then hands the rows, the header labels
 * and the statement to the numbering grid, finding or creating that grid before closing itself.
 */
#include "assessments/UnassessedSearch.h"

#include "assessments/AssessmentStatements.h"
#include "assessments/DocumentNumbers.h"
#include "assessments/penetapangrid.h"
#include "assessments/rules/AssessmentRules.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"
#include "returns/ReturnControls.h"
#include "services/ShellHost.h"
#include "services/ShellServices.h"
#include "services/udatamodul.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

using platform::db::BoundStatement;
using platform::db::Query;
using platform::ui::DateBox;
using platform::ui::Messages;
using platform::ui::named;

UnassessedSearch::UnassessedSearch(const QString &name, const QString &title, Kind kind)
    : SearchDialog(name, title, nullptr), m_kind(kind)
{
    const bool advertisement = kind == Kind::Advertisement;
    const bool byTaxpayer = kind == Kind::GroundwaterByTaxpayer;
    datetahun = returns::PeriodPicker("datetahun", "yyyy");
    datebulan = returns::PeriodPicker("datebulan", "MMMM");
    KODE = named<QComboBox>(nullptr, "KODE");
    // The empty first entry means no code filter: cari adds a condition only for a non-empty code.
    KODE->addItem(QString());
    KODE->addItems(advertisement
                       ? QStringList{QStringLiteral("T"), QStringLiteral("I"), QStringLiteral("U"), QStringLiteral("M"),
                                     QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("B")}
                       : QStringList{QStringLiteral("O")});
    // Advertisement searches filter by street and the other kinds filter by district, except
    // GroundwaterByTaxpayer, which gets no lookup. In that case cxLookupComboBox1 stays null, and
    // every later use checks it first.
    if (advertisement)
        cxLookupComboBox1 = ClearableLookup::over(
            "cxLookupComboBox1", ListQuery(this, "zqjalan", QStringLiteral("select * from \"tabjalan\" order by KODE")),
            QStringLiteral("NMJLN"));
    else if (!byTaxpayer)
        cxLookupComboBox1 = ClearableLookup::over(
            "cxLookupComboBox1", ListQuery(this, "zqkecamatan", DistrictListSql()), QStringLiteral("NMKEC"));
    if (cxLookupComboBox1)
        m_lists << cxLookupComboBox1->query();
    enomornota = platform::ui::namedEdit(nullptr, "enomornota");
    digitsOnly(enomornota, 9);
    cxDateentryspt = named<DateBox>(nullptr, "cxDateentryspt");
    cxDateentryspt->setCaption(QStringLiteral("Tgl. Entry SPT"));
    // Both groundwater kinds count here; for them the letter date is captioned as an entry date
    // rather than a print date.
    const bool groundwater = kind == Kind::Groundwater || byTaxpayer;
    cxDateentryskpt = named<DateBox>(nullptr, "cxDateentryskpt");
    cxDateentryskpt->setCaption(groundwater ? QStringLiteral("Tgl. Entry SKPD") : QStringLiteral("Tgl. Cetak SKPD"));
    cxDateBatasSKPD = named<DateBox>(nullptr, "cxDateBatasSKPD");
    cxDateBatasSKPD->setCaption(QStringLiteral("Tgl. Batas SKPD"));
    cxCheckmanual = named<QCheckBox>(nullptr, "cxCheckmanual");
    cxCheckmanual->setText(QStringLiteral("Check List manual"));

    auto *form = new QFormLayout;
    auto *period = new QHBoxLayout;
    period->addWidget(datetahun);
    period->addWidget(datebulan);
    form->addRow(QStringLiteral("Tanggal Pajak"), period);
    // enopok exists only for the by-taxpayer kind and stays nullptr otherwise, which cari relies
    // on before reading it.
    if (byTaxpayer) {
        enopok = platform::ui::namedEdit(nullptr, "enopok");
        digitsOnly(enopok, 9);
        form->addRow(QStringLiteral("Nopok NPWPD"), enopok);
    }
    auto *kode = new QHBoxLayout;
    kode->addWidget(KODE);
    kode->addWidget(new QLabel(advertisement ? QStringLiteral("( I ):Insident  (T):Tetap")
                                             : QStringLiteral("(O):Offc   (S):Self")));
    form->addRow(advertisement ? QStringLiteral("Kode") : QStringLiteral("Dengan Cara"), kode);
    if (cxLookupComboBox1)
        form->addRow(advertisement ? QStringLiteral("Kode Jalan") : QStringLiteral("Kecamatan"), cxLookupComboBox1);
    form->addRow(QStringLiteral("No Nota"), enomornota);
    form->addRow(QStringLiteral("Tgl. Entry SPT"), cxDateentryspt);
    form->addRow(groundwater ? QStringLiteral("Tgl. Entry SKPD") : QStringLiteral("Tgl. Cetak SKPD"), cxDateentryskpt);
    form->addRow(QStringLiteral("Tgl. Batas SKPD"), cxDateBatasSKPD);
    form->addRow(QString(), cxCheckmanual);
    // The month picker is hidden for the kinds that filter by year alone; cari sets period.month
    // only for Entertainment and Groundwater.
    if (kind == Kind::Advertisement || byTaxpayer)
        datebulan->hide();
    // For the by-taxpayer kind, hiding KODE makes cari's code empty, and hiding the entry date
    // makes letterDateGiven treat the entry date as absent.
    if (byTaxpayer) {
        KODE->hide();
        cxDateentryspt->hide();
        form->labelForField(cxDateentryspt)->hide();
        form->labelForField(kode)->hide();
        // This hides each widget in the code row, including the legend label, since the row's
        // label alone would leave them visible.
        for (int i = 0; i < kode->count(); ++i)
            if (QWidget *w = kode->itemAt(i)->widget())
                w->hide();
    }
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(platform::ui::buttonRow({btcari, btkeluar}));
    if (groundwater)
        btkeluar->setText(QStringLiteral("Keluar"));

    // textEdited fires only when the user types, not on setDate, so m_typed marks a typed letter
    // date until letterDateGiven reads and clears it.
    connect(cxDateentryskpt, &QLineEdit::textEdited, this, [this] { m_typed = true; });
    connect(cxDateentryskpt, &QLineEdit::editingFinished, this, &UnassessedSearch::letterDateGiven);
    if (advertisement)
        connect(KODE, &QComboBox::currentTextChanged, this, &UnassessedSearch::kindChanged);
    // Groundwater proposes a number once the month is picked, and the by-taxpayer kind once the
    // year is picked; both number within sptibt for the picked year.
    if (kind == Kind::Groundwater)
        connect(datebulan, &QDateEdit::editingFinished, this,
                [this] { proposeNumber(QStringLiteral("sptibt"), datetahun->date().year()); });
    if (byTaxpayer)
        connect(datetahun, &QDateEdit::editingFinished, this,
                [this] { proposeNumber(QStringLiteral("sptibt"), datetahun->date().year()); });
}

// m_started makes the seeding run once, so hiding and reshowing the dialog keeps what the user
// entered.
void UnassessedSearch::showEvent(QShowEvent *event)
{
    SearchDialog::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    const QDate today = ServerNow().date();
    datetahun->setDate(today);
    // The month picker starts at January of the current year, while the year picker starts at
    // today.
    datebulan->setDate(QDate(today.year(), 1, 1));
    cxDateentryskpt->setDate(today);
    m_typed = true; // set as a typed date is
    letterDateGiven();
}

// Both groundwater kinds fall to the default and share sptibt.
QString UnassessedSearch::table() const
{
    switch (m_kind) {
    case Kind::Advertisement:
        return QStringLiteral("sptre");
    case Kind::Entertainment:
        return QStringLiteral("spthi");
    default:
        return QStringLiteral("sptibt");
    }
}

// m_typed is read and cleared at once, so each flag affects one computation only. An unreadable or
// empty letter date leaves the due date as it was.
void UnassessedSearch::letterDateGiven()
{
    const bool typed = m_typed;
    m_typed = false;
    QDate letter;
    if (!cxDateentryskpt->readDate(&letter) || !letter.isValid())
        return;
    if (m_kind == Kind::Advertisement || m_kind == Kind::Entertainment) {
        // Only an advertisement with code T gets 30; every other advertisement code, and every
        // entertainment search, gets 1.
        const int offset = m_kind == Kind::Advertisement && KODE->currentText() == QLatin1String("T") ? 30 : 1;
        cxDateBatasSKPD->setDate(assessments::AssessmentDueDate(letter, offset));
        return;
    }
    QDate entry;
    // An unreadable entry date, or one hidden for the by-taxpayer kind, is passed on as an invalid
    // QDate.
    if (!cxDateentryspt->readDate(&entry) || cxDateentryspt->isHidden())
        entry = QDate();
    // A typed letter date uses the on-change rule, while a date set from code or the calendar also
    // weighs the entry date. When the chosen rule yields no date, the due date is left unchanged.
    const std::optional<QDate> due = typed ? assessments::GroundwaterDueDateOnChange(letter)
                                           : assessments::GroundwaterDueDateOnCalendar(letter, entry);
    if (due)
        cxDateBatasSKPD->setDate(*due);
}

// A change of advertisement code recomputes the due date with the new offset, for example 30 days
// after the letter date for T, and proposes a fresh first number.
void UnassessedSearch::kindChanged()
{
    m_typed = false;
    QDate letter;
    if (cxDateentryskpt->readDate(&letter) && letter.isValid())
        cxDateBatasSKPD->setDate(
            assessments::AssessmentDueDate(letter, KODE->currentText() == QLatin1String("T") ? 30 : 1));
    // The advertisement letters are numbered in the server's year.
    proposeNumber(QStringLiteral("sptre"), ServerNow().date().year());
}

void UnassessedSearch::proposeNumber(const QString &table, int year)
{
    // Letter numbers are counted in NOUSKP within THP, the two-digit year, so 2024 is passed as
    // 24.
    assessments::DocumentNumbering numbering{table, QStringLiteral("NOUSKP"), QStringLiteral("THP"), year % 100, {}};
    enomornota->setText(QString::number(assessments::TakeDocumentNumber(numbering)));
}

// Every failed check returns false and leaves the dialog open; true is returned only after the
// grid is filled and the dialog has closed.
bool UnassessedSearch::cari()
{
    if (enomornota->text().trimmed().isEmpty()) {
        Messages::information(QStringLiteral("Nomor Nota harus Terisi...!!!"));
        platform::ui::focusField(enomornota);
        return false;
    }
    QDate letter, due, entry;
    // If any date box cannot read its text, the search stops here without a message of its own. An
    // empty entry date is allowed, because only the letter date and due date must be valid.
    if (!cxDateentryskpt->read(&letter) || !cxDateBatasSKPD->read(&due) || !cxDateentryspt->read(&entry))
        return false;
    if (!letter.isValid()) {
        Messages::information(QStringLiteral("Tanggal SKPd harus Terisi...!!!"));
        platform::ui::focusField(cxDateentryskpt);
        return false;
    }
    if (!due.isValid()) {
        Messages::information(QStringLiteral("Tanggal Batas SKPd harus Terisi...!!!"));
        platform::ui::focusField(cxDateBatasSKPD);
        return false;
    }
    const QString t = table();
    BoundStatement st;
    st.sql = assessments::UnassessedSelection(t);
    const QString code = !KODE->isHidden() ? KODE->currentText() : QString();
    if (m_kind == Kind::Advertisement) {
        if (code == QLatin1String("I"))
            st.sql += QStringLiteral(" AND \"sptre\".KDRE <> 'T'");
        else if (!code.isEmpty())
            st.sql += QStringLiteral(" AND \"sptre\".KDRE = ") + st.add(code);
        // Chosen yields null when the lookup has no choice, and then no street or district
        // condition is added.
        if (const QVariant street = Chosen(cxLookupComboBox1, QStringLiteral("KODE")); !street.isNull())
            st.sql += QStringLiteral(" AND \"sptre\".KDJLN = ") + st.add(street);
    } else if (m_kind != Kind::GroundwaterByTaxpayer) {
        if (!code.isEmpty())
            st.sql += QStringLiteral(" AND \"wpr\".CARA = ") + st.add(code);
        if (const QVariant kec = Chosen(cxLookupComboBox1, QStringLiteral("KEC")); !kec.isNull())
            st.sql += QStringLiteral(" AND \"wpr\".BKEC = ") + st.add(kec);
    }
    // q qualifies the period columns with the table, for example "sptre". for advertisements.
    const QString q = QStringLiteral("\"%1\".").arg(t);
    assessments::PeriodFilter period;
    period.year = datetahun->date().year();
    if (m_kind == Kind::Entertainment || m_kind == Kind::Groundwater)
        period.month = datebulan->date().month();
    // The by-taxpayer kind leaves the entry date out because its entry-date box is hidden.
    if (m_kind != Kind::GroundwaterByTaxpayer)
        period.entryDate = entry;
    st.sql += assessments::PeriodConditions(period, st, q);
    // enopok is non-null only for the by-taxpayer kind, and a blank value adds no condition.
    if (enopok && !enopok->text().trimmed().isEmpty())
        st.sql += QStringLiteral(" AND \"wpr\".NOPOK = ") + st.add(enopok->text().trimmed().toLongLong());
    const QString order = assessments::UnassessedOrder(t);

    Query *found = Tdm::instance()->Qpenetapanview;
    found->close();
    // st is kept without its ORDER BY and is handed to the grid together with the order, while
    // only this copy carries the order when the query is opened.
    BoundStatement ordered = st;
    ordered.sql += order;
    ordered.applyTo(*found);
    found->open();
    // Only the by-taxpayer search reports an empty result; the other kinds go on to show an empty
    // grid.
    if (m_kind == Kind::GroundwaterByTaxpayer && found->isEmpty())
        Messages::information(QStringLiteral("Data Tidak Ditemukan.. !!!"));
    if (ShellHost *main = ShellHost::instance())
        main->ZQreport->close();

    // An open numbering grid is reused and refilled; a new one is created only when none is found.
    auto *grid = qobject_cast<Tfpenetapangrid *>(platform::ui::Frame::find(QStringLiteral("fpenetapangrid")));
    if (!grid) {
        grid = new Tfpenetapangrid;
        platform::ui::Frame::show(grid);
    }
    grid->lbltahun->setText(QString::number(period.year));
    // The by-taxpayer kind has no entry date, so its header shows the server's current date
    // instead.
    grid->lbltglentry->setText(m_kind == Kind::GroundwaterByTaxpayer ? HeaderDate(ServerNow().date())
                                                                     : HeaderDate(entry));
    grid->tglskpd->setText(HeaderDate(letter));
    grid->lblkodejalan->setText(cxLookupComboBox1 && cxLookupComboBox1->hasChoice() ? cxLookupComboBox1->currentText()
                                                                                    : QString());
    grid->lblcara->setText(code);
    grid->datepenetapantglskp->setDate(letter);
    grid->datepenetapantglbatasskp->setDate(due);
    grid->lblpenanda->setText(t);
    grid->enomornota->setText(enomornota->text().trimmed());
    grid->keepStatement(st, order);
    grid->btcari->show();
    // Ticking the manual check list fills the grid without numbers; otherwise numbering starts
    // from the number in enomornota.
    grid->fill(*found,
               cxCheckmanual->isChecked() ? AssessmentGrid::Numbering::None : AssessmentGrid::Numbering::FromStart,
               letter);
    platform::ui::Frame::bringToFront(grid);
    closeWindow();
    return true;
}
