/*
 * Opens every registered window with all rights granted and collects each visible, editable line
 * or text field whose caption is the unnamed placeholder. The test fails with those fields listed
 * as window.field. Line edits held by spin boxes or combo boxes are skipped, since their holder is
 * the field a clerk sees.
 */
#include "support/Fixtures.h"
#include "support/OperatorActions.h"

#include "app/UformUtama.h"
#include "app/WindowRegistry.h"
#include "platform/ui/Fields.h"
#include "platform/ui/WorkWindow.h"
#include "services/ShellServices.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using WindowFieldCaptionsTest = testsupport::MainWindowTest;

// Only QLineEdit or QPlainTextEdit reach here, so anything that is not a line edit is treated as a
// text edit.
bool editable(const QWidget *field)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(field))
        return !edit->isReadOnly();
    return !static_cast<const QPlainTextEdit *>(field)->isReadOnly();
}

// Every field a clerk can type into, in every window as its menu entry
// opens it, has a caption for its refusals: its own, or the label of its row.
TEST_F(WindowFieldCaptionsTest, EveryFieldAClerkTypesIntoIsNamedByItsCaption)
{
    connectBoth();
    testsupport::grantEveryRight();
    QStringList unnamed;
    for (const QString &cls : WindowRegistry::windowClasses()) {
        platform::ui::WorkWindow *w = main->openWindow(cls);
        ASSERT_NE(w, nullptr) << cls.toStdString();
        testsupport::processEvents();
        QList<QWidget *> fields;
        for (QLineEdit *edit : w->findChildren<QLineEdit *>()) {
            const QWidget *holder = edit->parentWidget();
            if (!qobject_cast<const QAbstractSpinBox *>(holder) && !qobject_cast<const QComboBox *>(holder))
                fields << edit;
        }
        for (QPlainTextEdit *memo : w->findChildren<QPlainTextEdit *>())
            fields << memo;
        for (const QWidget *field : std::as_const(fields))
            if (field->isVisibleTo(w) && editable(field) &&
                platform::ui::fieldCaption(field) == platform::ui::UnnamedFieldCaption)
                unnamed << cls + QLatin1Char('.') + field->objectName();
        // Closes the opened windows before the next class opens, so windows of different classes
        // never share the check.
        CloseOtherForms(QString());
        testsupport::processEvents();
    }
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char(' ')).toStdString();
}

} // namespace
