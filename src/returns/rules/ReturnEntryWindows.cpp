/*
 * Maps a stored return to the class name of its entry window. Plain tax kinds go through a fixed
 * table, and advertisements go by their rules year and kind. When no window applies, the name is
 * empty.
 */
#include "returns/rules/ReturnEntryWindows.h"

#include <QHash>
#include <QStringList>

QString EntryWindowOfReturn(const QString &ayt, const QString &tahunPerda, const QString &kdre)
{
    // Any AYT missing from this table, such as 23, gives an empty string through QHash::value.
    static const QHash<QString, QString> byKind{
        {QStringLiteral("1"), QStringLiteral("TFormPendataanHotel")},
        {QStringLiteral("2"), QStringLiteral("TFormPendataanRumahmakan")},
        {QStringLiteral("3"), QStringLiteral("TFormPendataanhiburan")},
        {QStringLiteral("7"), QStringLiteral("TFormPendataanparkir")},
        {QStringLiteral("8"), QStringLiteral("Tformperhitunganairtanah")},
        {QStringLiteral("9"), QStringLiteral("TFormPendataanBurungWalet")},
        {QStringLiteral("11"), QStringLiteral("TFormpendataanbphtb")},
    };
    if (ayt != QLatin1String("4"))
        return byKind.value(ayt);
    // Only the exact text 2016 selects the 2016 windows; any other year, for example 2015 or 2017,
    // gets the older ones.
    const bool rules2016 = tahunPerda == QLatin1String("2016");
    if (kdre == QLatin1String("T"))
        return rules2016 ? QStringLiteral("TFormpendataanreklame2016") : QStringLiteral("TFormpendataanreklame");
    if (kdre == QLatin1String("I"))
        return rules2016 ? QStringLiteral("TFormpendataanreklameInsidentil2016")
                         : QStringLiteral("TFormpendataanreklameInsidentil");
    // "A" shares the other-media windows with the six letters before it.
    static const QStringList otherMedia{QStringLiteral("M"), QStringLiteral("S"), QStringLiteral("B"),
                                        QStringLiteral("U"), QStringLiteral("R"), QStringLiteral("P"),
                                        QStringLiteral("A")};
    if (otherMedia.contains(kdre))
        return rules2016 ? QStringLiteral("TFormpendataanreklameLainlain2016")
                         : QStringLiteral("TFormpendataanreklameLainlain");
    // An advertisement whose KDRE is none of the nine letters has no window.
    return {};
}
