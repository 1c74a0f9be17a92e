#pragma once

#include "platform/report/Document.h"
#include "platform/report/Preview.h"

#include <QList>
#include <QStringList>

namespace testsupport {

// One preview that the program showed.
struct CapturedPreview {
    platform::report::Document document;
    int pageCount() const { return document.pageCount(); }
    // The texts of a page (0-based) in reading order.
    QStringList page(int index) const { return document.texts(index); }
};

// Receives the program's report previews instead of the modal dialog.
class PreviewCapture {
public:
    PreviewCapture();
    ~PreviewCapture();
    const QList<CapturedPreview> &previews() const { return m_previews; }
    int count() const { return int(m_previews.size()); }
    // The last preview; fails the test when none was shown.
    const CapturedPreview &last() const;
    void clear() { m_previews.clear(); }

private:
    QList<CapturedPreview> m_previews;
    platform::report::Preview::Interceptor m_previous;
};

// What keeps printed texts from showing each registration identifier
// ("P.3.0001001.1.1") under NPWPD: an identifier that no text is, or a text
// that is its bare taxpayer number ("1001"). Empty when every one shows.
QStringList IdentifierFaults(const QStringList &texts, const QStringList &identifiers);

} // namespace testsupport
