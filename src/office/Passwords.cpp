/*
 * Hashes and checks operator passwords using libsodium's Argon2id string format, and initialises
 * the library once per process before first use. A stored value that starts with the Argon2id
 * prefix is verified as a hash. Anything else is compared as plain text, and an empty stored value
 * never matches.
 */
#include "office/Passwords.h"

#include <sodium.h>

#include <QByteArray>
#include <mutex>
#include <stdexcept>

namespace {

void initialiseSodium()
{
    static std::once_flag once;
    // If sodium_init fails, the exception leaves the once_flag unset, so the next call tries
    // again.
    std::call_once(once, [] {
        if (sodium_init() < 0)
            throw std::runtime_error("libsodium cannot be initialised");
    });
}

const QByteArray HashPrefix = QByteArrayLiteral("$argon2id$");

} // namespace

QString HashPassword(const QString &password)
{
    initialiseSodium();
    const QByteArray plain = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    // The interactive limits keep hashing quick enough for a login. Each call draws a fresh salt,
    // so the same password gives a different string every time.
    if (crypto_pwhash_str(out, plain.constData(), static_cast<unsigned long long>(plain.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(out);
}

bool IsPasswordHash(const QString &stored) { return stored.toLatin1().startsWith(HashPrefix); }

PasswordMatch CheckPassword(const QString &typed, const QString &stored)
{
    if (stored.isEmpty())
        return PasswordMatch::Wrong;
    if (IsPasswordHash(stored)) {
        initialiseSodium();
        const QByteArray hash = stored.toLatin1();
        const QByteArray plain = typed.toUtf8();
        return crypto_pwhash_str_verify(hash.constData(), plain.constData(),
                                        static_cast<unsigned long long>(plain.size())) == 0
                   ? PasswordMatch::Matches
                   : PasswordMatch::Wrong;
    }
    return typed == stored ? PasswordMatch::MatchesPlain : PasswordMatch::Wrong;
}
