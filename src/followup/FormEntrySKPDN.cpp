/*
 * Builds the nil-assessment window and writes the letter into the columns of the return row itself
 * through SaveReturnLetter. The constructor adds a second month picker to the search so it covers
 * a range of months. loaded() fills the form from the row the base found and asks before an issued
 * letter is changed. save() validates and collects the columns, stores them, and prints the
 * numbered letters that match the return key, passing the first and last month of the range to the
 * report.
 */
#include "followup/FormEntrySKPDN.h"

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
#include <QLabel>
#include <QLineEdit>

using platform::ui::Messages;
using platform::ui::namedEdit;

TFormEntrySKPDN::TFormEntrySKPDN(QWidget *parent)
    : LetterWindow(
          [] {
              followup::LetterWindowSetup s("FormEntrySKPDN", QStringLiteral("Form Entry  NIHIL"),
                                            {QStringLiteral("sptht"), QStringLiteral("sptrm"), QStringLiteral("spthi"),
                                             QStringLiteral("sptpk"), QStringLiteral("sptbr"),
                                             QStringLiteral("sptibt")});
              s.tableLabel = "namatabel";
              s.monthlyOnly = true;
              return s;
          }(),
          parent)
{
    // datetanggal starts on datebulan's month and takes datebulan's row slot, which pushes the
    // relabelled datebulan below it.
    datetanggal = monthPicker("datetanggal");
    datetanggal->setDate(datebulan->date());
    searchForm->labelForField(datebulan)->setProperty("text", QStringLiteral("Sampai Bulan"));
    int monthRow = 0;
    QFormLayout::ItemRole role;
    searchForm->getWidgetPosition(datebulan, &monthRow, &role);
    searchForm->insertRow(monthRow, QStringLiteral("Bulan"), datetanggal);
    letterGroup->setTitle(QStringLiteral("Pemeriksaan Pajak"));
    NOPER = namedEdit(nullptr, "NOPER");
    dateentryperiksa = dateBox("dateentryperiksa");
    PAJAKP = amountEdit("PAJAKP", QStringLiteral("Jumlah Setor"));
    RPSPER = amountEdit("RPSPER", QStringLiteral("Pajak Terhutang"));
    NONI = namedEdit(nullptr, "NONI");
    digitsOnly(NONI, 9);
    dateentryskpdn = dateBox("dateentryskpdn");
    letterForm->addRow(QStringLiteral("Nomor Pemeriksaan"), NOPER);
    letterForm->addRow(QStringLiteral("Tanggal  Periksa"), dateentryperiksa);
    letterForm->addRow(QStringLiteral("Setoran Pajak  (SSPD) - Jumlah Setor"), PAJAKP);
    letterForm->addRow(QStringLiteral("Pajak Terhutang"), RPSPER);
    letterForm->addRow(QStringLiteral("NomorSKPDN"), NONI);
    letterForm->addRow(QStringLiteral("Tanggal SKPDN"), dateentryskpdn);
    binder().text(NOPER, "NOPER", "Nomor Pemeriksaan", 30);
}

assessments::DocumentNumbering TFormEntrySKPDN::numbering() const
{
    // Numbers come from the NONI column of the current return table, grouped by the return's year,
    // with no extra condition.
    return {table(), QStringLiteral("NONI"), QStringLiteral("THP"), key().row.thp, {}};
}

