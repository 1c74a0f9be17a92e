/*
 * Builds the overpayment-letter window on the LetterWindow base and moves one reflebihbayar row
 * between the form and the database. The constructor lays out the letter fields and connects the
 * amount edits to recompute(). loaded() takes the return row and key from the base, then opens the
 * overpayment row for that return and tax kind, or appends a new one, and fills the form. save()
 * validates the form, collects the column values into an Overpayment and hands it to
 * SaveOverpayment; once the row is stored, it prints the numbered letters of the taxpayer's month.
 * m_isNew tells save() whether loaded() appended the row rather than finding it.
 */
#include "followup/FormEntrySKPDLBPajak.h"

#include "followup/rules/LetterRules.h"
#include "platform/db/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Messages.h"
#include "rules/Dates.h"
#include "services/HeaderRow.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

using platform::ui::AmountEdit;
using platform::ui::Messages;
using platform::ui::namedEdit;

namespace {

const QString P = QStringLiteral("REFLEBIHBAYAR_");

// Joins the table's column prefix to a bare name, so col("NOLB") gives "REFLEBIHBAYAR_NOLB".
QString col(const char *column) { return P + QString::fromLatin1(column); }

} // namespace

TFormEntrySKPDLBPajak::TFormEntrySKPDLBPajak(QWidget *parent)
    : LetterWindow(
          [] {
              followup::LetterWindowSetup s("FormEntrySKPDLBPajak", QStringLiteral("Form Entry SKPDLB Pajak"),
                                            {QStringLiteral("sptht"), QStringLiteral("sptrm"), QStringLiteral("spthi"),
                                             QStringLiteral("sptpk"), QStringLiteral("sptibt"),
                                             QStringLiteral("spttb")});
              s.notFound = QStringLiteral("Referensi SPTPD Tidak Ditemukan.....!!!!");
              s.dayBox = true;
              return s;
          }(),
          parent)
{
    ZQSKPDLB = platform::ui::named<platform::db::Query>(this, "ZQSKPDLB");
    // The base's month field is kept and only relabelled, so it still drives the search key.
    searchForm->labelForField(datebulan)->setProperty("text", QStringLiteral("Bulan Pajak"));
    letterGroup->setTitle(QStringLiteral("Ketetapan"));
    PAJAK = amountEdit("PAJAK", QStringLiteral("Jumlah Pajak"), true);
    NOPER = namedEdit(nullptr, "REFLEBIHBAYAR_NOPER");
    dateentryperiksa = dateBox("dateentryperiksa");
    TERBAYAR = amountEdit("REFLEBIHBAYAR_TERBAYAR", QStringLiteral("Pajak Terhutang"));
    PAJAKP = amountEdit("REFLEBIHBAYAR_PAJAKP", QStringLiteral("Jumlah Pajak"));
    BULB = amountEdit("REFLEBIHBAYAR_BULB", QStringLiteral("Jumlah Bunga"));
    NALB = amountEdit("REFLEBIHBAYAR_NALB", QStringLiteral("Jumlah Kenaikan"));
    ADLB = amountEdit("REFLEBIHBAYAR_ADLB", QStringLiteral("Jumlah Denda"));
    RPLB = amountEdit("REFLEBIHBAYAR_RPLB", QStringLiteral("Jumlah kekurangan"));
    NOLB = namedEdit(nullptr, "REFLEBIHBAYAR_NOLB");
    digitsOnly(NOLB, 9);
    dateentryskpdkb = dateBox("dateentryskpdkb");
    datebataskb = dateBox("datebataskb");
    datekbawal = monthPicker("datekbawal");
    datekbakhir = monthPicker("datekbakhir");
    letterForm->addRow(QStringLiteral("Ketetapan Pajak  (SKPD) - Jumlah Pajak"), PAJAK);
    letterForm->addRow(QStringLiteral("Setoran Pajak (SSPD) - Pajak Terhutang"), TERBAYAR);
    letterForm->addRow(QStringLiteral("Nomor Pemeriksaan"), NOPER);
    letterForm->addRow(QStringLiteral("Tanggal  Periksa"), dateentryperiksa);
    letterForm->addRow(QStringLiteral("Pemeriksaan Pajak - Jumlah Pajak"), PAJAKP);
    letterForm->addRow(QStringLiteral("Jumlah Bunga"), BULB);
    letterForm->addRow(QStringLiteral("Jumlah Kenaikan"), NALB);
    letterForm->addRow(QStringLiteral("Jumlah Denda"), ADLB);
    letterForm->addRow(QStringLiteral("Jumlah kekurangan"), RPLB);
    letterForm->addRow(QStringLiteral("Nomor SKPDLB"), NOLB);
    letterForm->addRow(QStringLiteral("Tanggal SKPDLB"), dateentryskpdkb);
    letterForm->addRow(QStringLiteral("Tanggal Batas Pembayaran STPD :"), datebataskb);
    letterForm->addRow(QStringLiteral("Masa Pajak Awal"), datekbawal);
    letterForm->addRow(QStringLiteral("Masa Pajak Akhir"), datekbakhir);
    // NOPER is the only field moved through binder(): load() fills it and save() reads it back.
    // Every other field is shown and collected by hand in loaded() and save().
    binder().text(NOPER, "REFLEBIHBAYAR_NOPER", "Nomor Pemeriksaan", 30);
    // recompute() runs only when one of these edits finishes editing, not on each keystroke. ADLB
    // is connected but recompute() never reads it, so leaving ADLB only repeats the same
    // calculation. A value typed into RPLB is overwritten at the next trigger if all four inputs
    // hold amounts.
    for (AmountEdit *edit : {TERBAYAR, PAJAKP, BULB, NALB, ADLB})
        connect(edit, &QLineEdit::editingFinished, this, &TFormEntrySKPDLBPajak::recompute);
}

