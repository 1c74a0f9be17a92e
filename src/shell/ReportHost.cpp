#include "ReportHost.h"

#include "ShellServices.h"

// Placeholder until the report engine lands: says that nothing was printed.
void PrintTemplate(const QString &templateFileName)
{
    ShowStatus(QStringLiteral("Pencetakan belum tersedia: %1").arg(templateFileName));
}