bool TFormEntrySKPDN::loaded()
{
    const platform::db::Query &r = *row();
    auto v = [&r](const char *field) { return r.value(QString::fromLatin1(field)); };
    binder().load(r);
    // A stored audit date locks the audit tax; none is kept from an earlier load.
    showDate(dateentryperiksa, v("THPER"), v("BLPER"), v("HRPER"));
    // The audit tax can be edited only while no audit date was loaded into the box.
    PAJAKP->setEnabled(dateentryperiksa->text().isEmpty());
    showDate(dateentryskpdn, v("THNI"), v("BLNI"), v("HRNI"), today());
    showAmount(PAJAKP, v("PAJAKP"));
    showAmount(RPSPER, v("RPSPER"));
    NONI->setText(platform::db::displayText(v("NONI")));
    // When PAJAKP is disabled, focus stays where it was.
    auto focusTax = [this] {
        if (PAJAKP->isEnabled())
            PAJAKP->setFocus();
    };
    // A NONI above zero marks an issued letter. Declining the change returns false, with the form
    // already filled.
    if (r.asInteger(QStringLiteral("NONI")) > 0) {
        Messages::show(QStringLiteral("Ketetapan Sudah Pernah Dibuat...!!!"));
        if (!Messages::ask(QStringLiteral("APAKAH DATA AKAN DIUBAH?"))) {
            focusTax();
            return false;
        }
    }
    showNumber(NONI, v("NONI"), numbering());
    focusTax();
    return true;
}

bool TFormEntrySKPDN::save()
{
    QDate audit, issued;
    // Both dates are checked before the amounts. Either failure ends the save with nothing
    // collected.
    if (!readDate(dateentryperiksa, QStringLiteral("Tanggal  Periksa"), &audit) ||
        !readDate(dateentryskpdn, QStringLiteral("Tanggal SKPDN"), &issued))
        return false;
    std::optional<Money> pajakp, rpsper;
    if (!readAmounts({{PAJAKP, &pajakp}, {RPSPER, &rpsper}}))
        return false;
    followup::ReturnLetter letter;
    letter.key = key();
    if (!binder().save(&letter.values))
        return false;
    QVariantMap &values = letter.values;
    // An empty date box leaves its three columns out of values instead of clearing them.
    if (audit.isValid())
        putDate(values, QStringLiteral("THPER"), QStringLiteral("BLPER"), QStringLiteral("HRPER"), audit);
    if (issued.isValid())
        putDate(values, QStringLiteral("THNI"), QStringLiteral("BLNI"), QStringLiteral("HRNI"), issued);
    // A locked PAJAKP is not written back, so the stored audit tax keeps its value.
    if (PAJAKP->isEnabled())
        values.insert(QStringLiteral("PAJAKP"), storedAmount(pajakp));
    values.insert(QStringLiteral("RPSPER"), storedAmount(rpsper));
    letter.number = numberAtSave(NONI, numbering(), QStringLiteral("NONI"), QStringLiteral("SKPDN"));
    qint64 number = 0;
    // An empty refusal means success, and number holds the stored NONI, which replaces the typed
    // one.
    const QString refusal = followup::SaveReturnLetter(letter, &number);
    if (!refusal.isEmpty()) {
        Messages::show(refusal);
        return false;
    }
    NONI->setText(QString::number(number));

    platform::db::BoundStatement rows;
    // The printed rows match this return's key conditions, qualified by the quoted table name, and
    // carry a NONI above zero. LetterKeyCondition binds its values into rows.
    rows.sql = followup::LetterPrintSelect(table()) + QStringLiteral(" WHERE ") +
               followup::LetterKeyCondition(key(), rows, QLatin1Char('"') + table() + QStringLiteral("\".")) +
               QStringLiteral(" AND \"%1\".NONI > 0").arg(table());
    // Each month goes to the report twice: as a name and as a two-digit number. For example, month
    // 3 gives "03".
    const int first = datebulan->date().month(), last = datetanggal->date().month();
    followup::PrintLetter(
        rows,
        HeaderRow({QStringLiteral("Bulan_awal"), QStringLiteral("Bulan_akhir"), QStringLiteral("BulanAngka_awal"),
                   QStringLiteral("BulanAngka_akhir")},
                  {MonthName(first), MonthName(last), QStringLiteral("%1").arg(first, 2, 10, QLatin1Char('0')),
                   QStringLiteral("%1").arg(last, 2, 10, QLatin1Char('0'))}),
        QStringLiteral("skpdN_new.fr3"));
    return true;
}
