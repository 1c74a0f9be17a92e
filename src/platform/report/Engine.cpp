/*
 * Lays out a template's bands on the pages of a Document. Renderer::run first binds every field
 * reference to a dataset column or derived field. It then opens the first page and walks the
 * master dataset row by row. At each row where a group key changes it prints group footers and
 * headers, and it breaks the page when a band would pass the page footer. After the rows it places
 * the summary and closes the last page. Sums and counts are kept for the whole report, the page
 * and each group level, and grow once per master row. The page total is written as a mark that the
 * document fills in when a page is read.
 */
#include "Engine.h"

#include "Format.h"
#include "rules/Money.h"

#include <QDateTime>
#include <algorithm>

namespace platform::report {

namespace {

// Where a sum is taken: over the whole report, the current page or a group level.
constexpr int ScopeTotal = -2;
// Group levels use their index (0 and up) as the scope, so the two negative values never collide
// with them.
constexpr int ScopePage = -1;

// " False " trims and lowers to "false" and leaves the box unchecked; any text not listed, such as
// "1" or "ya", checks it.
bool truthy(const QString &s)
{
    const QString t = s.trimmed().toLower();
    return !(t.isEmpty() || t == QLatin1String("0") || t == QLatin1String("n") || t == QLatin1String("f") ||
             t == QLatin1String("false") || t == QLatin1String("tidak"));
}

class Renderer {
public:
    Renderer(const std::shared_ptr<const Template> &layout, const DataContext &data, const Progress &progress)
        : m_t(*layout), m_data(data), m_progress(progress)
    {
        m_doc.layout = layout;
        m_doc.title = layout->name;
        m_doc.page = layout->page;
    }

    // Nothing when the progress asked to stop.
    std::optional<Document> run()
    {
        // Bound before any page exists, so a missing dataset or field throws before anything is
        // laid out.
        bind();
        m_groups = m_t.bandsOf(BandKind::GroupHeader);
        m_footers = m_t.bandsOf(BandKind::GroupFooter);
        m_total.fill(Money(), m_t.aggregateSlots);
        m_page.fill(Money(), m_t.aggregateSlots);
        m_group = QVector<QVector<Money>>(m_groups.size(), QVector<Money>(m_t.aggregateSlots, Money()));
        const Band *footer = m_t.band(BandKind::PageFooter);
        const PageSetup &p = m_t.page;
        // The lowest a body band may end. With a height of 297, a bottom margin of 10 and a 15
        // high page footer, it is 272.
        m_limit = p.size().height() - p.margins.bottom() - (footer ? footer->height : 0);

        newPage();
        if (const Band *master = m_t.band(BandKind::MasterData); master && !printRows(*master))
            return std::nullopt;
        if (const Band *summary = m_t.band(BandKind::Summary))
            place(*summary, ScopeTotal);
        endPage();

        // Only now is the last page number known; pageAt puts it in place of each total-pages
        // mark.
        m_doc.setPageCountText(QString::number(m_pageNumber));
        return std::move(m_doc);
    }

private:
    struct Bound {
        Dataset *dataset = nullptr;
        int column = -1;
        FieldReader derived; // a field made from others (DataContext::derive)
        // A derived reader, when set, is used instead of the dataset's column.
        QVariant value() const { return derived ? derived() : dataset->value(column); }
    };

    [[noreturn]] void fail(const QString &element, int line, const QString &what) const
    {
        throw elementError(m_t.name, element, line, what);
    }

    Dataset *dataset(const QString &name, const QString &element, int line) const
    {
        Dataset *ds = m_data.find(name);
        if (!ds)
            fail(element, line, QStringLiteral("dataset \"%1\" tidak ada").arg(name));
        if (!ds->isOpen())
            fail(element, line, QStringLiteral("dataset \"%1\" belum dibuka").arg(name));
        return ds;
    }

