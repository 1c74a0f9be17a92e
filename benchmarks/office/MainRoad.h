#pragma once

#include "office/Measure.h"

#include <QString>
#include <QVector>

namespace bench {

struct MainRoadOptions {
    QString folder;    // the program folder of the database (its conf.ini)
    QString engine;    // "SQLite", "PostgreSQL"
    QString program;   // this program, started again for the start-up probe
    int runs = 15;     // timed runs of each operation
    int warmups = 2;   // untimed runs before them
    int startRuns = 7; // program starts (each a process of its own)
    QString only;      // when set, only the operations whose name holds it
};

// Times the main road of the office on the folder's generated database: the
// program's start to the login window, the login, the taxpayer search by name
// and by number to the filled grid, opening a return in its entry window,
// saving a hotel return, and the counter payment (finding the return, saving
// and printing the slip). Each runs through the windows a clerk uses (menu
// entries, typed fields, pressed buttons; boxes answered "Ya", previews
// rendered without a dialog), next to the bare SQL of the same work. What an
// operation stores is taken back after it, so the database stays as generated.
QVector<Result> RunMainRoad(const MainRoadOptions &options);

// The start-up probe: what the program does from its start to the login
// window (main's steps, then the "Login" entry), in the folder; prints
// "login window shown" once the window is painted, and ends.
int StartProbe(int argc, char **argv, const QString &folder);

} // namespace bench
