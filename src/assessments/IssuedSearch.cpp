/*
 * Builds the search form for issued assessment letters and, on a search, turns its fields into one
 * SQL filter over the chosen tax kind's table. It opens the shared Qpenetapanview query with that
 * filter and hands the rows to a grid chosen by the purpose. The constructor adds the year
 * checkbox and the assessment-date range only for the by-date reprint, and hides the month and day
 * choices for mail-merge. showEvent sets the period pickers once, and letterDateGiven keeps the
 * due date following the SKPD entry date. cari validates the fields, builds the statement, fills
 * the grid's header labels and closes the dialog.
 */
#include "assessments/IssuedSearch.h"

#include "assessments/AssessmentStatements.h"
#include "assessments/PenetapangridCetakulang.h"
#include "assessments/UPenetapanUbahDatagrid.h"
#include "assessments/rules/AssessmentRules.h"
#include "assessments/uCetapenetapanmailmergegridk.h"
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

namespace {

// These are the entries after the empty first item of cxComboBox1, and their order fixes the index
// that table() maps to a table, so reordering them changes which table is searched.
const QStringList Kinds{QStringLiteral("Pajak Air Tanah"), QStringLiteral("Pajak Reklame"),
                        QStringLiteral("Pajak Hiburan")};

// Creates a named DateBox with no parent and gives it its caption; the form layout below takes it
// over.
DateBox *dateField(const char *name, const QString &caption)
{
    auto *box = named<DateBox>(nullptr, name);
    box->setCaption(caption);
    return box;
}

} // namespace