    // Every field is looked up once, before anything is printed.
    void bind()
    {
        for (const FieldRef &f : m_t.fields) {
            Bound b;
            b.dataset = dataset(f.dataset, f.element, f.line);
            b.column = b.dataset->fieldIndex(f.field);
            // A derived field is looked for only when the dataset has no column of that name, so
            // its own column comes first.
            if (b.column < 0)
                b.derived = m_data.derived(f.field, *b.dataset);
            if (b.column < 0 && !b.derived)
                fail(f.element, f.line,
                     QStringLiteral("field \"%1\" tidak ada pada dataset \"%2\"").arg(f.field, f.dataset));
            m_bound.append(b);
        }
        if (const Band *master = m_t.band(BandKind::MasterData)) {
            m_master = dataset(master->dataset, QStringLiteral("MasterData"), master->line);
            m_rowsFollowed = rowsReadOtherDatasets();
        }
    }

    // Whether what prints while the rows are walked (the bands beside the
    // title and the summary, and every sum, which adds up row by row) reads
    // a dataset other than the master's: only then must each row be made the
    // master's current row for whatever follows it.
    bool rowsReadOtherDatasets() const
    {
        const auto other = [this](const Expr &e) {
            // True for a field or sum whose dataset, found by name, is not the master's.
            return (e.kind == Expr::Kind::Field || e.kind == Expr::Kind::Sum) && e.ref >= 0 &&
                   m_data.find(m_t.fields[e.ref].dataset) != m_master;
        };
        for (const Band &band : m_t.bands) {
            // The title and the summary are not printed during the walk, but their sums still add
            // up row by row, so sums in them count.
            const bool walked = band.kind != BandKind::ReportTitle && band.kind != BandKind::Summary;
            for (const Expr &e : band.condition.parts)
                if (other(e))
                    return true;
            for (const Item &item : band.items)
                for (const Expr &e : item.text.parts)
                    if (other(e) && (walked || e.kind == Expr::Kind::Sum))
                        return true;
        }
        return false;
    }

    // Makes the row the one the master's fields read.
    void goTo(int row)
    {
        if (m_rowsFollowed)
            m_master->moveTo(row);
        else
            m_master->readRow(row);
    }

    QString eval(const TextExpr &text, const QString &itemFormat, int scope)
    {
        QString out;
        for (const Expr &e : text.parts) {
            // An expression's own format comes before the item's format.
            const QString &format = e.format.isEmpty() ? itemFormat : e.format;
            switch (e.kind) {
            case Expr::Kind::Literal:
                out += e.literal;
                break;
            case Expr::Kind::Field: {
                out += formatValue(m_bound[e.ref].value(), format);
                break;
            }
            case Expr::Kind::Page:
                out += formatValue(m_pageNumber, format);
                break;
            case Expr::Kind::TotalPages:
                // Left as a mark because the total is known only after the last page.
                out += Document::totalPagesMark();
                break;
            case Expr::Kind::Line:
                // m_row counts from 0, so lines print from 1.
                out += formatValue(m_row + 1, format);
                break;
            case Expr::Kind::Date:
                out += formatValue(m_data.now().date(), format);
                break;
            case Expr::Kind::Time:
                // The time always prints as HH:mm:ss, whatever the format.
                out += m_data.now().time().toString(QStringLiteral("HH:mm:ss"));
                break;
            case Expr::Kind::Sum:
            case Expr::Kind::Count:
                out += formatValue(aggregate(e.slot, scope), format);
                break;
            }
        }
        return out;
    }

    // A sum or count, exact: whole as an integer, otherwise its decimal text.
    QVariant aggregate(int slot, int scope) const
    {
        // Group scopes are indexes into m_group; ScopeTotal and any other negative scope give the
        // whole report's value.
        if (scope == ScopePage)
            return m_page[slot].toVariant();
        if (scope >= 0)
            return m_group[scope][slot].toVariant();
        return m_total[slot].toVariant();
    }

