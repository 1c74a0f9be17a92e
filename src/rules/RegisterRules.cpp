/*
 * Builds the dotted identifiers of a taxpayer registration and reads the search box's
 * comma-separated number lists, refusing the whole list at the first bad item.
 */
#include "rules/RegisterRules.h"

#include "rules/Text.h"

#include <QRegularExpression>

namespace registerrules {

QString RegistrationIdentifier(const QString &pr, const QString &gol, const QString &nopok, const QString &bkec,
                               const QString &bkel)
{
    // A district or village never set reads as 0, as one registered with 0.
    const auto part = [](const QString &code) { return code.isEmpty() ? QStringLiteral("0") : code; };
    // Only the number is padded; one of seven digits or more stays whole, as PadZero never cuts.
    return QStringList{pr, gol, PadZero(nopok, 7), part(bkec), part(bkel)}.join(QLatin1Char('.'));
}

QString AuditIdentifier(const QString &gol, const QString &nopok, const QString &bkec, const QString &bkel)
{
    return QStringList{gol, nopok, bkec, bkel}.join(QLatin1Char('.'));
}

QString NumberListRefusal(const QString &label)
{
    return label +
           QStringLiteral(" hanya boleh berisi angka; beberapa nomor dipisah dengan koma, misalnya 1,2,345...!!!");
}

bool ParseNumberList(const QString &text, QList<qint64> *numbers)
{
    // Ten digits at most keeps toLongLong from overflowing; the check below then refuses values
    // above MaxTaxpayerNumber. An empty item, as in "1,,2" or after a trailing comma, fails the
    // pattern.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,10}$"));
    QList<qint64> parsed;
    for (const QString &item : text.split(QLatin1Char(','))) {
        const QString t = item.trimmed();
        if (!digits.match(t).hasMatch())
            return false;
        const qint64 n = t.toLongLong();
        if (n > MaxTaxpayerNumber)
            return false;
        parsed << n;
    }
    *numbers = parsed;
    return true;
}

} // namespace registerrules
