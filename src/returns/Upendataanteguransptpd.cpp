/*
 * Sets up the shared return window for reminder placeholders. The style turns off typed turnover,
 * keeps to placeholders only and marks records as entered on the first of the next month. The
 * window starts with a reminder kind, and before each look-up the kind is swapped for the one that
 * matches the table named in the hidden label. The save forces the placeholder values and hands
 * storing to SaveReminder.
 */
#include "returns/Upendataanteguransptpd.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "returns/SaveReminder.h"
#include "returns/rules/ReminderKinds.h"

#include <QLabel>

namespace {

returns::ReturnWindowStyle reminder()
{
    returns::ReturnWindowStyle style{"FormPendataanTeguranSPTPD", QStringLiteral("Pendataan Teguran SPTPD"),
                                     QStringLiteral("  &Prosses  >>")};
    style.focusAfterNew = "cxDBTextEdit1";
    style.periodOfThisMonth = true;
    style.turnoverTyped = false;
    style.placeholdersOnly = true;
    style.enteredOnFirstOfNextMonth = true;
    return style;
}

} // namespace

// The window starts with the hotel reminder kind, since sptht is the hotel table, and beforeLookUp
// replaces it with the kind of the label's table.
TFormPendataanTeguranSPTPD::TFormPendataanTeguranSPTPD(QWidget *parent)
    : ReturnWindow(*returns::ReminderKindOfTable(QStringLiteral("sptht")), reminder(), parent)
{
    lblnamatabel = platform::ui::named<QLabel>(this, "lblnamatabel");
    lblnamatabel->hide();
    // Every record is monthly.
    for (const char *name : {"cxhari", "datehari"})
        findChild<QWidget *>(QString::fromLatin1(name))->hide();
}

// Runs before each look-up. A table name outside the four reminder tables refuses the look-up with
// a warning, so setKind only ever receives a reminder kind.
bool TFormPendataanTeguranSPTPD::beforeLookUp()
{
    const QString table = lblnamatabel->text().trimmed();
    const returns::ReturnKind *kind = returns::ReminderKindOfTable(table);
    if (!kind) {
        platform::ui::Messages::warning(
            QStringLiteral("Teguran SPTPD untuk tabel \"%1\" tidak dapat dicatat...!!!").arg(table));
        return false;
    }
    setKind(*kind);
    return true;
}

bool TFormPendataanTeguranSPTPD::completeSave(returns::ReturnSave &save)
{
    // The signs of a placeholder, whatever the date boxes hold: the return
    // dated the 1st, entered on day 0 in the period's month, no turnover.
    QVariantMap &values = save.values;
    values.insert(QStringLiteral("HRSPT"), 1);
    values.insert(QStringLiteral("BLESPT"), save.key.blp);
    values.insert(QStringLiteral("HRESPT"), 0);
    // The amounts are zeroed only for a new record; for an existing one these columns are left out
    // of the values.
    if (save.isNew)
        for (const char *column : {"RPOMZ", "PAJAK", "BUSTP", "RPSKP", "RPSSKP"})
            values.insert(QString::fromLatin1(column), 0);
    return true;
}

// The text returned to the window comes straight from SaveReminder.
QString TFormPendataanTeguranSPTPD::store(const returns::ReturnSave &save) { return returns::SaveReminder(save); }
