/*
 * Splits a masked account text at its hyphens into twelve whole-number parts, and refuses the
 * whole text at the first piece that is open, too long or not all digits.
 */
#include "payments/rules/TypedAccount.h"

#include <QStringList>

namespace payments {

std::optional<TypedAccount> ReadTypedAccount(const QString &text)
{
    const QStringList pieces = text.split(QLatin1Char('-'));
    if (pieces.size() != TypedAccount::Count)
        return std::nullopt;
    TypedAccount account;
    for (int i = 0; i < TypedAccount::Count; ++i) {
        const QString piece = pieces[i].trimmed();
        // Trimming turns a position left open into an empty piece; nine digits at most keeps toInt
        // within int's range.
        if (piece.isEmpty() || piece.size() > 9)
            return std::nullopt;
        for (QChar c : piece)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        account.parts[i] = piece.toInt();
    }
    if (account.part(TypedAccount::Ayt) == 0 && account.part(TypedAccount::Jen) > 0)
        return std::nullopt;
    return account;
}

} // namespace payments
