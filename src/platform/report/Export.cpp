/*
 * Writes finished reports out as .xlsx workbooks and as fixed-width text for a dot-matrix printer.
 * Workbook wraps libxlsxwriter: it writes into a StagedFile's temporary path, and only close()
 * commits the file under the chosen name. Each writer checks `progress` before every row or page.
 * A stop returns early, and the Workbook or FileOutput destructor then discards the partial
 * output. Cells must be written after nextRow() and before close(). toFixedWidthText maps each
 * placed item onto a grid of character cells. writeFixedWidthText turns that text into Latin-1
 * with CR LF line ends.
 */
#include "Export.h"

#include "FileOutput.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QMap>
#include <xlsxwriter.h>

#include <cerrno>

namespace platform::report {

namespace {

// A workbook written by libxlsxwriter into a temporary file of the chosen
// folder, put under the chosen name by close(). Rows go out in order, each
// written to the disk as the next begins, so a list of a million rows needs
// no more memory than one. A sheet holds at most 1,048,576 rows: further
// rows go on to a further sheet, under the same header row.
class Workbook {
public:
    explicit Workbook(const QString &path) : m_path(path), m_file(path)
    {
        lxw_workbook_options options = {};
        // Constant-memory mode requires rows to be written in ascending order; nextRow() only ever
        // moves forward.
        options.constant_memory = LXW_TRUE;
        options.use_zip64 = LXW_TRUE;
        // The library opens the file by a byte path, so the temporary name is encoded the way the
        // system expects file names.
        const QByteArray name = QFile::encodeName(m_file.temporaryPath());
        m_book = workbook_new_opt(name.constData(), &options);
        if (!m_book)
            throw ReportError(QStringLiteral("%1 tidak dapat disimpan: buku kerja tidak dapat dibuat").arg(path));
        m_bold = workbook_add_format(m_book);
        format_set_bold(m_bold);
        addSheet();
    }
    ~Workbook()
    {
        if (m_book)
            lxw_workbook_free(m_book); // not closed: nothing is written
    }
    // The header row that every sheet begins with.
    void setHeader(const QStringList &header)
    {
        m_header = header;
        writeHeader();
    }
    // Starts the next row of the list.
    void nextRow()
    {
        // Each sheet starts at -1, so the header takes row 0 and data starts at 1. Index 1,048,575
        // is the last valid row. The next increment equals LXW_ROW_MAX, which opens a new sheet.
        // There the header takes row 0 again, and the ++ puts the pending row at 1. With no
        // header, it lands at 0.
        if (++m_row >= int(LXW_ROW_MAX)) {
            addSheet();
            writeHeader();
            ++m_row;
        }
    }
    void text(int col, const QString &s, bool bold = false)
    {
        worksheet_write_string(m_sheet, lxw_row_t(m_row), lxw_col_t(col), s.toUtf8().constData(),
                               bold ? m_bold : nullptr);
    }
    void number(int col, double v) { worksheet_write_number(m_sheet, lxw_row_t(m_row), lxw_col_t(col), v, nullptr); }
    void close()
    {
        // errno is cleared so that any value read afterwards was set during this close.
        errno = 0;
        const lxw_error rc = workbook_close(m_book);
        const int systemError = errno;
        // Cleared before any throw, so the destructor does not free a workbook that close has
        // already handled.
        m_book = nullptr;
        if (rc != LXW_NO_ERROR) {
            // The library names only the step that failed: the system's reason, when there is one.
            const QString why = QString::fromUtf8(lxw_strerror(rc));
            throw ReportError(systemError ? writeFailure(m_path, QFileDevice::WriteError, qt_error_string(systemError))
                                          : QStringLiteral("%1 tidak dapat disimpan: %2").arg(m_path, why));
        }
        // Reached only after the library succeeded, so a failed save never replaces an earlier
        // file.
        m_file.commit();
    }

private:
    void addSheet()
    {
        m_sheet = workbook_add_worksheet(m_book, nullptr);
        m_row = -1;
    }
    void writeHeader()
    {
        if (m_header.isEmpty())
            return;
        ++m_row;
        for (int c = 0; c < m_header.size(); ++c)
            text(c, m_header[c], true);
    }

