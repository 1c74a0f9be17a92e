/*
 * Returns the assessment way for a tax kind: empty for 3, "O" for 8, the typed text for 11, and
 * "S" for every other kind.
 */
#include "books/rules/ControlBookRules.h"

namespace books {

QString TurnoverCara(int taxKind, const QString &typed)
{
    switch (taxKind) {
    case 3:
        return QString();
    case 8:
        return QStringLiteral("O");
    case 11:
        return typed;
    default:
        return QStringLiteral("S");
    }
}

} // namespace books