IssuedSearch::IssuedSearch(const QString &name, const QString &title, Purpose purpose)
    : SearchDialog(name, title, nullptr), m_purpose(purpose)
{
    const bool mailMerge = purpose == Purpose::MailMerge;
    cxComboBox1 = named<QComboBox>(nullptr, "cxComboBox1");
    // Index 0 stays empty, so table() returns nothing until a kind is chosen and cari refuses to
    // search.
    cxComboBox1->addItem(QString());
    // Mail-merge offers only the first kind, so its only searchable table is sptibt at index 1.
    cxComboBox1->addItems(mailMerge ? QStringList{Kinds.first()} : Kinds);
    datetahun = returns::PeriodPicker("datetahun", "yyyy");
    datebulan = returns::PeriodPicker("datebulan", "MMMM");
    Datehari = returns::PeriodPicker("Datehari", "dd");
    cxbulan = named<QCheckBox>(nullptr, "cxbulan");
    cxhari = named<QCheckBox>(nullptr, "cxhari");
    KODE = ChoiceList("KODE", {QStringLiteral("T"), QStringLiteral("I"), QStringLiteral("U"), QStringLiteral("M"),
                               QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("B")});
    enomornota = platform::ui::namedEdit(nullptr, "enomornota");
    // Limited through digitsOnly with 9, and read in cari with toLongLong, where empty text gives
    // 0.
    digitsOnly(enomornota, 9);
    cxDateentryspt = dateField("cxDateentryspt", QStringLiteral("Tgl. Entry SPT"));
    cxDateentryskpt = dateField("cxDateentryskpt", QStringLiteral("Tgl. Entry SKPD"));
    cxDateBatasSKPD = dateField("cxDateBatasSKPD", QStringLiteral("Tgl. Batas SKPD"));
    cxCheckmanual = named<QCheckBox>(nullptr, "cxCheckmanual");
    cxCheckmanual->setText(QStringLiteral("Check List manual"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Jenis Pajak"), cxComboBox1);
    auto *period = new QHBoxLayout;
    // cxtahun exists only for the by-date reprint; for every other purpose it stays null, and cari
    // then always filters by year.
    if (purpose == Purpose::ReprintByDate) {
        cxtahun = named<QCheckBox>(nullptr, "cxtahun");
        period->addWidget(cxtahun);
    }
    period->addWidget(datetahun);
    period->addWidget(cxbulan);
    period->addWidget(datebulan);
    period->addWidget(cxhari);
    period->addWidget(Datehari);
    form->addRow(QStringLiteral("Tanggal Pajak"), period);
    auto *kode = new QHBoxLayout;
    kode->addWidget(KODE);
    kode->addWidget(new QLabel(QStringLiteral("( I ):Insident  (T):Tetap")));
    form->addRow(QStringLiteral("Kode"), kode);
    form->addRow(QStringLiteral("No Nota"), enomornota);
    form->addRow(QStringLiteral("Tgl. Entry SPT"), cxDateentryspt);
    form->addRow(QStringLiteral("Tgl. Entry SKPD"), cxDateentryskpt);
    form->addRow(QStringLiteral("Tgl. Batas SKPD"), cxDateBatasSKPD);
    form->addRow(QString(), cxCheckmanual);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    // The assessment-date range exists only for the by-date reprint, which is why cari tests
    // cxDateEdit1 for null before reading the range.
    if (purpose == Purpose::ReprintByDate) {
        auto *range = platform::ui::namedGroup(nullptr, "cxGroupBox2", QStringLiteral("  Berdasar Tanggal Ketetapan"));
        cxDateEdit1 = dateField("cxDateEdit1", QStringLiteral("Tgl. SKPD"));
        cxDateEdit2 = dateField("cxDateEdit2", QStringLiteral("S/D"));
        auto *row = new QHBoxLayout(range);
        row->addWidget(new QLabel(QStringLiteral("Tgl. SKPD")));
        row->addWidget(cxDateEdit1);
        row->addWidget(new QLabel(QStringLiteral("S/D")));
        row->addWidget(cxDateEdit2);
        layout->addWidget(range);
        connect(cxDateEdit1, &QLineEdit::editingFinished, this, &IssuedSearch::letterDateGiven);
        connect(cxDateEdit2, &QLineEdit::editingFinished, this, &IssuedSearch::letterDateGiven);
    }
    layout->addLayout(platform::ui::buttonRow({btcari, btkeluar}));
    btkeluar->setText(QStringLiteral("Keluar"));
    // Mail-merge hides the month and day choices; cari then always takes the month from datebulan
    // and never takes a day.
    if (mailMerge) {
        cxbulan->hide();
        cxhari->hide();
        Datehari->hide();
    }
    connect(cxDateentryskpt, &QLineEdit::editingFinished, this, &IssuedSearch::letterDateGiven);
}

void IssuedSearch::showEvent(QShowEvent *event)
{
    SearchDialog::showEvent(event);
    // Only the first show sets the pickers, so showing the dialog again keeps the period the clerk
    // chose.
    if (m_started)
        return;
    m_started = true;
    // The maintenance search starts at today, the others at the first day of 2013.
    const QDate start = m_purpose == Purpose::Maintenance ? ServerNow().date() : QDate(2013, 1, 1);
    datetahun->setDate(start);
    datebulan->setDate(start);
    Datehari->setDate(start);
}

QString IssuedSearch::table() const
{
    // Maps the kind's index to its table: 1 gives sptibt, 2 gives sptre and 3 gives spthi. Index 0
    // (the empty item) and no selection (-1) give an empty name.
    switch (cxComboBox1->currentIndex()) {
    case 1:
        return QStringLiteral("sptibt");
    case 2:
        return QStringLiteral("sptre");
    case 3:
        return QStringLiteral("spthi");
    default:
        return {};
    }
}

void IssuedSearch::letterDateGiven()
{
    // A failed read or an invalid date leaves the due date as it is; otherwise the due date
    // becomes AssessmentDueDate of the letter date with 30.
    QDate letter;
    if (cxDateentryskpt->readDate(&letter) && letter.isValid())
        cxDateBatasSKPD->setDate(assessments::AssessmentDueDate(letter, 30));
}

AssessmentGrid *IssuedSearch::makeGrid()
{
    // Both reprint purposes share TfpenetapangridCetakulang, and the grid is shown before cari
    // fills it.
    AssessmentGrid *grid = nullptr;
    if (m_purpose == Purpose::Maintenance)
        grid = new TFPenetapanUbahDatagrid;
    else if (m_purpose == Purpose::MailMerge)
        grid = new TfCetakpenetapangridMailmerge;
    else
        grid = new TfpenetapangridCetakulang;
    platform::ui::Frame::show(grid);
    return grid;
}

bool IssuedSearch::cari()
{
    // The checks run in field order; each failure focuses the field it names and returns false,
    // leaving the dialog open.
    const QString t = table();
    if (t.isEmpty()) {
        Messages::information(QStringLiteral("Jenis Pajak Harus di Tentukan   !!!"));
        platform::ui::focusField(cxComboBox1);
        return false;
    }
    QDate entry, letter, due, from, to;
    // A false read ends the search with no message here. A read that succeeds can still give an
    // invalid date, which the later checks test where a date is required.
    if (!cxDateentryspt->read(&entry) || !cxDateentryskpt->read(&letter) || !cxDateBatasSKPD->read(&due))
        return false;
    if (cxDateEdit1 && (!cxDateEdit1->read(&from) || !cxDateEdit2->read(&to)))
        return false;
    const bool reprint = m_purpose == Purpose::Reprint || m_purpose == Purpose::ReprintByDate;
    if (m_purpose == Purpose::Reprint && !letter.isValid()) {
        Messages::information(QStringLiteral("Tanggal Entry SKPD Harap  di isi   !!!"));
        platform::ui::focusField(cxDateentryskpt);
        return false;
    }
    // The by-date reprint requires a range start in 2014 or later, so 31 Dec 2013 is refused; the
    // range end is not checked here.
    if (m_purpose == Purpose::ReprintByDate && (!from.isValid() || from.year() < 2014)) {
        Messages::information(QStringLiteral("Aplikasi Belum mendukung Untuk Pembetulan data dibawah 2014"));
        platform::ui::focusField(cxDateEdit1);
        return false;
    }
    const QString code = KODE->currentText();
    const bool advertisement = t == QLatin1String("sptre");
    // Advertisement reprints need a code, while the maintenance and mail-merge searches may leave
    // it empty and then get no KDRE condition.
    if (reprint && advertisement && code.isEmpty()) {
        Messages::information(QStringLiteral("Jenis Reklame harus diisi   !!!"));
        platform::ui::focusField(KODE);
        return false;
    }

    BoundStatement st;
    st.sql = m_purpose == Purpose::Maintenance ? assessments::MaintenanceSelection(t)
             : m_purpose == Purpose::MailMerge ? assessments::MailMergeSelection()
                                               : assessments::ReprintSelection(t);
    if (advertisement && !code.isEmpty()) {
        if (reprint && code == QLatin1String("I"))
            st.sql += QStringLiteral(" AND \"sptre\".KDRE <> 'T'");
        else
            st.sql += QStringLiteral(" AND \"sptre\".KDRE = ") + st.add(code);
    }
    assessments::PeriodFilter period;
    // An unticked box gives 0 for its part, and the year counts unless the by-date reprint's year
    // box is unticked. For example, March 2015 with only cxbulan ticked gives year 2015, month 3
    // and day 0.
    period.year = !cxtahun || cxtahun->isChecked() ? datetahun->date().year() : 0;
    period.month = m_purpose == Purpose::MailMerge || cxbulan->isChecked() ? datebulan->date().month() : 0;
    period.day = m_purpose != Purpose::MailMerge && cxhari->isChecked() ? Datehari->date().day() : 0;
    period.entryDate = entry;
    period.letterDate = letter;
    period.letterNumber = enomornota->text().trimmed().toLongLong();
    // The conditions qualify their columns with the quoted table name, for example "sptre".NOUSKP.
    const QString q = QStringLiteral("\"%1\".").arg(t);
    st.sql += assessments::PeriodConditions(period, st, q);
    // The assessment-date range condition is added for every by-date table except spthi, with the
    // server's current year passed along.
    if (m_purpose == Purpose::ReprintByDate && t != QLatin1String("spthi"))
        st.sql += assessments::LetterDateRange(t, from, to, ServerNow().date().year(), st);
    // Rows without a letter number sort as 0. The ordering is kept apart from st so that the grid
    // can reuse the filter alone.
    const QString order = QStringLiteral(" ORDER BY COALESCE(%1NOUSKP, 0)").arg(q);

    ShellHost *main = ShellHost::instance();
    // The shell's ZQreport is closed only when a shell host exists.
    if (main)
        main->ZQreport->close();
    // Qpenetapanview is shared: rowsOf in the reprint grid reads it again for whole-result prints,
    // so it must stay open with this result.
    Query *found = Tdm::instance()->Qpenetapanview;
    found->close();
    BoundStatement ordered = st;
    ordered.sql += order;
    ordered.applyTo(*found);
    found->open();
    found->last();

    AssessmentGrid *grid = makeGrid();
    grid->lblpenanda->setText(t);
    grid->lbltahun->setText(QString::number(datetahun->date().year()));
    // The month is written as two digits, so March gives 03.
    grid->lblbulan->setText(QStringLiteral("%1").arg(datebulan->date().month(), 2, 10, QLatin1Char('0')));
    grid->lbltglentry->setText(HeaderDate(entry));
    grid->tglskpd->setText(HeaderDate(letter));
    grid->lbltglbatasskpd->setText(HeaderDate(due));
    grid->lblcara->setText(code);
    grid->datepenetapantglskp->setDate(letter);
    grid->datepenetapantglbatasskp->setDate(due);
    if (m_purpose == Purpose::ReprintByDate) {
        grid->lbltemplate->setText(QStringLiteral("Template_by_date"));
        grid->lbltgldate->setText(HeaderDate(from) + QStringLiteral(" s/d ") + HeaderDate(to));
    }
    // The grid keeps the unordered filter and the ORDER BY apart, so whole-result prints can run
    // the same search again.
    grid->keepStatement(st, order);
    // A ticked manual check list fills the grid with Numbering::None, and otherwise with
    // StoredNumber; the letter date is passed along in both cases.
    grid->fill(*found,
               cxCheckmanual->isChecked() ? AssessmentGrid::Numbering::None : AssessmentGrid::Numbering::StoredNumber,
               letter);
    platform::ui::Frame::bringToFront(grid);
    // The dialog closes only after a successful search; every refusal above leaves it open.
    closeWindow();
    return true;
}
