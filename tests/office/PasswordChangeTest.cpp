/*
 * Exercises the password change window, opened for the logged-in operator, and the Operators
 * functions behind it. The window is expected to show the operator's name and login and to check
 * the current password. It then asks two questions in order, to confirm the change and to log out
 * now, and stores the new password as a hash. Refusals show one message and ask nothing. The last
 * test calls OperatorPasswordMatches and ReplacePassword directly, showing that the update
 * succeeds only while the value read earlier is still stored and the full name matches.
 */
#include "support/LoginFixture.h"

#include "office/Operators.h"
#include "office/Passwords.h"
#include "office/UUbahPasswordUser.h"
#include "platform/ui/Frame.h"

#include <QLineEdit>

using namespace platform::ui;
using testsupport::child;
using testsupport::type;

namespace {

class PasswordChangeTest : public testsupport::LoginFixture {
protected:
    // Aplikasi > Ubah Password User.
    TFormUbahPasswordUser *openChange()
    {
        return testsupport::openFromMenu<TFormUbahPasswordUser>("btnEditpassword", "FormUbahPasswordUser");
    }
};

TEST_F(PasswordChangeTest, ChangeThenLogOutAndLogInWithTheNewPassword)
{
    login(QStringLiteral("admin"), QStringLiteral("tavelka"));
    TFormUbahPasswordUser *w = openChange();
    // The name and login come from the logged-in operator, and the name field is disabled.
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("cxDBTextEdit2"))->text(), QStringLiteral("Administrator"));
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("cxDBTextEdit3"))->text(), QStringLiteral("admin"));
    EXPECT_FALSE(child<QLineEdit>(w, QStringLiteral("cxDBTextEdit2"))->isEnabled());
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("Edtpassword2"))->echoMode(), QLineEdit::Password);

    type(w, "Edtpassword1", QStringLiteral("tavelka"));
    type(w, "Edtpassword2", QStringLiteral("Baru#2026"));
    // Two yes answers are queued: confirm the change, then log out now. Afterwards the window must
    // be closed and nobody logged in.
    messages.answer({true, true});
    press(w, "btsimpan");
    EXPECT_EQ(messages.questions(), (QStringList{QStringLiteral("Apakah Anda yakin Password akan diubah ?"),
                                                 QStringLiteral("Apakah akan Log Out Sekarang ?")}));
    EXPECT_FALSE(Frame::isOpen(QStringLiteral("FormUbahPasswordUser")));
    EXPECT_FALSE(loggedIn());
    EXPECT_TRUE(enabledRightsEntries().isEmpty());
    const QString stored = storedPassword(QStringLiteral("admin"));
    EXPECT_TRUE(IsPasswordHash(stored));
    // The new password must not be stored as plain text.
    EXPECT_FALSE(stored.contains(QStringLiteral("Baru#2026")));

    messages.clear();
    // The old password is now refused, and the new one is accepted.
    QPointer<Tformlogin> refused = login(QStringLiteral("admin"), QStringLiteral("tavelka"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Password yang dimasukkan salah")});
    refused->closeWindow();
    testsupport::processEvents();
    login(QStringLiteral("admin"), QStringLiteral("Baru#2026"));
    EXPECT_TRUE(loggedIn());
}

TEST_F(PasswordChangeTest, RefusalsChangeNothingAndAskNothing)
{
    addOperator(QStringLiteral("kasir"), QStringLiteral("Kasir Satu"), QStringLiteral("kasir1"));
    login(QStringLiteral("admin"), QStringLiteral("tavelka"));
    const QString before = storedPassword(QStringLiteral("admin"));
    TFormUbahPasswordUser *w = openChange();
    struct Case {
        const char *current, *fresh, *message;
    };
    // Each refusal shows exactly one message and asks no question: a current password differing in
    // case, another operator's valid password, and an empty new password.
    for (const Case &c : {Case{"Tavelka", "baru", "Password yang dimasukkan salah"},
                          Case{"kasir1", "baru", "Password yang dimasukkan salah"}, // another operator's password
                          Case{"tavelka", "", "Password baru belum diisi."}}) {
        messages.clear();
        type(w, "Edtpassword1", QString::fromLatin1(c.current));
        type(w, "Edtpassword2", QString::fromLatin1(c.fresh));
        press(w, "btsimpan");
        EXPECT_EQ(messages.texts(), QStringList{QString::fromLatin1(c.message)}) << c.current << "/" << c.fresh;
    }
    EXPECT_TRUE(loggedIn());
    // Neither stored password changed, and kasir's plain text was not rehashed.
    EXPECT_EQ(storedPassword(QStringLiteral("admin")), before);
    EXPECT_EQ(storedPassword(QStringLiteral("kasir")), QStringLiteral("kasir1"));
}

TEST_F(PasswordChangeTest, NoToTheChangeStillAsksAboutLoggingOut)
{
    login(QStringLiteral("admin"), QStringLiteral("tavelka"));
    const QString before = storedPassword(QStringLiteral("admin"));
    TFormUbahPasswordUser *w = openChange();
    type(w, "Edtpassword1", QStringLiteral("tavelka"));
    type(w, "Edtpassword2", QStringLiteral("lain"));
    // Answering no to the change still asks the log-out question. No to that leaves the operator
    // logged in and the window open.
    messages.answer({false, false});
    press(w, "btsimpan");
    EXPECT_EQ(messages.questions().size(), 2);
    EXPECT_EQ(storedPassword(QStringLiteral("admin")), before);
    EXPECT_TRUE(loggedIn());
    EXPECT_TRUE(Frame::isOpen(QStringLiteral("FormUbahPasswordUser")));
}

TEST_F(PasswordChangeTest, AnUpdateThatFindsTheOldPasswordGoneChangesNothing)
{
    // Another workstation changed the password between the check and the update.
    connectBoth();
    QString stored;
    // The stored value comes back through the out pointer, to be handed to ReplacePassword later.
    ASSERT_TRUE(OperatorPasswordMatches(QStringLiteral("admin"), QStringLiteral("Administrator"),
                                        QStringLiteral("tavelka"), &stored));
    // The update has no where clause, so every operator's password changes after the check.
    exec(QStringLiteral("update \"tblpengguna\" set \"tblpengguna_password\" = :p0"), {QStringLiteral("lain")});
    // ReplacePassword is expected to fail, because the stored value it was given is no longer
    // there. The other change stays in place.
    EXPECT_FALSE(
        ReplacePassword(QStringLiteral("admin"), QStringLiteral("Administrator"), stored, QStringLiteral("x")));
    EXPECT_EQ(storedPassword(QStringLiteral("admin")), QStringLiteral("lain"));
    EXPECT_FALSE(OperatorPasswordMatches(QStringLiteral("admin"), QStringLiteral("Orang Lain"), QStringLiteral("lain")))
        << "the full name is the second condition";
}

} // namespace
