/*
 * Builds the groundwater relief window on top of the shared groundwater window. A relief group
 * holding the decision date, the registration and letter numbers and four amounts is added to the
 * calculation form, and the class lookups, the grid and a button are hidden. Editing a return
 * loads the earlier relief from the history, or the stored tax when there is none, then shows the
 * recomputed relief, tax and interest. Saving adds RPRING, drops JUMHR and PCRING, and hands the
 * return, its tier rows, the percentage and the relief details to the relief store.
 */
#include "assessments/uperhitungankeringananairtanah.h"

#include "assessments/GroundwaterStyle.h"
#include "assessments/SaveGroundwater.h"
#include "platform/db/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/LookupCombo.h"
#include "platform/ui/Messages.h"
#include "platform/ui/QuantityEdit.h"
#include "returns/ReturnControls.h"
#include "rules/Dates.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using platform::db::Query;
using platform::ui::named;

namespace {

returns::ReturnWindowStyle relief()
{
    returns::ReturnWindowStyle style = assessments::GroundwaterStyle(
        "formperhitunganairtanahKeringanan", QStringLiteral("Perhitungan Keringanan Pajak Air Tanah"));
    style.placeholder = returns::ReturnWindowStyle::Placeholder::Keep;
    style.periodOfThisMonth = true;
    style.noReturn = QStringLiteral("Pendataan Belum Pernah Dilakukan, Silahkan Menghubungi Bagian Pendaftaran...!!!");
    style.focusAfterReopen = "cxDBTextEdit1";
    return style;
}

} // namespace

TformperhitunganairtanahKeringanan::TformperhitunganairtanahKeringanan(QWidget *parent)
    : GroundwaterWindow(relief(), parent)
{
    reliefGroup = platform::ui::namedGroup(nullptr, "cxGroupBox5", QStringLiteral("Pendataan Keringanan Pajak"));
    dateHistkeringanan = named<platform::ui::DateBox>(nullptr, "dateHistkeringanan");
    cxDBMaskEdit1 = named<QLineEdit>(nullptr, "cxDBMaskEdit1");
    digitsOnly(cxDBMaskEdit1, 30);
    cxDBMaskEdit2 = named<QLineEdit>(nullptr, "cxDBMaskEdit2");
    cxDBMaskEdit2->setMaxLength(100);
    rplama = returns::AmountField("REFHISTKERINGANAN_RPLAMA", QStringLiteral("Tanpa Keringanan"), true);
    rpring = returns::AmountField("REFHISTKERINGANAN_RPRING", QStringLiteral("Keringanan"), true);
    bubaru = returns::AmountField("REFHISTKERINGANAN_BUBARU", QStringLiteral("Bunga SPT Baru"), true);
    rpbaru = returns::AmountField("REFHISTKERINGANAN_RPBARU", QStringLiteral("Total Setor Baru"), true);
    auto *assessment = new QGroupBox(QStringLiteral("Ketetapan Baru"));
    auto *fa = new QFormLayout(assessment);
    fa->addRow(QStringLiteral("Tanpa Keringanan  RP  :"), rplama);
    fa->addRow(QStringLiteral("Keringanan                RP  :"), rpring);
    fa->addRow(QStringLiteral("Bunga SPT   Baru   RP  :"), bubaru);
    fa->addRow(QStringLiteral("Total Setor Baru      RP  :"), rpbaru);
    auto *f = new QFormLayout(reliefGroup);
    f->addRow(QStringLiteral("Tanggal Keringanan"), dateHistkeringanan);
    f->addRow(QStringLiteral("No Reg. Keringanan"), cxDBMaskEdit1);
    f->addRow(QStringLiteral("No Surat Keringanan"), cxDBMaskEdit2);
    f->addRow(assessment);
    calculationForm()->addRow(reliefGroup);

    // The return's classes, tiers and dates are as stored; the volume, price,
    // rate and amounts as computed.
    for (QWidget *w : std::initializer_list<QWidget *>{looksda, lookkompensasi, lookpemulihan, grid, cxButton4})
        calculationForm()->setRowVisible(w, false);
    // The tax and the interest come only from the calculation and cannot be typed.
    taxEdit()->setReadOnly(true);
    interestEdit()->setReadOnly(true);
}

