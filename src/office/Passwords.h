#pragma once

#include <QString>

// Operator passwords: stored as Argon2id hash strings. A stored value that is
// not a hash string is a plain-text password of an older user table; it is
// compared exactly once, and the caller then stores its hash.

// The Argon2id hash string of a password (a fresh salt every time).
QString HashPassword(const QString &password);
// True when the stored value is a hash string rather than plain text.
bool IsPasswordHash(const QString &stored);

enum class PasswordMatch {
    Wrong,       // the typed password is not the stored one
    Matches,     // the typed password matches the stored hash
    MatchesPlain // the typed password equals a plain-text stored password: store its hash now
};

// Compares a typed password with a stored one (hash or legacy plain text,
// case-sensitive). An empty stored password matches nothing.
PasswordMatch CheckPassword(const QString &typed, const QString &stored);
