/*
 * Checks that HashPassword produces an Argon2id string that holds none of the typed text and
 * differs on each call. It also checks that CheckPassword tells a matching hash, an identical
 * plain stored value and the other pairings apart.
 */
#include "office/Passwords.h"

#include <gtest/gtest.h>

namespace {

TEST(Passwords, HashesAreArgon2idSaltedAndVerified)
{
    const QString hash = HashPassword(QStringLiteral("Rahasia ü 1"));
    EXPECT_TRUE(hash.startsWith(QStringLiteral("$argon2id$"))) << hash.toStdString();
    EXPECT_FALSE(hash.contains(QStringLiteral("Rahasia")));
    // Two hashes of one password differ, so a stored hash can only be verified through
    // CheckPassword and never by comparing strings.
    EXPECT_NE(HashPassword(QStringLiteral("Rahasia ü 1")), hash) << "a fresh salt every time";

    struct Case {
        QString typed, stored;
        PasswordMatch expected;
    };
    // A hash accepts only the exact text, including case and the non-ASCII letter. A stored value
    // that is not a hash counts only when identical (MatchesPlain), so case and a trailing space
    // are refused. An empty stored value is refused even for empty input.
    const Case cases[] = {
        {QStringLiteral("Rahasia ü 1"), hash, PasswordMatch::Matches},
        {QStringLiteral("rahasia ü 1"), hash, PasswordMatch::Wrong},
        {QString(), hash, PasswordMatch::Wrong},
        {QStringLiteral("sandi"), QStringLiteral("sandi"), PasswordMatch::MatchesPlain},
        {QStringLiteral("Sandi"), QStringLiteral("sandi"), PasswordMatch::Wrong},
        {QStringLiteral("sandi "), QStringLiteral("sandi"), PasswordMatch::Wrong},
        {QString(), QString(), PasswordMatch::Wrong}, // no password stored lets nobody in
        {hash, hash, PasswordMatch::Wrong},           // the hash itself is not the password
    };
    for (const Case &c : cases)
        EXPECT_EQ(CheckPassword(c.typed, c.stored), c.expected)
            << c.typed.toStdString() << " / " << c.stored.toStdString();
}

} // namespace
