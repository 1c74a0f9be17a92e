/*
 * Provides the entry window of an underpayment assessment (SKPDKB) on one of five return tables.
 * It adds the audit, date and amount fields to the shared letter window and fills them from the
 * loaded row. The shortfall RPKB is recomputed as amounts are edited. On save, the fields are
 * stored with a letter number through SaveReturnLetter and the letter is printed. A row whose RPKB
 * is already positive opens only after the user agrees to change it, and then shows the
 * cancellation button; printing anew and cancelling work on the shown key without saving.
 */
#include "followup/FormEntrySKPDKBPajak.h"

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
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::ui::AmountEdit;
using platform::ui::Messages;
using platform::ui::namedButton;
using platform::ui::namedEdit;

namespace {

// These are the only return tables of this letter; cetakBaru refuses any other table.
const QStringList Tables{QStringLiteral("sptht"), QStringLiteral("sptrm"), QStringLiteral("spthi"),
                         QStringLiteral("sptpk"), QStringLiteral("sptibt")};

} // namespace

TFormEntrySKPDKBPajak::TFormEntrySKPDKBPajak(QWidget *parent)
    : LetterWindow({"FormEntrySKPDKBPajak", QStringLiteral("Form Entry SKPDKB Pajak"), Tables}, parent)
{
    // Here the period picker stands for the last month of the assessed span.
    searchForm->labelForField(datebulan)->setProperty("text", QStringLiteral("Masa Pajak Terakhir"));
    letterGroup->setTitle(QStringLiteral("Ketetapan"));
    PAJAK = amountEdit("PAJAK", QStringLiteral("Jumlah Pajak"), true);
    RPSSP = amountEdit("RPSSP", QStringLiteral("Pajak Terhutang"), true);
    NOPER = namedEdit(nullptr, "NOPER");
    dateentryperiksa = dateBox("dateentryperiksa");
    PAJAKP = amountEdit("PAJAKP", QStringLiteral("Jumlah Pajak"));
    NOKB = namedEdit(nullptr, "NOKB");
    digitsOnly(NOKB, 9);
    dateentryskpdkb = dateBox("dateentryskpdkb");
    datebataskb = dateBox("datebataskb");
    BUKB = amountEdit("BUKB", QStringLiteral("Jumlah Bunga"));
    NAKB = amountEdit("NAKB", QStringLiteral("Jumlah Kenaikan"));
    ADKB = amountEdit("ADKB", QStringLiteral("Jumlah Denda"));
    RPKB = amountEdit("RPKB", QStringLiteral("Jumlah kekurangan"));
    datekbawal = monthPicker("datekbawal");
    datekbakhir = monthPicker("datekbakhir");
    auto *interest = new QHBoxLayout;
    interest->addWidget(BUKB);
    interest->addWidget(new QLabel(QStringLiteral("Jumlah Bungan max 24 Bulan")));
    letterForm->addRow(QStringLiteral("Ketetapan Pajak  (SKPD) - Jumlah Pajak"), PAJAK);
    letterForm->addRow(QStringLiteral("Setoran Pajak (SSPD) - Pajak Terhutang"), RPSSP);
    letterForm->addRow(QStringLiteral("Nomor Pemeriksaan"), NOPER);
    letterForm->addRow(QStringLiteral("Tanggal  Periksa"), dateentryperiksa);
    letterForm->addRow(QStringLiteral("Pemeriksaan Pajak - Jumlah Pajak"), PAJAKP);
    letterForm->addRow(QStringLiteral("NomorSKPDKB"), NOKB);
    letterForm->addRow(QStringLiteral("Tanggal SKPDKB"), dateentryskpdkb);
    letterForm->addRow(QStringLiteral("Tanggal Batas Pembayaran STPD :"), datebataskb);
    letterForm->addRow(QStringLiteral("Masa Pajak Awal"), datekbawal);
    letterForm->addRow(QStringLiteral("Masa Pajak Akhir"), datekbakhir);
    letterForm->addRow(QStringLiteral("Jumlah Bunga"), interest);
    letterForm->addRow(QStringLiteral("Jumlah Kenaikan"), NAKB);
    letterForm->addRow(QStringLiteral("Jumlah Denda"), ADKB);
    letterForm->addRow(QStringLiteral("Jumlah kekurangan"), RPKB);
    // Only NOPER is bound to its column through the binder, with its caption and a length of 30.
    // Every other field is loaded and saved by hand in loaded and save.
    binder().text(NOPER, "NOPER", "Nomor Pemeriksaan", 30);

    btcetak = namedButton(nullptr, "btcetak", QStringLiteral("&Cetak SKPDKB New"));
    btbatal = namedButton(nullptr, "btbatal", QStringLiteral("&Pembatalan SKPDKB"));
    // Stays hidden until a loaded row already carries a saved assessment.
    btbatal->hide();
    bottomBar->insertWidget(1, btcetak);
    bottomBar->insertWidget(2, btbatal);
    connect(btcetak, &QPushButton::clicked, this, &TFormEntrySKPDKBPajak::cetakBaru);
    connect(btbatal, &QPushButton::clicked, this, &TFormEntrySKPDKBPajak::batal);
    // Finishing an edit in any of these four fields reruns recompute.
    for (AmountEdit *edit : {PAJAKP, BUKB, NAKB, ADKB})
        connect(edit, &QLineEdit::editingFinished, this, &TFormEntrySKPDKBPajak::recompute);
}

