#include "Fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QMutex>

namespace platform::report {

namespace {
const QString FallbackFamily = QStringLiteral("Liberation Sans");

// The faces of the same widths as the families the templates were drawn in.
QString sameWidthsFace(const QString &family)
{
    static const QHash<QString, QString> faces{
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
    };
    return faces.value(family.simplified().toLower());
}

// The family as the font database spells it, or nothing where the machine lacks it.
QString installedFamily(const QString &family)
{
    if (family.isEmpty() || !QFontDatabase::hasFamily(family))
        return {};
    const QString wanted = family.simplified();
    const QStringList families = QFontDatabase::families();
    for (const QString &f : families)
        if (f.compare(wanted, Qt::CaseInsensitive) == 0)
            return f;
    // Listed by its foundry ("Nimbus Sans [UKWN]"): the name as written finds it.
    return wanted;
}

QString resolve(const QString &templateFamily)
{
    QString family = sameWidthsFace(templateFamily);
    if (family.isEmpty())
        family = installedFamily(templateFamily);
    if (family.isEmpty())
        family = FallbackFamily;
    return family;
}
} // namespace

QString printedFamily(const QString &templateFamily)
{
    // Asked once per family and page: the answers are kept.
    static QMutex lock;
    static QHash<QString, QString> known;
    const QMutexLocker locked(&lock);
    auto found = known.constFind(templateFamily);
    if (found == known.constEnd())
        found = known.insert(templateFamily, resolve(templateFamily));
    return *found;
}

QFont printedFont(const QString &templateFamily)
{
    QFont f;
    f.setFamilies({printedFamily(templateFamily)});
    return f;
}

} // namespace platform::report
