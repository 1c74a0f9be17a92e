#include "WindowRegistry.h"

#include "upengaturan.h"

#include <map>

namespace WindowRegistry {

namespace {

// One line per window that exists:
//     {QStringLiteral("Tformxyz"), [] { return new Tformxyz; }},
std::map<QString, Factory> &windows()
{
    static std::map<QString, Factory> table = {
        {QStringLiteral("Tformpengaturan"), [] { return new Tformpengaturan; }},
    };
    return table;
}

// One line per command:
//     {QStringLiteral("SettingReport"), [] { OpenReportDesigner(); }},
std::map<QString, Command> &commands()
{
    static std::map<QString, Command> table = {};
    return table;
}

template <class Map, class Value> Value replace(Map &map, const QString &name, Value value)
{
    Value previous;
    if (auto it = map.find(name); it != map.end()) {
        previous = it->second;
        map.erase(it);
    }
    if (value)
        map.emplace(name, std::move(value));
    return previous;
}

} // namespace

Factory window(const QString &className)
{
    const auto it = windows().find(className);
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
