/*
 * Builds the style shared by the groundwater windows. It starts from the given name, caption and
 * the "&Proses" button text, then sets the placeholder deletion question and editable relief. It
 * also names the controls the return window looks up, turns turnover typing and display off, and
 * keeps the save's status text after "&Baru".
 */
#include "assessments/GroundwaterStyle.h"

namespace assessments {

returns::ReturnWindowStyle GroundwaterStyle(const char *name, const QString &caption)
{
    returns::ReturnWindowStyle style{name, caption, QStringLiteral("  &Proses  >>")};
    style.placeholderQuestion = QStringLiteral("APAKAH DATA SPTPD TEGURAN AKAN DIHAPUS?");
    style.reliefEditable = true;
    style.accountOfOwnerToo = true;
    style.focusAfterNew = "cxDateSPT";
    style.turnoverTyped = false;
    style.turnoverShown = false;
    style.newCara = "O";
    style.prosesName = "cxButton3";
    style.returnNumberName = "cxDBTextEdit8";
    style.reliefName = "cxDBTextEdit1";
    style.interestName = "cxDBCurrencyEdit3";
    // A save says so on the status bar; "&Baru" leaves the text there.
    style.savedStatus = QStringLiteral("Data berhasil disimpan");
    style.statusKeptByNew = true;
    return style;
}

} // namespace assessments
