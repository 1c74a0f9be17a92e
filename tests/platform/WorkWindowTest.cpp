/*
 * Tests WorkWindow behaviour on a small window of three line edits and a save button. Enter and
 * Shift+Enter move the focus between fields. A digits-only field drops other keys and shows one
 * message per refusal. An exception thrown from a button's slot reaches the error box. Closing
 * removes the window from the Frame registry and frees it. MessageScript captures the messages
 * shown.
 */
#include "support/Fixtures.h"

#include "platform/db/DbError.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WorkWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace platform::ui;
using testsupport::MessageScript;

namespace {

class EntryWindow : public WorkWindow {
public:
    // "formentry" is the name Frame::isOpen looks the window up by.
    EntryWindow() : WorkWindow(QStringLiteral("formentry"), WindowKind::Working)
    {
        auto *layout = new QVBoxLayout(this);
        for (const char *name : {"first", "second", "third"}) {
            auto *e = new QLineEdit(this);
            e->setObjectName(QString::fromLatin1(name));
            layout->addWidget(e);
        }
        // Only the second field is limited to digits; the other two take any text.
        digitsOnly(findChild<QLineEdit *>(QStringLiteral("second")));
        auto *bt = new QPushButton(QStringLiteral("Simpan"), this);
        bt->setObjectName(QStringLiteral("btsimpan"));
        layout->addWidget(bt);
        // The slot throws DbError so the test can show that the window turns an exception escaping
        // a handler into an error box.
        connect(bt, &QPushButton::clicked, this,
                [] { throw platform::db::DbError(QStringLiteral("ORA-00001: unique constraint violated")); });
    }
};

TEST(WorkWindowTest, EnterAndShiftEnterMoveBetweenFields)
{
    auto *w = new EntryWindow;
    w->show();
    QApplication::setActiveWindow(w);
    auto *first = w->findChild<QLineEdit *>(QStringLiteral("first"));
    auto *second = w->findChild<QLineEdit *>(QStringLiteral("second"));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(second->hasFocus());
    QTest::keyClick(second, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(first->hasFocus());
    w->close();
    testsupport::processEvents();
}

TEST(WorkWindowTest, NumberFieldsTakeDigitsOnlyAndSayWhatTheyRefuse)
{
    MessageScript messages;
    auto *w = new EntryWindow;
    w->show();
    auto *second = w->findChild<QLineEdit *>(QStringLiteral("second"));
    // 'a' and '-' are refused, leaving "1234" and two identical messages naming no field, since
    // none has a label.
    QTest::keyClicks(second, QStringLiteral("12a3-4"));
    EXPECT_EQ(second->text(), QStringLiteral("1234"));
    EXPECT_EQ(messages.texts(), QStringList(2, QStringLiteral("Isian ini hanya boleh berisi angka...!!!")))
        << "a field without a label is never named by its component's name";
    w->close();
    testsupport::processEvents();
}

TEST(WorkWindowTest, UncaughtDatabaseErrorReachesTheStandardErrorBox)
{
    MessageScript messages;
    auto *w = new EntryWindow;
    w->show();
    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btsimpan")), Qt::LeftButton);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].kind, MessageKind::Error);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("ORA-00001: unique constraint violated"));
    w->close();
    testsupport::processEvents();
}

TEST(WorkWindowTest, ClosedWindowFreesItselfAndLeavesTheRegistry)
{
    // QPointer turns null once the window is deleted; it is checked after processEvents, so a
    // deletion posted to the event loop also counts.
    QPointer<EntryWindow> w = new EntryWindow;
    w->show();
    EXPECT_TRUE(Frame::isOpen(QStringLiteral("formentry")));
    w->closeWindow();
    EXPECT_FALSE(Frame::isOpen(QStringLiteral("formentry")));
    testsupport::processEvents();
    EXPECT_TRUE(w.isNull());
}

} // namespace
