/*
 * Holds the correction rules with no database access: which corrections a row's document numbers
 * allow, the two audit texts, and the escaping of typed names for LIKE.
 */
#include "corrections/rules/CorrectionRules.h"

namespace corrections {

bool HasDocumentNumber(const QVariant &number)
{
    // NULL counts as no number before any conversion. The text is trimmed, so " 0 " also counts as
    // none, while "00" counts as a number.
    if (number.isNull())
        return false;
    const QString text = number.toString().trimmed();
    return !text.isEmpty() && text != QLatin1String("0");
}

CorrectionButtons ReturnCorrectionButtons(const QVariant &noskp, const QVariant &nossp, bool receiptsBooked)
{
    const bool paid = HasDocumentNumber(nossp);
    // The two reversals exclude each other. For example, NOSSP 12 with booked receipts gives
    // {NOSKP present, false, true}.
    return {HasDocumentNumber(noskp), paid && !receiptsBooked, paid && receiptsBooked};
}

CorrectionButtons UnderpaymentCorrectionButtons(const QVariant &nokb, bool ordered, bool receiptsBooked)
{
    // Unlike the general grid, the receipts' reversal here does not depend on a slip number.
    return {HasDocumentNumber(nokb), ordered && !receiptsBooked, receiptsBooked};
}

QString CorrectedRowText(const CorrectedRow &r)
{
    return r.accountName + QStringLiteral(" TH:") + r.thp + QStringLiteral(" BL:") + r.blp + QStringLiteral(" HRP:") +
           r.hrp + QStringLiteral(" KE:") + r.ke + QStringLiteral(" Berhasil, Nopok :") + r.gol + QLatin1Char('.') +
           r.nopok + QLatin1Char('.') + r.kec + QLatin1Char('.') + r.kel;
}

QString UnderpaymentCancellationText(const QString &table, qint64 nopok, int thp, int blp)
{
    return QStringLiteral("Hapus Ketetapan SKPDKB%1 TH:%2 BL:%3 Berhasil, Nopok :%4")
        .arg(table)
        .arg(thp)
        .arg(blp)
        .arg(nopok);
}

QString LiteralContainsPattern(const QString &text)
{
    QString pattern = QStringLiteral("%");
    for (QChar c : text) {
        // The escape character is escaped as well, so a!b becomes %a!!b%.
        if (c == LikeEscape || c == QLatin1Char('%') || c == QLatin1Char('_'))
            pattern += LikeEscape;
        pattern += c;
    }
    return pattern + QLatin1Char('%');
}

} // namespace corrections