assessments::DocumentNumbering TFormEntrySKPDKBPajak::numbering() const
{
    // Numbers NOKB within this table for the THP year of the loaded key.
    return {table(), QStringLiteral("NOKB"), QStringLiteral("THP"), key().row.thp, {}};
}

bool TFormEntrySKPDKBPajak::loaded()
{
    const platform::db::Query &r = *row();
    auto v = [&r](const char *field) { return r.value(QString::fromLatin1(field)); };
    // Hidden first, so a row loaded after one with an assessment does not keep the button.
    btbatal->hide();
    // The month read from SPT_BULANKBAKHIR replaces this value later, unless the user declines the
    // change first.
    datekbakhir->setDate(monthOfThisYear(datebulan->date().month(), 1));
    binder().load(r);
    // Every date of the letter is the row's own: none is kept from an earlier load.
    showDate(datebataskb, v("THBKB"), v("BLBKB"), v("HRBKB"));
    // Missing audit and issue dates default to today, while a missing due date gets no default.
    showDate(dateentryperiksa, v("THPER"), v("BLPER"), v("HRPER"), today());
    showDate(dateentryskpdkb, v("THKB"), v("BLKB"), v("HRKB"), today());
    showAmount(PAJAK, v("PAJAK"));
    showAmount(RPSSP, v("RPSSP"));
    showAmount(PAJAKP, v("PAJAKP"));
    showAmount(BUKB, v("BUKB"));
    showAmount(NAKB, v("NAKB"));
    showAmount(ADKB, v("ADKB"));
    showAmount(RPKB, v("RPKB"));
    // BUSTP is not shown; it is kept only for recompute.
    m_bustp = r.asMoney(QStringLiteral("BUSTP"));
    NOKB->setText(platform::db::displayText(v("NOKB")));
    // A positive RPKB means a letter was already saved. Declining leaves the focus on NOPER, and
    // loaded returns false.
    if (r.asMoney(QStringLiteral("RPKB")).sign() > 0) {
        Messages::show(QStringLiteral("Data STPD sudah pernah di inputkan...!!!"));
        if (!Messages::ask(QStringLiteral("APAKAH DATA AKAN DIUBAH?"))) {
            NOPER->setFocus();
            return false;
        }
        btbatal->show();
    }
    datekbawal->setDate(monthOfThisYear(v("SPT_BULANKBAWAL"), 1));
    datekbakhir->setDate(monthOfThisYear(v("SPT_BULANKBAKHIR"), datebulan->date().month()));
    showNumber(NOKB, v("NOKB"), numbering());
    NOPER->setFocus();
    return true;
}

void TFormEntrySKPDKBPajak::recompute()
{
    // Nothing is recomputed while no row is open.
    if (!isOpen())
        return;
    const auto pajakp = amountTyped(PAJAKP), bukb = amountTyped(BUKB), nakb = amountTyped(NAKB);
    // If any of the three cannot be read as an amount, RPKB is left as it is.
    if (!pajakp || !bukb || !nakb)
        return;
    // The shortfall is derived from the audited tax, the BUSTP kept at load, the interest and the
    // increase; ADKB is not read here.
    RPKB->setAmount(followup::UnderpaymentDue(pajakp, m_bustp, bukb, nakb));
}

