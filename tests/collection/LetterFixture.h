#pragma once

#include "CollectionFixture.h"

#include "app/UformUtama.h"

#include <QAbstractItemModel>
#include <QDateEdit>
#include <QTableView>

namespace testsupport {

// Columns of a row written by a test: {"NOPOK", 5001}, ...
using Cols = std::initializer_list<std::pair<const char *, QVariant>>;
inline QVariantMap cols(Cols columns)
{
    QVariantMap row;
    for (const auto &[column, value] : columns)
        row.insert(QString::fromLatin1(column), value);
    return row;
}
inline QStringList texts(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *t : list)
        out << QString::fromUtf8(t);
    return out;
}

// The reminder-letter windows on the collection's fixture: return rows are
// written as the return, assessment and payment windows leave them; the
// windows' tick grids are read and ticked as the clerk sees them.
class LetterTest : public CollectionTest {
protected:
    static QAbstractItemModel *list(QWidget *w) { return child<QTableView>(w, QStringLiteral("grid"))->model(); }
    // The texts of a grid column by its caption, top to bottom.
    static QStringList gridColumn(QWidget *w, const QString &caption)
    {
        QAbstractItemModel *m = list(w);
        QStringList out;
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == caption)
                for (int r = 0; r < m->rowCount(); ++r)
                    out << m->index(r, c).data().toString();
        return out;
    }
    static QStringList gridColumn(QWidget *w, const char *caption) { return gridColumn(w, QString::fromUtf8(caption)); }
    // Ticks the grid row whose "Nopok" is `nopok` (the first one, or the
    // `nth` after it), as a click on its box does.
    static void tickRow(QWidget *w, const char *nopok, int nth = 0)
    {
        const QStringList numbers = gridColumn(w, "Nopok");
        int seen = 0;
        for (int r = 0; r < numbers.size(); ++r)
            if (numbers[r] == QLatin1String(nopok) && seen++ == nth)
                list(w)->setData(list(w)->index(r, 0), Qt::Checked, Qt::CheckStateRole);
    }
    static void setYear(QWidget *w, const char *picker, int year)
    {
        child<QDateEdit>(w, QString::fromLatin1(picker))->setDate(QDate(year, 3, 6));
    }
    // The texts of each page of the last preview, a page as one text.
    QStringList pages() const
    {
        QStringList out;
        if (previews.count() == 0)
            return out;
        for (int i = 0; i < previews.last().pageCount(); ++i)
            out << previews.last().page(i).join(QLatin1Char('\n'));
        return out;
    }
    QStringList reportColumn(const char *field) const
    {
        QStringList out;
        for (int r = 0; r < main->ZQreport->recordCount(); ++r)
            out << cell(r, field);
        return out;
    }
    QString status() const { return main->statusPanelText(1); }
};

} // namespace testsupport