    void accumulate()
    {
        for (const Expr *e : aggregates()) {
            // Amounts add up exactly; a value that is no number counts as nothing.
            Money v = Money::rupiah(1);
            if (e->kind == Expr::Kind::Sum) {
                v = Money::fromVariant(m_bound[e->ref].value()).value_or(Money());
            }
            m_total[e->slot] += v;
            m_page[e->slot] += v;
            // Every group level adds each row; a level's sums restart when its header is placed
            // (printRows).
            for (auto &g : m_group)
                g[e->slot] += v;
        }
    }

    const QVector<const Expr *> &aggregates()
    {
        // Collected once, on the first row. The pointers lead into the template's bands, which the
        // document's layout keeps alive.
        if (!m_aggregatesKnown) {
            m_aggregatesKnown = true;
            for (const Band &band : m_t.bands)
                for (const Item &item : band.items)
                    for (const Expr &e : item.text.parts)
                        if (e.slot >= 0)
                            m_aggregates.append(&e);
        }
        return m_aggregates;
    }

    void newPage()
    {
        // A page takes about as many items as the page before it.
        const qsizetype before = m_current.items.size();
        m_current.items.clear();
        // Room for an eighth more: a page of 80 items reserves 90 for the next.
        m_current.items.reserve(before + before / 8);
        ++m_pageNumber;
        m_y = m_t.page.margins.top();
        m_bodyStarted = false;
        m_page.fill(Money());
        const int number = m_pageNumber;
        // The page header skips page 1 unless printOnFirstPage; the title prints only on page 1,
        // below that header.
        if (const Band *b = m_t.band(BandKind::PageHeader); b && (number > 1 || b->printOnFirstPage))
            emitBand(*b, m_y, ScopePage);
        if (const Band *b = m_t.band(BandKind::ReportTitle); b && number == 1)
            emitBand(*b, m_y, ScopeTotal);
        if (const Band *b = m_t.band(BandKind::ColumnHeader))
            emitBand(*b, m_y, ScopePage);
    }

    void endPage()
    {
        if (const Band *b = m_t.band(BandKind::PageFooter)) {
            // A local y, so the footer is drawn at the limit without moving m_y.
            double y = m_limit;
            emitBand(*b, y, ScopePage);
        }
        m_doc.appendPage(m_current);
    }

    void breakPage()
    {
        endPage();
        newPage();
    }

    // Starts a new page when the band does not fit on this one (or asks for its own page).
    void makeRoom(const Band &band)
    {
        // A master band that starts pages breaks before its group headers (printRows).
        const bool ownPage = band.startNewPage && band.kind != BandKind::MasterData;
        // Nothing breaks before the first body band of a page. A band taller than the page
        // therefore prints once instead of breaking forever. The 1e-6 lets a band that ends
        // exactly at the limit stay despite rounding.
        if ((ownPage && m_bodyStarted) || (m_bodyStarted && m_y + band.height > m_limit + 1e-6))
            breakPage();
        m_bodyStarted = true;
    }

    void place(const Band &band, int scope)
    {
        makeRoom(band);
        emitBand(band, m_y, scope);
    }

    void emitBand(const Band &band, double &y, int scope)
    {
        Page &page = m_current;
        const double left = m_t.page.margins.left();
        for (const Item &item : band.items) {
            PageItem pi;
            pi.source = &item;
            // Item rectangles are relative to their band; they move right by the left margin and
            // down to the band's top.
            pi.rect = item.rect.translated(left, y);
            switch (item.kind) {
            case Item::Kind::Text:
                pi.text = eval(item.text, item.format, scope);
                break;
            case Item::Kind::CheckBox:
                pi.checked = truthy(eval(item.text, item.format, scope));
                break;
            case Item::Kind::BarCode: {
                pi.text = eval(item.text, item.format, scope);
                auto modules = std::make_shared<BarcodeModules>(encodeBarcode(item.symbology, pi.text));
                // A value the symbology cannot encode throws, which stops the whole render.
                if (!modules->error.isEmpty())
                    fail(QStringLiteral("BarCode"), item.line,
                         QStringLiteral("\"%1\" tidak dapat ditulis sebagai barcode jenis ini: %2")
                             .arg(pi.text, modules->error));
                pi.barcode = std::move(modules);
                break;
            }
            default:
                break;
            }
            page.items.append(std::move(pi));
        }
        y += band.height;
    }

