#pragma once

#include <QString>

// The process-wide state of the shell that every window reads. Folders always
// end in a separator ("/"), so a reader appends "template/" directly.
struct ShellState {
    QString AppPath;            // the program's folder
    QString DataPath;           // the data folder (templates, embedded database)
    QString OperatorId;         // login name of the logged-in operator, empty when nobody is
    QString OperatorName;       // full name of the logged-in operator
    QString ReportTemplateName; // template the shared result grid prints
};

ShellState &shellState();
