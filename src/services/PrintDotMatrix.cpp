/*
 * Prints a window's own report queries in small format. It sets the shared template name, hands
 * the rows and header to the template under its fixed names and shows the preview. Only when the
 * dot-matrix file has been written does it close the window.
 */
#include "services/PrintDotMatrix.h"

#include "platform/db/Query.h"
#include "platform/report/Dataset.h"
#include "platform/report/Preview.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WorkWindow.h"
#include "services/ReportHost.h"
#include "services/ShellState.h"

using namespace platform::report;

QString PrintDotMatrix(platform::ui::WorkWindow *window, const DotMatrixPrint &print)
{
    // The not-found message applies only when the rows are null or empty; an empty message lets an
    // empty report print.
    if (!print.notFoundMessage.isEmpty() && (!print.rows || print.rows->isEmpty())) {
        platform::ui::Messages::information(print.notFoundMessage);
        return QString();
    }
    shellState().ReportTemplateName = print.templateName;
    QueryDataset rows(print.rows), header(print.header);
    DataContext data;
    data.add(QStringLiteral("frxDBDataset1"), &rows);
    data.add(QStringLiteral("frxDBvDataset"), &header);
    // Nothing back means an error box was already shown or the clerk stopped it.
    const auto doc = PrepareTemplate(print.templateName, data);
    if (!doc)
        return QString();
    Preview::show(*doc);
    const QString path = WriteSmallFormat(*doc);
    if (path.isEmpty())
        return QString();
    if (window)
        window->closeWindow();
    return path;
}