    // The group header band's condition is its key; a change in its text starts a new group.
    QString groupKey(int level) { return eval(m_groups[level]->condition, QString(), ScopeTotal); }

    // False when the progress asked to stop.
    bool printRows(const Band &master)
    {
        const int levels = int(m_groups.size());
        // Remembered so the master's position is given back after the walk, whether it ends or is
        // stopped.
        const int original = m_master->currentRow();
        const int rows = m_master->rowCount();
        QVector<QString> previous(levels);
        for (m_row = 0; m_row < rows; ++m_row) {
            if (m_progress && !m_progress(m_row, rows)) {
                m_master->readRow(-1);
                if (original >= 0)
                    m_master->moveTo(original);
                return false;
            }
            goTo(m_row);
            QVector<QString> keys(levels);
            for (int k = 0; k < levels; ++k)
                keys[k] = groupKey(k);
            // The first level whose key changed; every deeper level ends with it. Levels (A,x)
            // then (A,y) give 1: only level 1 gets footer and header. With no change it stays at
            // levels, and nothing prints.
            int breakLevel = 0;
            if (m_row > 0) {
                breakLevel = levels;
                for (int k = 0; k < levels; ++k)
                    if (keys[k] != previous[k]) {
                        breakLevel = k;
                        break;
                    }
                if (breakLevel < levels) {
                    // The footers of the groups that end show the last row of those groups.
                    --m_row;
                    goTo(m_row);
                    groupFooters(breakLevel);
                    ++m_row;
                    goTo(m_row);
                }
            }
            // A master band that starts pages breaks here, before the group headers, so they head
            // the new page.
            if (master.startNewPage && m_row > 0 && m_bodyStarted)
                breakPage();
            for (int k = breakLevel; k < levels; ++k) {
                // A group's sums restart before its header is placed.
                m_group[k].fill(Money());
                place(*m_groups[k], k);
            }
            previous = keys;
            makeRoom(master);
            accumulate(); // after a page break, so the row counts on the page it prints on
            emitBand(master, m_y, ScopeTotal);
        }
        if (rows > 0) {
            // At the end, the footers of every level close the last row's groups.
            m_row = rows - 1;
            groupFooters(0);
        }
        m_master->readRow(-1);
        if (original >= 0)
            m_master->moveTo(original);
        return true;
    }

    void groupFooters(int downTo)
    {
        // Innermost level first; a level without a footer band of its own prints none.
        for (int k = int(m_groups.size()) - 1; k >= downTo; --k)
            if (k < m_footers.size())
                place(*m_footers[k], k);
    }

    const Template &m_t;
    const DataContext &m_data;
    const Progress &m_progress;
    Document m_doc;
    QVector<Bound> m_bound;
    Dataset *m_master = nullptr;
    bool m_rowsFollowed = true;
    QVector<const Band *> m_groups, m_footers;
    QVector<Money> m_total, m_page;
    QVector<QVector<Money>> m_group;
    QVector<const Expr *> m_aggregates;
    bool m_aggregatesKnown = false;
    Page m_current; // the page being filled
    int m_pageNumber = 0;
    double m_y = 0, m_limit = 0;
    bool m_bodyStarted = false;
    int m_row = -1;
};

} // namespace

Document render(const std::shared_ptr<const Template> &layout, const DataContext &data)
{
    // With no progress the run never stops, so the optional always holds a document.
    return *Renderer(layout, data, Progress()).run();
}

std::optional<Document> render(const std::shared_ptr<const Template> &layout, const DataContext &data,
                               const Progress &progress)
{
    return Renderer(layout, data, progress).run();
}

} // namespace platform::report
