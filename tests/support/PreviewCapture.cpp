/*
 * Captures the report previews a test triggers by installing an interceptor that appends each
 * shown document, and puts the previous interceptor back on destruction. It also lists the
 * registration identifiers that printed texts fail to show in full.
 */
#include "PreviewCapture.h"

#include "platform/report/Preview.h"

#include <gtest/gtest.h>

namespace testsupport {

PreviewCapture::PreviewCapture()
{
    // The interceptor that was installed before is kept so that the destructor can restore it.
    m_previous = platform::report::Preview::setInterceptor(
        [this](const platform::report::Document &doc) { m_previews.append({doc}); });
}

PreviewCapture::~PreviewCapture() { platform::report::Preview::setInterceptor(m_previous); }

const CapturedPreview &PreviewCapture::last() const
{
    // A static empty preview lets last() return a reference after it records a non-fatal test
    // failure.
    static const CapturedPreview none;
    if (m_previews.isEmpty()) {
        ADD_FAILURE() << "no preview was shown";
        return none;
    }
    return m_previews.last();
}

QStringList IdentifierFaults(const QStringList &texts, const QStringList &identifiers)
{
    QStringList faults;
    for (const QString &identifier : identifiers) {
        // Example: for "P.3.0001001.1.1", section 2 is "0001001", toLongLong gives 1001, and bare
        // becomes "1001".
        const QString bare = QString::number(identifier.section(QLatin1Char('.'), 2, 2).toLongLong());
        if (!texts.contains(identifier))
            faults << QStringLiteral("missing ") + identifier;
        if (texts.contains(bare))
            faults << QStringLiteral("bare ") + bare;
    }
    return faults;
}

} // namespace testsupport