// The tax kind is derived from the current return table and used as the AYT value when the
// overpayment row is loaded, numbered, saved and printed.
int TFormEntrySKPDLBPajak::taxKind() const { return followup::TaxKindOfReturnTable(table()).toInt(); }

assessments::DocumentNumbering TFormEntrySKPDLBPajak::numbering() const
{
    // Numbering scope: the NOLB column of reflebihbayar, grouped by the THP column at this
    // return's year, plus an AYT condition equal to the tax kind.
    return {QStringLiteral("reflebihbayar"), col("NOLB"), col("THP"), key().row.thp, {{col("AYT"), taxKind()}}};
}

bool TFormEntrySKPDLBPajak::loaded()
{
    // PAJAK is read from the return row, not from the overpayment row opened next.
    showAmount(PAJAK, row()->value(QStringLiteral("PAJAK")));
    followup::OpenOverpaymentRow(*ZQSKPDLB, key(), taxKind());
    // An empty query means this return and tax kind have no overpayment row yet. A blank row is
    // appended so the form has a row to bind to, and m_isNew makes save() create it.
    m_isNew = ZQSKPDLB->isEmpty();
    if (m_isNew)
        ZQSKPDLB->append();
    const platform::db::Query &r = *ZQSKPDLB;
    auto v = [&r](const char *field) { return r.value(col(field)); };
    binder().load(r);
    // Every date of the letter is the row's own: none is kept from an earlier load.
    showDate(datebataskb, v("THBLB"), v("BLBLB"), v("HRBLB"));
    // The issue and audit dates fall back to today() when the row has none; the due date has no
    // fallback.
    showDate(dateentryskpdkb, v("THLB"), v("BLLB"), v("HRLB"), today());
    showDate(dateentryperiksa, v("THPER"), v("BLPER"), v("HRPER"), today());
    // An empty period starts at month 1 and ends at the return's own month. For example, a month-7
    // return shows January to July.
    datekbawal->setDate(monthOfThisYear(v("SPTLBAWAL"), 1));
    datekbakhir->setDate(monthOfThisYear(v("SPTLBAKHIR"), key().row.blp));
    showAmount(TERBAYAR, v("TERBAYAR"));
    showAmount(PAJAKP, v("PAJAKP"));
    showAmount(BULB, v("BULB"));
    showAmount(NALB, v("NALB"));
    showAmount(ADLB, v("ADLB"));
    showAmount(RPLB, v("RPLB"));
    NOLB->setText(platform::db::displayText(v("NOLB")));
    // If the clerk declines to change an existing row, the form stays filled but the load reports
    // failure. showNumber then proposes a number only for a new row or an accepted change.
    if (!m_isNew && !Messages::ask(QStringLiteral("SKPDLB SUDAH PERNAH DIBUAT ,APAKAH DATA AKAN DIUBAH?")))
        return false;
    showNumber(NOLB, v("NOLB"), numbering());
    NOPER->setFocus();
    return true;
}

