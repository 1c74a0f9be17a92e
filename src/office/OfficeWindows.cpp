/*
 * Builds the office room's window catalog: a list of window names, each with a function that
 * creates a fresh window, and a list of named menu commands that run a function instead of opening
 * a window. The registration window alone also carries a third function, which is called with the
 * created window and a kind text to prepare a new taxpayer entry.
 */
#include "office/OfficeWindows.h"

#include "office/ReportSetting.h"
#include "office/UUbahPasswordUser.h"
#include "office/pendaftaran.h"
#include "office/pendaftarancari.h"
#include "office/pendaftarangrid.h"
#include "office/ukecamatankelurahan.h"
#include "office/ulogin.h"
#include "office/uoperator.h"
#include "office/upengaturan.h"
#include "office/utargetrekening.h"
#include "office/uubahstatuswp.h"

namespace office {

WindowCatalog windows()
{
    WindowCatalog c;
    c.windows = {
        {QStringLiteral("Tformpengaturan"), [] { return new Tformpengaturan; }},
        {QStringLiteral("Tformlogin"), [] { return new Tformlogin; }},
        {QStringLiteral("TFormUbahPasswordUser"), [] { return new TFormUbahPasswordUser; }},
        {QStringLiteral("Tformoperator"), [] { return new Tformoperator; }},
        {QStringLiteral("Tformkecamatankelurahan"), [] { return new Tformkecamatankelurahan; }},
        {QStringLiteral("Tformtargetrekening"), [] { return new Tformtargetrekening; }},
        {QStringLiteral("Tformubahstatuswp"), [] { return new Tformubahstatuswp; }},
        {QStringLiteral("Tfpendaftaran"), [] { return new Tfpendaftaran; },
         // "personal" or "business": a new taxpayer of that kind.
         [](platform::ui::WorkWindow *w, const QString &kind) {
             // The cast skips a window of any other class, for which nothing is prepared. Any kind
             // other than exactly "business", including an empty one, prepares a personal
             // taxpayer.
             if (auto *registration = qobject_cast<Tfpendaftaran *>(w))
                 PrepareNewRegistration(registration, kind == QLatin1String("business"));
         }},
        {QStringLiteral("Tfpendaftarancari"), [] { return new Tfpendaftarancari; }},
        {QStringLiteral("Tfpendaftarangrid"), [] { return new Tfpendaftarangrid; }},
    };
    // A command opens no catalog window itself: "SettingReport" runs the template editor as a
    // modal dialog and returns when it closes.
    c.commands = {
        {QStringLiteral("SettingReport"), [] { OpenReportSetting(); }},
    };
    return c;
}

} // namespace office
