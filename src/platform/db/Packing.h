#pragma once

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstring>

namespace platform::db {

// Values written one after the other into bytes and read back in the same
// order: whole numbers as variable-length numbers (seven bits a byte), numbers
// with a fraction as their eight bytes, texts as UTF-8 with their length. A
// text that is no valid UTF-16 (a lone surrogate) would not come back from
// UTF-8 as it was: it is written as its code units, and the writer says which
// in a tag or flag of its own (`keptAsUtf16`). The packed rows of a dataset
// and the packed pages of a prepared report are written so.
inline bool keptAsUtf16(const QString &text) { return !text.isValidUtf16(); }

class PackWriter {
public:
    explicit PackWriter(QByteArray &out) : m_out(out) {}
    void byte(quint8 v) { m_out += char(v); }
    void number(quint64 v)
    {
        while (v >= 0x80) {
            m_out += char(quint8(v) | 0x80);
            v >>= 7;
        }
        m_out += char(v);
    }
    // A floating-point value kept to the bit: a position on a page, or a value
    // the database driver gave as one (an amount is made exact by `Money` when
    // it is read, as it was before it was packed).
    void real(double v) { m_out.append(reinterpret_cast<const char *>(&v), sizeof v); }
    // The length, then the bytes.
    void bytes(const char *data, qsizetype size)
    {
        number(quint64(size));
        m_out.append(data, size);
    }
    void text(const QString &s)
    {
        if (keptAsUtf16(s)) {
            number(quint64(s.size()));
            m_out.append(reinterpret_cast<const char *>(s.utf16()), s.size() * qsizetype(sizeof(char16_t)));
        } else {
            const QByteArray utf8 = s.toUtf8();
            bytes(utf8.constData(), utf8.size());
        }
    }

private:
    QByteArray &m_out;
};

// Reads what a PackWriter wrote, never past `end`: what is missing reads as 0 or empty.
class PackReader {
public:
    PackReader(const char *at, const char *end) : m_at(at), m_end(end) {}
    explicit PackReader(const QByteArray &in) : PackReader(in.constData(), in.constData() + in.size()) {}

    quint8 byte() { return m_at < m_end ? quint8(*m_at++) : 0; }
    quint64 number()
    {
        quint64 v = 0;
        for (int shift = 0; m_at < m_end && shift < 64; shift += 7) {
            const quint8 b = quint8(*m_at++);
            v |= quint64(b & 0x7F) << shift;
            if (!(b & 0x80))
                break;
        }
        return v;
    }
    double real()
    {
        double v = 0;
        if (m_end - m_at >= qsizetype(sizeof v))
            std::memcpy(&v, m_at, sizeof v);
        take(sizeof v);
        return v;
    }
    // The next `size` bytes (fewer where the bytes end).
    const char *take(qsizetype size)
    {
        const char *from = m_at;
        m_at += std::clamp<qsizetype>(size, 0, m_end - m_at);
        return from;
    }
    void skip(qsizetype size) { take(size); }
    // What text() wrote; `utf16` as the writer's tag or flag says.
    QString text(bool utf16)
    {
        if (!utf16) {
            const qsizetype size = std::min<qsizetype>(qsizetype(number()), m_end - m_at);
            return QString::fromUtf8(take(size), size);
        }
        const qsizetype units =
            std::min<qsizetype>(qsizetype(number()), (m_end - m_at) / qsizetype(sizeof(char16_t)));
        QString s(units, Qt::Uninitialized);
        std::memcpy(s.data(), take(units * qsizetype(sizeof(char16_t))), size_t(units) * sizeof(char16_t));
        return s;
    }
    void skipText(bool utf16) { skip(qsizetype(number()) * (utf16 ? qsizetype(sizeof(char16_t)) : 1)); }

private:
    const char *m_at, *m_end;
};

} // namespace platform::db