void TformperhitunganairtanahKeringanan::startedEdit()
{
    GroundwaterWindow::startedEdit();
    findChild<QWidget *>(QStringLiteral("cxGroupBox4"))->hide();
    // The volume, price and related inputs are locked, so the relief recomputes the return from
    // its stored values.
    for (QWidget *w : std::initializer_list<QWidget *>{evolume, ehab, cxDBTextEdit6, cxButton4})
        w->setEnabled(false);
    if (!hasSettings() || settingsAreNew()) {
        // Without the taxpayer's settings there is no price: the return
        // would be relieved to nothing.
        abandon();
        platform::ui::Messages::warning(
            QStringLiteral("Data Perhitungan Air Tanah WP belum ada, Keringanan tidak dapat dihitung...!!!"));
        return;
    }
    Query history;
    // Opens the relief history row of this return under the entry's key.
    assessments::OpenGroundwaterReliefHistory(history, entryKey());
    const Query &r = *row();
    // With no earlier relief, the unrelieved amount is the return's stored tax and the relief
    // fields start empty. Otherwise the history's RPLAMA and details are restored, so a repeated
    // relief keeps the tax from before any relief rather than the already relieved PAJAK.
    if (history.isEmpty()) {
        rplama->setAmount(r.asMoney(QStringLiteral("PAJAK")));
        dateHistkeringanan->clear();
        cxDBMaskEdit1->clear();
        cxDBMaskEdit2->clear();
    } else {
        rplama->setAmount(history.asMoney(QStringLiteral("REFHISTKERINGANAN_RPLAMA")));
        // The decision date is rebuilt from the history's separate year, month and day columns.
        dateHistkeringanan->setDate(DateFromParts(history.value(QStringLiteral("REFHISTKERINGANAN_THRING")),
                                                  history.value(QStringLiteral("REFHISTKERINGANAN_BLRING")),
                                                  history.value(QStringLiteral("REFHISTKERINGANAN_HRRING"))));
        cxDBMaskEdit1->setText(history.asString(QStringLiteral("REFHISTKERINGANAN_NORING")));
        cxDBMaskEdit2->setText(history.asString(QStringLiteral("REFHISTKERINGANAN_NOSURAT")));
    }
    // Fills the new amounts right away from the current calculation, before any input is changed.
    calculated();
}

void TformperhitunganairtanahKeringanan::entryEnded()
{
    GroundwaterWindow::entryEnded();
    // Clears the four amounts so that the next entry does not show this one's figures.
    for (platform::ui::AmountEdit *e : {rplama, rpring, bubaru, rpbaru})
        e->clear();
}

void TformperhitunganairtanahKeringanan::calculated()
{
    // When nothing has been computed yet, the amounts are left as they are.
    if (!calculation())
        return;
    const QDate first = period();
    rpring->setAmount(calculation()->relief);
    rpbaru->setAmount(calculation()->tax);
    // The interest is charged on the tax after relief and counted from the 15th of the month after
    // the period.
    bubaru->setAmount(
        assessments::GroundwaterInterest(calculation()->tax, receivedDate(), first.year(), first.month()));
}

bool TformperhitunganairtanahKeringanan::completeSave(returns::ReturnSave &save)
{
    if (!GroundwaterWindow::completeSave(save))
        return false;
    // RPRING holds the tax that the relief waives, or 0 when there is no calculation.
    save.values.insert(QStringLiteral("RPRING"), calculation() ? calculation()->relief.toVariant() : QVariant(0));
    // JUMHR is not written by the relief save.
    save.values.remove(QStringLiteral("JUMHR"));
    return true;
}

QString TformperhitunganairtanahKeringanan::store(const returns::ReturnSave &save)
{
    assessments::GroundwaterRelief r;
    r.key = save.key;
    r.values = save.values;
    // PCRING is taken out of the row values. The percentage travels as r.percent instead, read
    // from cxDBTextEdit1 as a whole number and set to 0 when the field is empty or not a whole
    // number.
    r.values.remove(QStringLiteral("PCRING"));
    r.tierRows = tierRows();
    r.percent = returns::WholeNumber(findChild<QLineEdit *>(QStringLiteral("cxDBTextEdit1"))).value_or(0);
    QDate decided;
    // The decision date is set only when the typed text parses; otherwise r.decided keeps its
    // default.
    if (ParseTypedDate(dateHistkeringanan->text(), &decided))
        r.decided = decided;
    // The registration and letter numbers are trimmed of surrounding spaces before they are
    // stored.
    r.registration = cxDBMaskEdit1->text().trimmed();
    r.letter = cxDBMaskEdit2->text().trimmed();
    return assessments::RelieveGroundwaterReturn(r);
}
