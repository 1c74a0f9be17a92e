/*
 * Merges every room's window catalog into three maps keyed by name, covering windows, preparation
 * steps and commands. The maps are built once, on first use. Lookups return an empty function for
 * an unknown name, which callers treat as "not available". setWindow and setCommand replace or
 * remove entries at run time and return what was there. Because std::map keeps its keys sorted,
 * windowClasses lists the classes in name order.
 */
#include "app/WindowRegistry.h"

#include "advertisement/AdvertisementWindows.h"
#include "assessments/AssessmentsWindows.h"
#include "bank/BankWindows.h"
#include "books/BooksWindows.h"
#include "collection/CollectionWindows.h"
#include "corrections/CorrectionsWindows.h"
#include "followup/FollowupWindows.h"
#include "office/OfficeWindows.h"
#include "payments/PaymentsWindows.h"
#include "returns/ReturnsWindows.h"
#include "services/ServicesWindows.h"

#include <map>

namespace WindowRegistry {

namespace {

struct Tables {
    std::map<QString, Factory> windows;
    std::map<QString, Prepare> preparations;
    std::map<QString, Command> commands;
};

// Every room's catalog; a new subsystem adds its own line here.
Tables &tables()
{
    // The static is initialised once, on the first call. emplace never overwrites, so on a
    // duplicate name the catalog listed earlier keeps its entry.
    static Tables t = [] {
        Tables all;
        for (const WindowCatalog &catalog :
             {services::windows(), office::windows(), returns::windows(), payments::windows(), assessments::windows(),
              advertisement::windows(), followup::windows(), bank::windows(), collection::windows(), books::windows(),
              corrections::windows()}) {
            for (const WindowEntry &w : catalog.windows) {
                all.windows.emplace(w.className, w.create);
                // Only windows with a preparation step get an entry here, so prepare() returns
                // empty for the rest.
                if (w.prepare)
                    all.preparations.emplace(w.className, w.prepare);
            }
            for (const CommandEntry &c : catalog.commands)
                all.commands.emplace(c.name, c.run);
        }
        return all;
    }();
    return t;
}

template <class Map> typename Map::mapped_type find(const Map &map, const QString &name)
{
    const auto it = map.find(name);
    // A default-constructed std::function is empty, which is the "none" answer.
    return it == map.end() ? typename Map::mapped_type() : it->second;
}

template <class Map, class Value> Value replace(Map &map, const QString &name, Value value)
{
    Value previous;
    // The old entry is erased before the new one is placed, because emplace would not overwrite
    // it. An empty value leaves the name removed. setWindow leaves the preparation map as it is.
    if (auto it = map.find(name); it != map.end()) {
        previous = it->second;
        map.erase(it);
    }
    if (value)
        map.emplace(name, std::move(value));
    return previous;
}

} // namespace

Factory window(const QString &className) { return find(tables().windows, className); }

QStringList windowClasses()
{
    QStringList names;
    for (const auto &[name, factory] : tables().windows)
        names << name;
    return names;
}

Prepare prepare(const QString &className) { return find(tables().preparations, className); }

Command command(const QString &name) { return find(tables().commands, name); }

Factory setWindow(const QString &className, Factory factory)
{
    return replace(tables().windows, className, std::move(factory));
}

Command setCommand(const QString &name, Command command)
{
    return replace(tables().commands, name, std::move(command));
}

} // namespace WindowRegistry