    QString m_path;
    StagedFile m_file;
    lxw_workbook *m_book = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    lxw_format *m_bold = nullptr;
    QStringList m_header;
    int m_row = -1;
};

// Only these stored types become numeric cells. A string holding digits stays text.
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

bool writeXlsx(const QAbstractItemModel &model, const QString &path, const Progress &progress)
{
    Workbook book(path);
    const int columns = model.columnCount();
    QStringList header;
    for (int c = 0; c < columns; ++c)
        header << model.headerData(c, Qt::Horizontal).toString();
    book.setHeader(header);
    const int rows = model.rowCount();
    for (int r = 0; r < rows; ++r) {
        // Returning here skips close(), so the destructor frees the workbook unwritten and the
        // temporary file goes with the StagedFile.
        if (progress && !progress(r, rows))
            return false;
        book.nextRow();
        for (int c = 0; c < columns; ++c) {
            const QModelIndex index = model.index(r, c);
            // The user-role value decides the cell type, and the display text supplies the text.
            // An empty display text leaves the cell blank.
            const QVariant raw = index.data(Qt::UserRole);
            if (isNumber(raw))
                book.number(c, raw.toDouble());
            else if (!index.data().toString().isEmpty())
                book.text(c, index.data().toString());
        }
    }
    book.close();
    return true;
}

bool writeXlsx(const Document &doc, const QString &path, const Progress &progress)
{
    Workbook book(path);
    for (int p = 0; p < doc.pageCount(); ++p) {
        if (progress && !progress(p, doc.pageCount()))
            return false;
        // Texts whose tops lie within a millimetre of each other share a line.
        double lineTop = -1000;
        int col = 0;
        for (const PageItem &it : doc.textItems(p)) {
            // Each text is compared only with the first top of the current line. For tops 10.0,
            // 10.8 and 11.5, the second joins the line (0.8 ≤ 1) and the third starts a new one
            // (1.5). The -1000 start guarantees that the first text opens a row.
            if (it.rect.top() - lineTop > 1.0) {
                book.nextRow();
                lineTop = it.rect.top();
                col = 0;
            }
            book.text(col++, it.text);
        }
        if (lineTop == -1000)
            book.nextRow(); // a page without texts keeps its empty line
    }
    book.close();
    return true;
}

QString toFixedWidthText(const Document &doc, const Progress &progress)
{
    // 2.54 mm per cell is 10 characters per inch. 4.233 mm per line is 6 lines per inch.
    constexpr double cell = 25.4 / 10; // millimetres per character
    constexpr double line = 25.4 / 6;  // millimetres per line
    QString out;
    for (int p = 0; p < doc.pageCount(); ++p) {
        if (progress && !progress(p, doc.pageCount()))
            return QString();
        QMap<int, QString> lines;
        // Pads the row with spaces out to the end of the new text, then overwrites that span, so a
        // later item replaces whatever an earlier item left there.
        auto put = [&](int row, int col, const QString &s) {
            QString &l = lines[row];
            col = qMax(0, col);
            if (l.size() < col + s.size())
                l = l.leftJustified(col + s.size(), QLatin1Char(' '));
            l.replace(col, s.size(), s);
        };
        const double left = doc.page.margins.left(), top = doc.page.margins.top();
        const Page page = doc.pageAt(p);
        for (const PageItem &placed : page.items) {
            PageItem it = placed;
            it.rect.translate(-left, -top); // the printer's own margins stand for the page's
            const Item &src = *it.source;
            // Only a flat line (under 0.5 mm tall) becomes dashes. Example: left 25.4 mm and width
            // 50.8 mm give column 10 and 20 dashes. Other lines and all non-text items are
            // dropped.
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
                // The item's width in cells fixes the alignment. For a 25.4 mm box (10 cells) and
                // the string "123", right alignment shifts it 7 columns and centring shifts it 3.
                if (src.alignment & Qt::AlignRight)
                    col += qMax(0, width - int(s.size()));
                else if (src.alignment & Qt::AlignHCenter)
                    col += qMax(0, (width - int(s.size())) / 2);
                // Each line of a multi-line text goes on the next row down.
                put(row++, col, s);
            }
        }
        const int last = lines.isEmpty() ? -1 : lines.lastKey();
        // QMap keeps keys sorted, so lastKey() is the lowest row used. Rows no item touched come
        // out empty, which keeps the vertical spacing.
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

bool writeFixedWidthText(const Document &doc, const QString &path, const Progress &progress)
{
    FileOutput out(path);
    bool stopped = false;
    // The flag tells a stop apart from an empty document, since both return an empty string.
    QString text = toFixedWidthText(doc, [&](int done, int total) {
        stopped = progress && !progress(done, total);
        return !stopped;
    });
    // The FileOutput was never committed, so its destructor removes what was opened.
    if (stopped)
        return false;
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    out.write(text.toLatin1());
    out.commit();
    return true;
}

} // namespace platform::report