void TFormEntrySKPDLBPajak::recompute()
{
    // An edit made while no row is open changes nothing.
    if (!isOpen())
        return;
    const auto paid = amountTyped(TERBAYAR), pajakp = amountTyped(PAJAKP), bulb = amountTyped(BULB),
               nalb = amountTyped(NALB);
    // amountTyped gives no value for an empty field, so RPLB is recalculated only when all four
    // inputs hold amounts. Otherwise the loaded or typed RPLB stands.
    if (paid && pajakp && bulb && nalb)
        RPLB->setAmount(followup::OverpaidAmount(paid, pajakp, bulb, nalb));
}

bool TFormEntrySKPDLBPajak::save()
{
    QDate due, audit, issued;
    // The due date is checked first, then the audit and issue dates, then the amounts. The first
    // failure ends the save before anything is collected.
    if (!readDueDate(datebataskb, &due))
        return false;
    if (!readDate(dateentryperiksa, QStringLiteral("Tanggal  Periksa"), &audit) ||
        !readDate(dateentryskpdkb, QStringLiteral("Tanggal SKPDLB"), &issued))
        return false;
    std::optional<Money> paid, pajakp, bulb, nalb, adlb, rplb;
    // RPLB is read on its own as a signed amount, apart from the five other amounts.
    if (!readAmounts({{TERBAYAR, &paid}, {PAJAKP, &pajakp}, {BULB, &bulb}, {NALB, &nalb}, {ADLB, &adlb}}) ||
        !readSignedAmount(RPLB, rplb))
        return false;
    followup::Overpayment o;
    o.returnKey = key();
    o.ayt = taxKind();
    o.isNew = m_isNew;
    if (!binder().save(&o.values))
        return false;
    QVariantMap &values = o.values;
    // Only the month numbers of the period pickers are stored; their years are dropped.
    values.insert(col("SPTLBAWAL"), datekbawal->date().month());
    values.insert(col("SPTLBAKHIR"), datekbakhir->date().month());
    // The audit and issue dates are written only when valid, so an empty box leaves its three
    // columns out of values. The due date is written unconditionally.
    if (audit.isValid())
        putDate(values, col("THPER"), col("BLPER"), col("HRPER"), audit);
    putDate(values, col("THBLB"), col("BLBLB"), col("HRBLB"), due);
    if (issued.isValid())
        putDate(values, col("THLB"), col("BLLB"), col("HRLB"), issued);
    const std::pair<const char *, const std::optional<Money> *> amounts[] = {
        {"TERBAYAR", &paid}, {"PAJAKP", &pajakp}, {"BULB", &bulb}, {"NALB", &nalb}, {"ADLB", &adlb}, {"RPLB", &rplb}};
    for (const auto &[column, amount] : amounts)
        values.insert(col(column), storedAmount(*amount));
    // numberAtSave weighs the typed NOLB against the same numbering scope that loaded() used to
    // propose a number.
    o.number = numberAtSave(NOLB, numbering(), col("NOLB"), QStringLiteral("SKPDLB"));
    qint64 number = 0;
    // An empty refusal means success, and number then holds the stored letter number, which
    // replaces the typed one. A refusal is shown and leaves m_isNew unchanged.
    const QString refusal = followup::SaveOverpayment(o, &number);
    if (!refusal.isEmpty()) {
        Messages::show(refusal);
        return false;
    }
    NOLB->setText(QString::number(number));
    // Saving again while the row is open therefore updates the row instead of inserting it.
    m_isNew = false;

    // The letter lists every numbered overpayment of the taxpayer's month in this tax.
    platform::db::BoundStatement rows;
    // Each rows.add binds one value and returns the placeholder that fills %1 to %4.
    rows.sql = followup::LetterPrintSelect(QStringLiteral("reflebihbayar"), P) +
               QStringLiteral(" WHERE REFLEBIHBAYAR_NOLB > 0 AND REFLEBIHBAYAR_NOPOK = %1 AND REFLEBIHBAYAR_THP = %2 "
                              "AND REFLEBIHBAYAR_BLP = %3 AND REFLEBIHBAYAR_AYT = %4 ORDER BY REFLEBIHBAYAR_HRP")
                   .arg(rows.add(key().row.nopok), rows.add(key().row.thp), rows.add(key().row.blp), rows.add(o.ayt));
    // The period is passed to the report as month names in a one-row header with fields Bulan_awal
    // and Bulan_akhir.
    followup::PrintLetter(rows,
                          HeaderRow({QStringLiteral("Bulan_awal"), QStringLiteral("Bulan_akhir")},
                                    {MonthName(datekbawal->date().month()), MonthName(datekbakhir->date().month())}),
                          QStringLiteral("skpdlb_new.fr3"));
    return true;
}
