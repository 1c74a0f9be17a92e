/*
 * Keeps two name-keyed tables, one of window factories and one of commands, as function-local
 * statics filled on first use. window and command return an empty function for an unknown name.
 * setWindow and setCommand replace an entry and return the one they replaced, so a caller can
 * restore it later.
 */
#include "WindowRegistry.h"

#include "ReportHost.h"
#include "UUbahPasswordUser.h"
#include "pendaftaran.h"
#include "pendaftarancari.h"
#include "pendaftarangrid.h"
#include "reportprintgrid.h"
#include "ukecamatankelurahan.h"
#include "ulogin.h"
#include "uoperator.h"
#include "upengaturan.h"
#include "utargetrekening.h"
#include "uubahstatuswp.h"

#include <map>

namespace WindowRegistry {

namespace {

// One line per window that exists:
//     {QStringLiteral("Tformxyz"), [] { return new Tformxyz; }},
std::map<QString, Factory> &windows()
{
    // Keys are class names, looked up by exact, case-sensitive match in a std::map.
    static std::map<QString, Factory> table = {
        {QStringLiteral("Tformpengaturan"), [] { return new Tformpengaturan; }},
        {QStringLiteral("Tformlogin"), [] { return new Tformlogin; }},
        {QStringLiteral("TFormUbahPasswordUser"), [] { return new TFormUbahPasswordUser; }},
        {QStringLiteral("Tformoperator"), [] { return new Tformoperator; }},
        {QStringLiteral("Tformkecamatankelurahan"), [] { return new Tformkecamatankelurahan; }},
        {QStringLiteral("Tformtargetrekening"), [] { return new Tformtargetrekening; }},
        {QStringLiteral("Tformubahstatuswp"), [] { return new Tformubahstatuswp; }},
        {QStringLiteral("Tfreportprintgrid"), [] { return new Tfreportprintgrid; }},
        {QStringLiteral("Tfpendaftaran"), [] { return new Tfpendaftaran; }},
        {QStringLiteral("Tfpendaftarancari"), [] { return new Tfpendaftarancari; }},
        {QStringLiteral("Tfpendaftarangrid"), [] { return new Tfpendaftarangrid; }},
    };
    return table;
}

// One line per command:
//     {QStringLiteral("SettingReport"), [] { OpenReportDesigner(); }},
std::map<QString, Command> &commands()
{
    static std::map<QString, Command> table = {
        {QStringLiteral("SettingReport"), [] { OpenReportSetting(); }},
    };
    return table;
}

template <class Map, class Value> Value replace(Map &map, const QString &name, Value value)
{
    Value previous;
    // The old entry is erased first because emplace does not overwrite an existing key.
    if (auto it = map.find(name); it != map.end()) {
        previous = it->second;
        map.erase(it);
    }
    // An empty value only removes the entry. For example, setWindow("Tformlogin", {}) drops that
    // factory and returns it, or returns an empty one if none was set.
    if (value)
        map.emplace(name, std::move(value));
    return previous;
}

} // namespace

Factory window(const QString &className)
{
    const auto it = windows().find(className);
    // An unknown class gives an empty Factory rather than an error, so callers must check it
    // before calling.
    return it == windows().end() ? Factory() : it->second;
}

Command command(const QString &name)
{
    const auto it = commands().find(name);
    return it == commands().end() ? Command() : it->second;
}

Factory setWindow(const QString &className, Factory factory) { return replace(windows(), className, std::move(factory)); }

Command setCommand(const QString &name, Command command) { return replace(commands(), name, std::move(command)); }

} // namespace WindowRegistry
