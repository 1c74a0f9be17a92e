#include "Export.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QMap>
#include <xlsxwriter.h>

namespace platform::report {

namespace {

class Workbook {
public:
    explicit Workbook(const QString &path) : m_path(path)
    {
        m_book = workbook_new(QFile::encodeName(path).constData());
        if (!m_book)
            throw ReportError(QStringLiteral("%1 tidak dapat ditulis").arg(path));
        m_sheet = workbook_add_worksheet(m_book, nullptr);
        m_bold = workbook_add_format(m_book);
        format_set_bold(m_bold);
    }
    ~Workbook()
    {
        if (m_book)
            workbook_close(m_book);
    }
    void text(int row, int col, const QString &s, bool bold = false)
    {
        worksheet_write_string(m_sheet, lxw_row_t(row), lxw_col_t(col), s.toUtf8().constData(),
                               bold ? m_bold : nullptr);
    }
    void number(int row, int col, double v)
    {
        worksheet_write_number(m_sheet, lxw_row_t(row), lxw_col_t(col), v, nullptr);
    }
    void close()
    {
        const lxw_error rc = workbook_close(m_book);
        m_book = nullptr;
        if (rc != LXW_NO_ERROR)
            throw ReportError(
                QStringLiteral("%1 tidak dapat ditulis: %2").arg(m_path, QString::fromUtf8(lxw_strerror(rc))));
    }

private:
    QString m_path;
    lxw_workbook *m_book = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    lxw_format *m_bold = nullptr;
};

bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}
} // namespace

void writeXlsx(const QAbstractItemModel &model, const QString &path)
{
    Workbook book(path);
    const int columns = model.columnCount();
    for (int c = 0; c < columns; ++c)
        book.text(0, c, model.headerData(c, Qt::Horizontal).toString(), true);
    for (int r = 0; r < model.rowCount(); ++r)
        for (int c = 0; c < columns; ++c) {
            const QModelIndex index = model.index(r, c);
            const QVariant raw = index.data(Qt::UserRole);
            if (isNumber(raw))
                book.number(r + 1, c, raw.toDouble());
            else if (!index.data().toString().isEmpty())
                book.text(r + 1, c, index.data().toString());
        }
    book.close();
}

void writeXlsx(const Document &doc, const QString &path)
{
    Workbook book(path);
    int row = 0;
    for (int p = 0; p < doc.pageCount(); ++p) {
        // Texts whose tops lie within a millimetre of each other share a line.
        double lineTop = -1000;
        int col = 0;
        for (const PageItem *it : doc.textItems(p)) {
            if (it->rect.top() - lineTop > 1.0) {
                if (lineTop > -1000)
                    ++row;
                lineTop = it->rect.top();
                col = 0;
            }
            book.text(row, col++, it->text);
        }
        ++row;
    }
    book.close();
}

QString toFixedWidthText(const Document &doc)
{
    constexpr double cell = 25.4 / 10; // millimetres per character
    constexpr double line = 25.4 / 6;  // millimetres per line
    QString out;
    for (int p = 0; p < doc.pageCount(); ++p) {
        QMap<int, QString> lines;
        auto put = [&](int row, int col, const QString &s) {
            QString &l = lines[row];
            col = qMax(0, col);
            if (l.size() < col + s.size())
                l = l.leftJustified(col + s.size(), QLatin1Char(' '));
            l.replace(col, s.size(), s);
        };
        const double left = doc.page.margins.left(), top = doc.page.margins.top();
        for (const PageItem &placed : doc.pages[p].items) {
            PageItem it = placed;
            it.rect.translate(-left, -top); // the printer's own margins stand for the page's
            const Item &src = *it.source;
            if (src.kind == Item::Kind::Line && qAbs(it.rect.height()) < 0.5) {
                const int row = qRound(it.rect.top() / line);
                put(row, qRound(it.rect.left() / cell),
                    QString(qMax(1, qRound(it.rect.width() / cell)), QLatin1Char('-')));
                continue;
            }
            if (src.kind != Item::Kind::Text || it.text.isEmpty())
                continue;
            const int width = qMax(1, qRound(it.rect.width() / cell));
            int row = qRound(it.rect.top() / line);
            for (QString s : it.text.split(QLatin1Char('\n'))) {
                s = s.trimmed();
                int col = qRound(it.rect.left() / cell);
                if (src.alignment & Qt::AlignRight)
                    col += qMax(0, width - int(s.size()));
                else if (src.alignment & Qt::AlignHCenter)
                    col += qMax(0, (width - int(s.size())) / 2);
                put(row++, col, s);
            }
        }
        const int last = lines.isEmpty() ? -1 : lines.lastKey();
        for (int r = 0; r <= last; ++r) {
            QString l = lines.value(r);
            while (l.endsWith(QLatin1Char(' ')))
                l.chop(1);
            out += l + QLatin1Char('\n');
        }
        out += QLatin1Char('\f');
    }
    return out;
}

void writeFixedWidthText(const Document &doc, const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ReportError(QStringLiteral("%1 tidak dapat ditulis: %2").arg(path, f.errorString()));
    QString text = toFixedWidthText(doc);
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    if (f.write(text.toLatin1()) < 0)
        throw ReportError(QStringLiteral("%1 tidak dapat ditulis: %2").arg(path, f.errorString()));
}

} // namespace platform::report
