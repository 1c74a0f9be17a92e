/*
 * Implements the billboard re-assessment window in two variants, chosen by the BillboardHistory
 * given to the constructor: relief, or supplementary assessment. The constructor builds the
 * variant's group of fields and amount displays. rowTaken loads the billboard's history row and
 * fills them, and remembers whether that row existed and its RPBARU text. reassess computes the
 * new tax and caches the result. checkBeforeSave and completeValues validate and shape the row's
 * columns. store packs all of this into a Reassessment for SaveReassessment, so saving depends on
 * rowTaken and, for the history amounts, on reassess having run since the load.
 */
#include "advertisement/ReassessmentWindow.h"

#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/QuantityEdit.h"
#include "returns/ReturnControls.h"
#include "returns/SaveReturn.h"
#include "rules/Dates.h"
#include "services/AmountInWordsReport.h"
#include "services/HeaderRow.h"
#include "services/ReportHost.h"
#include "services/ShellHost.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using platform::db::BoundStatement;
using platform::db::Query;
using platform::ui::DateBox;
using platform::ui::Messages;
using platform::ui::named;
using platform::ui::namedEdit;
using platform::ui::namedGroup;

namespace advertisement {

namespace {

// The controls that describe a billboard: a stored billboard keeps them as recorded.
const char *const Description[] = {
    "cxDBTextEdit13",      "cxDBComboBox1",       "cxDBTextEdit4",   "cxDBTextEdit9",       "cxDBMaskEdit5",
    "cxDBLookupComboBox5", "cxDBLookupComboBox6", "cxDBMaskEdit7",   "cxDBLookupComboBox7", "cxDBMaskEdit6",
    "cxDBTextEdit10",      "datepasangawal",      "datepasangakhir", "cxDBTextEdit11",      "cxDBMaskEdit8",
    "cxDBLookupComboBox1", "cxDBComboBox4",       "cxDBTextEdit3",   "cxDatespt",           "cxDateIzin"};

// Builds a right-aligned line edit named after a history column, used to show amounts.
QLineEdit *display(const QString &name)
{
    QLineEdit *edit = namedEdit(nullptr, qPrintable(name), true);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

// A whole amount is shown without decimals and any other with two, so an even amount shows no
// trailing fraction.
QString shownAmount(const Money &m) { return m.isWhole() ? m.toDisplay(0) : m.toDisplay(2); }

// A blank or whitespace-only field becomes a null QVariant, so the column is stored as null and
// not as an empty string.
QVariant textOrNull(const QLineEdit *edit)
{
    const QString t = edit->text().trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

// The date's three columns <prefix>TH.., BL.., HR.. (nothing for no date).
void putDate(QVariantMap &values, const QString &th, const QString &bl, const QString &hr, const QDate &date)
{
    // An invalid date inserts nothing, so the three columns keep whatever the row or history row
    // already holds.
    if (!date.isValid())
        return;
    const DateParts p = PartsOfDate(date);
    values.insert(th, p.year);
    values.insert(bl, p.month);
    values.insert(hr, p.day);
}

} // namespace

// Only the supplementary variant creates datehistorybatasskpd, SUDAHBAYAR and Hasil; in a relief
// window they stay nullptr. Every later use of them is therefore guarded by supplementary().
ReassessmentWindow::ReassessmentWindow(const AdvertisementStyle &style, BillboardHistory history, QWidget *parent)
    : AdvertisementWindow(style, parent), m_history(history)
{
    const bool supp = supplementary();
    auto *group = supp ? namedGroup(nullptr, "gbkhusus", QStringLiteral("Penetapan Pajak Khusus"))
                       : namedGroup(nullptr, "gbkeringanan", QStringLiteral("Pendataan Keringanan Pajak"));
    dateHistkeringanan = named<DateBox>(nullptr, "dateHistkeringanan");
    cxDBMaskEdit2 = namedEdit(nullptr, "cxDBMaskEdit2");
    digitsOnly(cxDBMaskEdit2, 30);
    cxDBMaskEdit3 = namedEdit(nullptr, "cxDBMaskEdit3");
    cxDBMaskEdit3->setMaxLength(100);
    auto *form = new QFormLayout(group);
    if (supp) {
        dateHistkeringanan->setCaption(QStringLiteral("Tanggal Ketetapan"));
        datehistorybatasskpd = named<DateBox>(nullptr, "datehistorybatasskpd");
        datehistorybatasskpd->setCaption(QStringLiteral("Tanggal Batas Jatuh Tempo"));
        form->addRow(QStringLiteral("Tanggal Ketetapan"), dateHistkeringanan);
        form->addRow(QStringLiteral("No Reg. Ketetapan"), cxDBMaskEdit2);
        form->addRow(QStringLiteral("No Surat Ketetapan"), cxDBMaskEdit3);
        form->addRow(QStringLiteral("Tanggal Batas Jatuh Tempo"), datehistorybatasskpd);
    } else {
        dateHistkeringanan->setCaption(QStringLiteral("Tanggal Keringanan"));
        form->addRow(QStringLiteral("Tanggal Keringanan"), dateHistkeringanan);
        form->addRow(QStringLiteral("No Reg. Keringanan"), cxDBMaskEdit2);
        form->addRow(QStringLiteral("No Surat Keringanan"), cxDBMaskEdit3);
    }
    auto *box = new QGroupBox(QStringLiteral("Ketetapan Baru"));
    auto *amounts = new QFormLayout(box);
    shownRplama = display(column("RPLAMA"));
    // The second amount comes from RPSDHBAYAR (already paid) in a supplementary window and from
    // RPRING (relief) in a relief window. rowTaken and store use the same pairing.
    shownSecond = display(column(supp ? "RPSDHBAYAR" : "RPRING"));
    shownBubaru = display(column("BUBARU"));
    shownRpbaru = display(column("RPBARU"));
    if (supp) {
        amounts->addRow(QStringLiteral("Ketetapan Awal  RP  :"), shownRplama);
        amounts->addRow(QStringLiteral("Terbayar                 RP  :"), shownSecond);
        amounts->addRow(QStringLiteral("Bunga SPT   Baru   RP  :"), shownBubaru);
        amounts->addRow(QStringLiteral("Ketetapan Baru      RP  :"), shownRpbaru);
    } else {
        amounts->addRow(QStringLiteral("Tanpa Keringanan  RP  :"), shownRplama);
        amounts->addRow(QStringLiteral("Keringanan             RP  :"), shownSecond);
        amounts->addRow(QStringLiteral("Bunga SPT   Baru   RP  :"), shownBubaru);
        amounts->addRow(QStringLiteral("Total Setor Baru      RP  :"), shownRpbaru);
    }
    form->addRow(box);
    addSection(group);

    // cxButton2 comes from the base window. Only its caption changes here, and cetakIzin decides
    // what it prints.
    auto *print = qobject_cast<QPushButton *>(control("cxButton2"));
    if (supp) {
        // The already-paid amount is a typed entry, and Hasil shows the amount before that payment
        // is deducted.
        SUDAHBAYAR = returns::AmountField("SUDAHBAYAR", QStringLiteral("Sudah Pernah Membayar Sebesar"));
        addEntryRow(QStringLiteral("Sudah Pernah Membayar Sebesar"), SUDAHBAYAR);
        Hasil = display(QStringLiteral("Hasil"));
        addCalculationRow(QStringLiteral("Hasil Perhitungan  "), Hasil);
        print->setText(QStringLiteral("&Cetak SKPD Khusus"));
        // These windows print neither the guarantee receipt nor the removal order.
        for (const char *name : {"cxButton6", "cxButton7"})
            control(name)->hide();
    }
}

// Uses the same NOSSP test as isPaid in SaveReassessment: a row with a payment number is refused.
// An assessed row without one can still be reopened.
bool ReassessmentWindow::refusesChange(const Query &r) const
{
    // An assessed row may be taxed again until it is paid.
    return !r.asString(QStringLiteral("NOSSP")).isEmpty();
}

// Only relief windows for permanent billboards print after an edit; supplementary windows print
// through printLetter instead.
bool ReassessmentWindow::printsWhenEdited() const { return !supplementary() && style().medium == Medium::Permanent; }

// A value that Money::fromVariant cannot read, such as a null column, clears the display instead
// of showing zero.
void ReassessmentWindow::showHistoryAmount(QLineEdit *edit, const QVariant &value)
{
    const std::optional<Money> m = Money::fromVariant(value);
    edit->setText(m ? shownAmount(*m) : QString());
}

void ReassessmentWindow::rowTaken()
{
    // The history row of the billboard loaded: its own, never the last one shown.
    m_result.reset();
    // The cached result and payment belong to the previous row. Clearing them keeps store from
    // writing amounts that were never computed for this row.
    m_paid.reset();
    Query history;
    OpenBillboardHistory(history, m_history, loadedKey());
    // Whether the history row existed, and its RPBARU text, are kept so SaveReassessment can
    // refuse the save if another workstation made or changed that row after this load.
    m_historyExisted = !history.isEmpty();
    m_historyStamp = m_historyExisted ? history.asString(column("RPBARU")) : QString();
    const Query &r = *row();
    // A new entry has no stored PAJAK, so the first tax is null. Otherwise it is the row's PAJAK,
    // which stands in for RPLAMA when no history row exists yet and becomes that RPLAMA when store
    // creates one.
    m_firstTax = entry() == Entry::New ? QVariant() : r.value(QStringLiteral("PAJAK"));
    showHistoryAmount(shownRplama, m_historyExisted ? history.value(column("RPLAMA")) : m_firstTax);
    // With no history row the Query is empty, and its values clear these three displays.
    showHistoryAmount(shownSecond, history.value(column(supplementary() ? "RPSDHBAYAR" : "RPRING")));
    showHistoryAmount(shownBubaru, history.value(column("BUBARU")));
    showHistoryAmount(shownRpbaru, history.value(column("RPBARU")));
    if (supplementary()) {
        // The numbers and dates of the row's earlier assessment are the defaults.
        const QString earlier = r.asString(QStringLiteral("NOUSKP"));
        cxDBMaskEdit2->setText(earlier);
        cxDBMaskEdit3->setText(earlier);
        // DateFromParts rebuilds the dates from the row's year, month and day columns, the same
        // columns that putDate writes back in completeValues.
        dateHistkeringanan->setDate(DateFromParts(r.value(QStringLiteral("THSKP")), r.value(QStringLiteral("BLSKP")),
                                                  r.value(QStringLiteral("HRSKP"))));
        datehistorybatasskpd->setDate(DateFromParts(
            r.value(QStringLiteral("THBSKP")), r.value(QStringLiteral("BLBSKP")), r.value(QStringLiteral("HRBSKP"))));
        const std::optional<Money> paid = Money::fromVariant(r.value(QStringLiteral("SUDAHBAYAR")));
        if (paid)
            SUDAHBAYAR->setAmount(*paid);
        else
            SUDAHBAYAR->clear();
        if (Hasil)
            Hasil->clear();
    } else {
        // A relief window takes its numbers and date from the history row, so a billboard without
        // one starts with empty fields.
        cxDBMaskEdit2->setText(history.asString(column("NORING")));
        cxDBMaskEdit3->setText(history.asString(column("NOSURAT")));
        dateHistkeringanan->setDate(DateFromParts(history.value(column("THRING")), history.value(column("BLRING")),
                                                  history.value(column("HRRING"))));
    }
    // Only when editing a stored billboard are its description controls disabled, so its recorded
    // description cannot change; a new entry keeps them editable.
    if (entry() == Entry::Edit)
        for (const char *name : Description)
            if (QWidget *w = control(name))
                w->setEnabled(false);
}

// Computes the tax again and fills the displays. Returning false, when the paid amount cannot be
// read, stops the calculation.
bool ReassessmentWindow::reassess(const BillboardInput &in, BillboardTax &tax)
{
    std::optional<Money> paid;
    if (supplementary() && !SUDAHBAYAR->read(paid))
        return false;
    // A missing paid amount is passed as a zero Money, so a relief window and an empty
    // supplementary field deduct nothing.
    const ReassessedTax r = ReassessedBillboardTax(in, style().medium == Medium::Incidental, paid.value_or(Money()));
    tax.comparison = r.parts.comparison;
    tax.tax = r.tax;
    // Without a relief percent the row keeps its relief amount.
    tax.relief = r.relief ? *r.relief : row()->asMoney(QStringLiteral("RPRINGAN"));
    // The result and payment are cached for store, which writes the history amounts only when
    // m_result is set.
    m_result = r;
    m_paid = paid.value_or(Money());
    if (supplementary()) {
        Hasil->setText(shownAmount(r.beforePaid));
        shownRplama->setText(shownAmount(r.beforePaid));
        shownSecond->setText(shownAmount(*m_paid));
    } else {
        // In a relief window without a relief percent, the display shows zero relief while
        // tax.relief keeps the row's stored RPRINGAN.
        shownSecond->setText(shownAmount(r.relief.value_or(Money())));
    }
    shownRpbaru->setText(shownAmount(r.tax));
    return true;
}

// Checks run in order and stop at the first failure, whose field gets the focus.
bool ReassessmentWindow::checkBeforeSave()
{
    QDate date;
    // The date must be readable in both variants; the relief window needs nothing more.
    if (!dateHistkeringanan->read(&date))
        return false;
    if (!supplementary())
        return true;
    const struct {
        QWidget *field;
        bool empty;
        const char *message;
    } required[] = {
        {dateHistkeringanan, dateHistkeringanan->text().trimmed().isEmpty(), "Tanggal Ketetapan Belum diisi...!!!"},
        {datehistorybatasskpd, datehistorybatasskpd->text().trimmed().isEmpty(),
         "Tanggal Batas Ketetapan Belum diisi...!!!"},
        {cxDBMaskEdit3, cxDBMaskEdit3->text().trimmed().isEmpty(), "No Surat SKPD Belum diisi...!!!"},
        {cxDBMaskEdit2, cxDBMaskEdit2->text().trimmed().isEmpty(), "No Urut Surat SKPD Belum diisi...!!!"},
    };
    // Only the first empty required field is reported; for example, with both dates empty, only
    // the assessment date's message appears.
    for (const auto &r : required)
        if (r.empty) {
            Messages::show(QString::fromLatin1(r.message));
            platform::ui::focusField(r.field);
            return false;
        }
    QDate due;
    if (!datehistorybatasskpd->read(&due))
        return false;
    // A due date on the assessment date itself passes; only an earlier one is refused.
    if (due < date) {
        Messages::show(QStringLiteral("Tanggal Batas Jatuh Tempo Tidak Boleh Sebelum Tanggal Ketetapan...!!!"));
        platform::ui::focusField(datehistorybatasskpd);
        return false;
    }
    std::optional<Money> paid;
    // Reading SUDAHBAYAR again rejects an amount that cannot be parsed, even though an empty one
    // is accepted.
    return SUDAHBAYAR->read(paid);
}

// Runs on the column values before they are saved and adjusts them for this window.
void ReassessmentWindow::completeValues(QVariantMap &values)
{
    // An empty relief percent leaves the stored relief amount as it is.
    if (static_cast<QLineEdit *>(control("cxDBTextEdit6"))->text().trimmed().isEmpty())
        values.remove(QStringLiteral("RPRINGAN"));
    if (!supplementary())
        return;
    std::optional<Money> paid;
    // Here the read result is not checked; checkBeforeSave has already run the same read.
    SUDAHBAYAR->read(paid);
    values.insert(QStringLiteral("SUDAHBAYAR"), paid ? paid->toVariant() : QVariant());
    QDate assessed, due;
    dateHistkeringanan->readDate(&assessed);
    datehistorybatasskpd->readDate(&due);
    putDate(values, QStringLiteral("THSKP"), QStringLiteral("BLSKP"), QStringLiteral("HRSKP"), assessed);
    putDate(values, QStringLiteral("THBSKP"), QStringLiteral("BLBSKP"), QStringLiteral("HRBSKP"), due);
    values.insert(QStringLiteral("NOSKP"), textOrNull(cxDBMaskEdit2));
    values.insert(QStringLiteral("NOUSKP"), textOrNull(cxDBMaskEdit2));
    // RPSKP takes PAJAK from the values being saved when present, otherwise the stored row's
    // PAJAK, so it always mirrors the tax the row will hold.
    values.insert(QStringLiteral("RPSKP"), values.contains(QStringLiteral("PAJAK"))
                                               ? values.value(QStringLiteral("PAJAK"))
                                               : row()->value(QStringLiteral("PAJAK")));
}

// Builds a Reassessment from the save request and the state kept since rowTaken. The returned
// refusal is empty on success.
QString ReassessmentWindow::store(returns::ReturnSave &save)
{
    Reassessment r;
    r.key = save.key;
    r.isNew = save.isNew;
    r.history = m_history;
    r.values = save.values;
    r.historyExisted = m_historyExisted;
    r.historyStamp = m_historyStamp;
    // RPLAMA here is used only if SaveReassessment has to create the history row. A history row
    // that already exists keeps its RPLAMA.
    r.firstHistoryValues.insert(QStringLiteral("RPLAMA"), m_firstTax);
    QVariantMap &h = r.historyValues;
    QDate date;
    dateHistkeringanan->readDate(&date);
    if (supplementary()) {
        putDate(h, QStringLiteral("THSKP"), QStringLiteral("BLSKP"), QStringLiteral("HRSKP"), date);
        h.insert(QStringLiteral("NOSKP"), textOrNull(cxDBMaskEdit2));
        h.insert(QStringLiteral("NOSURAT"), textOrNull(cxDBMaskEdit3));
        // Without a calculation since the load, the history amounts are left out and keep their
        // stored values.
        if (m_result) {
            h.insert(QStringLiteral("RPLAMA"), m_result->beforePaid.toVariant());
            // What was paid before is recorded whenever it is deducted.
            h.insert(QStringLiteral("RPSDHBAYAR"), m_paid.value_or(Money()).toVariant());
            h.insert(QStringLiteral("RPBARU"), m_result->tax.toVariant());
        }
    } else {
        putDate(h, QStringLiteral("THRING"), QStringLiteral("BLRING"), QStringLiteral("HRRING"), date);
        h.insert(QStringLiteral("NORING"), textOrNull(cxDBMaskEdit2));
        h.insert(QStringLiteral("NOSURAT"), textOrNull(cxDBMaskEdit3));
        if (m_result) {
            h.insert(QStringLiteral("RPRING"), m_result->relief.value_or(Money()).toVariant());
            h.insert(QStringLiteral("RPBARU"), m_result->tax.toVariant());
        }
    }
    // Clearing the result after a successful save means a second save without recalculating writes
    // no amounts again.
    const QString refusal = SaveReassessment(r);
    if (refusal.isEmpty())
        m_result.reset();
    return refusal;
}

// Supplementary windows print their own letter; relief windows fall back to the base window's
// print.
void ReassessmentWindow::cetakIzin()
{
    if (supplementary())
        printLetter();
    else
        AdvertisementWindow::cetakIzin();
}

// Prints the letter from the host's report queries. Without a ShellHost instance it prints
// nothing.
void ReassessmentWindow::printLetter()
{
    ShellHost *host = ShellHost::instance();
    if (!host)
        return;
    const bool permanent = style().medium == Medium::Permanent;
    // The letters of the billboards of the typed taxpayer, year and location:
    // the permanent one, or every incidental one of that year.
    BoundStatement st;
    // Each typed value is passed through st.add, whose returned text takes its place in the SQL.
    // The year is reduced to two digits, so 2016 matches THP 16, and COALESCE makes an empty
    // location match 0.
    st.sql = QStringLiteral("select \"wpr\".*, \"sptre\".*, (select MIN(\"tblrek\".NMREK) from \"tblrek\" where "
                            "\"tblrek\".PEND = \"sptre\".PEND and \"tblrek\".PAD = \"sptre\".PAD and \"tblrek\".PJK = "
                            "\"sptre\".PJK and \"tblrek\".AYT = \"sptre\".AYT and \"tblrek\".JEN = \"sptre\".JEN) as "
                            "NMREK from \"sptre\" inner join \"wpr\" on \"wpr\".NOPOK = \"sptre\".NOPOK where "
                            "\"sptre\".NOPOK = ") +
             st.add(static_cast<QLineEdit *>(control("enopok"))->text().trimmed().toLongLong()) +
             QStringLiteral(" and \"sptre\".THP = ") +
             st.add(static_cast<QDateEdit *>(control("datetahun"))->date().year() % 100) +
             QStringLiteral(" and COALESCE(\"sptre\".KE, 0) = ") +
             st.add(static_cast<QLineEdit *>(control("elokasi"))->text().trimmed().toInt()) +
             QStringLiteral(" and \"sptre\".KDRE = ") + st.add(permanent ? QStringLiteral("T") : QStringLiteral("I"));
    // Permanent billboards match only the row whose month and day are zero or null; incidental
    // ones match every row of that year.
    if (permanent)
        st.sql += QStringLiteral(" and COALESCE(\"sptre\".BLP, 0) = 0 and COALESCE(\"sptre\".HRP, 0) = 0");
    // Letters come out ordered by month and day, so incidental billboards print in date order.
    st.sql += QStringLiteral(" order by \"sptre\".BLP, \"sptre\".HRP");
    // Each letter carries the words of its own amount (without a sign).
    const QMetaObject::Connection words = connect(host->ZQreport, &Query::currentRowChanged, this, [host] {
        Query *rows = host->ZQreport;
        if (!rows->isOpen() || rows->isEmpty())
            return;
        const Money tax = rows->asMoney(QStringLiteral("PAJAK"));
        ShowAmountInWords(tax < Money() ? -tax : tax);
    });
    // The report query is closed before the new statement is applied, then reopened so it runs
    // with this filter.
    host->ZQreport->close();
    st.applyTo(*host->ZQreport);
    host->ZQreport->open();
    // IDX comes from the window's row only when it is open and has a row; otherwise the side count
    // gets no value.
    const std::optional<Quantity> idx = row()->isOpen() && !row()->isEmpty()
                                            ? Quantity::fromVariant(row()->value(QStringLiteral("IDX")))
                                            : std::nullopt;
    host->ZQvreport->close();
    // The header row carries the side-count wording, the full four-digit year and the account
    // label's text for the template.
    HeaderRow({QStringLiteral("sisi"), QStringLiteral("tahun"), QStringLiteral("nmrek")},
              QVariantList{BillboardSideCount(idx).wording,
                           QString::number(static_cast<QDateEdit *>(control("datetahun"))->date().year()),
                           static_cast<QLabel *>(control("lblrekening"))->text()})
        .applyTo(*host->ZQvreport);
    host->ZQvreport->open();
    PrintTemplate(permanent ? QStringLiteral("cetakskpdreklamekhusus.fr3")
                            : QStringLiteral("cetakskpdreklameinsidentilkhusus.fr3"));
    // Disconnecting after printing keeps later uses of ZQreport from rewriting the amount in
    // words.
    disconnect(words);
}

} // namespace advertisement