bool TFormEntrySKPDKBPajak::save()
{
    QDate due, audit, issued;
    // The due date is checked first and is required. The audit and issue dates may stay empty, and
    // then their columns are not written.
    if (!readDueDate(datebataskb, &due))
        return false;
    if (!readDate(dateentryperiksa, QStringLiteral("Tanggal  Periksa"), &audit) ||
        !readDate(dateentryskpdkb, QStringLiteral("Tanggal SKPDKB"), &issued))
        return false;
    std::optional<Money> pajakp, bukb, nakb, adkb, rpkb;
    // All five amounts must read; one bad amount stops before anything is written.
    if (!readAmounts({{PAJAKP, &pajakp}, {BUKB, &bukb}, {NAKB, &nakb}, {ADKB, &adkb}, {RPKB, &rpkb}}))
        return false;
    followup::ReturnLetter letter;
    letter.key = key();
    // binder().save puts NOPER into values and can refuse, which ends the save.
    if (!binder().save(&letter.values))
        return false;
    QVariantMap &values = letter.values;
    values.insert(QStringLiteral("SPT_BULANKBAWAL"), datekbawal->date().month());
    values.insert(QStringLiteral("SPT_BULANKBAKHIR"), datekbakhir->date().month());
    if (audit.isValid())
        putDate(values, QStringLiteral("THPER"), QStringLiteral("BLPER"), QStringLiteral("HRPER"), audit);
    putDate(values, QStringLiteral("THBKB"), QStringLiteral("BLBKB"), QStringLiteral("HRBKB"), due);
    if (issued.isValid())
        putDate(values, QStringLiteral("THKB"), QStringLiteral("BLKB"), QStringLiteral("HRKB"), issued);
    values.insert(QStringLiteral("PAJAKP"), storedAmount(pajakp));
    values.insert(QStringLiteral("BUKB"), storedAmount(bukb));
    values.insert(QStringLiteral("NAKB"), storedAmount(nakb));
    values.insert(QStringLiteral("ADKB"), storedAmount(adkb));
    values.insert(QStringLiteral("RPKB"), storedAmount(rpkb));
    // The number is either the typed one or a new one from numbering(). SaveReturnLetter reports
    // the number it stored, and that number replaces the field.
    letter.number = numberAtSave(NOKB, numbering(), QStringLiteral("NOKB"), QStringLiteral("SKPDKB"));
    qint64 number = 0;
    const QString refusal = followup::SaveReturnLetter(letter, &number);
    if (!refusal.isEmpty()) {
        Messages::show(refusal);
        return false;
    }
    NOKB->setText(QString::number(number));
    btbatal->hide();
    platform::db::BoundStatement st;
    // After saving, the letter is printed for the saved key, with the condition prefixed by the
    // quoted table name.
    print(followup::LetterKeyCondition(key(), st, QLatin1Char('"') + table() + QStringLiteral("\".")), st);
    return true;
}

void TFormEntrySKPDKBPajak::print(const QString &condition, const platform::db::BoundStatement &values)
{
    platform::db::BoundStatement rows = values;
    // The caller's bound values are kept with the condition; only the SQL is replaced.
    rows.sql = followup::LetterPrintSelect(table()) + QStringLiteral(" WHERE ") + condition;
    // The header row gives the report the month names of the start and end of the assessed span.
    followup::PrintLetter(rows,
                          HeaderRow({QStringLiteral("Bulan_awal"), QStringLiteral("Bulan_akhir")},
                                    {MonthName(datekbawal->date().month()), MonthName(datekbakhir->date().month())}),
                          QStringLiteral("skdpkb_new.fr3"));
}

void TFormEntrySKPDKBPajak::cetakBaru()
{
    bool ok = false;
    const qint64 nopok = enopok->text().trimmed().toLongLong(&ok);
    // An unreadable NOPOK, or a table outside Tables, gives RowNotFound without any query.
    if (!ok || !Tables.contains(table())) {
        Messages::show(followup::RowNotFound);
        return;
    }
    platform::db::BoundStatement st;
    const QString t = QLatin1Char('"') + table() + QLatin1Char('"');
    // Prints every saved SKPDKB of the taxpayer in the chosen year and month, meaning rows with
    // NOKB above 0 and a positive shortfall, ordered by the day HRP.
    const QString condition =
        QStringLiteral("%1.NOPOK = %2 AND %1.THP = %3 AND %1.BLP = %4 AND %1.NOKB > 0 AND "
                       "COALESCE(%1.RPKB, 0) > 0")
            .arg(t, st.add(nopok), st.add(PartsOfDate(datetahun->date()).year), st.add(datebulan->date().month()));
    print(condition + QStringLiteral(" ORDER BY %1.HRP").arg(t), st);
}

void TFormEntrySKPDKBPajak::batal()
{
    // Checked before the question, so a refused cancellation never asks. CancelUnderpayment can
    // still refuse afterwards.
    QString refusal = followup::CancellationRefusal(key());
    if (!refusal.isEmpty()) {
        Messages::show(refusal);
        return;
    }
    if (!Messages::ask(QStringLiteral("APAKAH DATA AKAN DIBATALKAN?"))) {
        NOPER->setFocus();
        return;
    }
    refusal = followup::CancelUnderpayment(key());
    if (!refusal.isEmpty()) {
        Messages::show(refusal);
        return;
    }
    btbatal->hide();
    Messages::show(QStringLiteral("Pembatalan SKPDKB Berhasil !!!"));
    enter();
}
