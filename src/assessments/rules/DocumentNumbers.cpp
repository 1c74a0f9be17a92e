/*
 * Reads stored letter numbers as positive integers and picks the next number as the highest valid
 * one plus one, skipping anything that is not a letter number.
 */
#include "assessments/rules/DocumentNumbers.h"

namespace assessments {

std::optional<qint64> DocumentNumberOf(const QVariant &stored)
{
    if (stored.isNull())
        return std::nullopt;
    qint64 number = 0;
    switch (stored.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        number = stored.toLongLong();
        break;
    default: {
        const QString text = stored.toString().trimmed();
        if (text.isEmpty())
            return std::nullopt;
        // Only ASCII digits pass, so a sign, an inner space or a decimal point makes the value no
        // number; for example "12a" and "-3" both give nothing.
        for (QChar c : text)
            if (!c.isDigit() || c.unicode() > 127)
                return std::nullopt;
        bool ok = false;
        number = text.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    }
    }
    if (number <= 0)
        return std::nullopt;
    return number;
}

qint64 NextDocumentNumber(const QVariantList &numbersInUse)
{
    qint64 highest = 0;
    for (const QVariant &v : numbersInUse)
        if (const std::optional<qint64> n = DocumentNumberOf(v); n && *n > highest)
            highest = *n;
    return highest + 1;
}

} // namespace assessments
