/*
 * Reads the letter and list filters into plain values: which date parts a picker row compares and
 * the header texts of a list. It also reads typed numbers and billboard kinds, each with a refusal
 * case for bad input.
 */
#include "bank/rules/LetterFilterRules.h"

namespace bank {

DateFilter FilterOfTickedDate(const TickedDate &p)
{
    DateFilter f;
    // Only the finest ticked box decides: a ticked day compares year, month and day even when the
    // year box is unticked. The 2000 check is made only when the year stands alone.
    if (p.dayTicked) {
        f.year = p.year.year() - 2000;
        f.month = p.month.month();
        f.day = p.day.day();
    } else if (p.monthTicked) {
        f.year = p.year.year() - 2000;
        f.month = p.month.month();
    } else if (p.yearTicked && p.year.year() >= 2000) {
        f.year = p.year.year() - 2000;
    }
    return f;
}

DateHeader HeaderOfTickedDate(const TickedDate &p)
{
    DateHeader h;
    // Unlike the filter, each header part depends on its own box alone.
    if (p.dayTicked)
        h.tanggal = QString::number(p.day.day());
    if (p.monthTicked)
        h.bulan = QString::number(p.month.month());
    if (p.yearTicked)
        h.tahun = QString::number(p.year.year());
    return h;
}

TypedNumber ReadFilterNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    // Every character must be 0 to 9, so a sign, a point or an inner blank is refused; more than
    // nine characters is refused outright.
    bool digits = t.size() <= 9;
    for (QChar c : t)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!digits)
        return {std::nullopt, true};
    // The text here is one to nine digits, so toLongLong always succeeds.
    return {t.toLongLong(), false};
}

QStringList BillboardKinds()
{
    return {QStringLiteral("I"), QStringLiteral("T"), QStringLiteral("M"), QStringLiteral("S"), QStringLiteral("B"),
            QStringLiteral("U"), QStringLiteral("R"), QStringLiteral("F"), QStringLiteral("P")};
}

TypedKind ReadBillboardKind(const QString &text)
{
    // Lower case is accepted, so " i " reads as I.
    const QString t = text.trimmed().toUpper();
    if (t.isEmpty())
        return {};
    // The refusal names every kind, joined by ", ".
    if (!BillboardKinds().contains(t))
        return {std::nullopt, QStringLiteral("Jenis Reklame harus salah satu dari %1...!!!")
                                  .arg(BillboardKinds().join(QStringLiteral(", ")))};
    return {t, QString()};
}

} // namespace bank
