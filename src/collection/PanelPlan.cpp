/*
 * Turns the panel's inputs into a filtered report statement and its one-row header. A caller runs
 * the checks requireKind, readPeriod, readDates and requireTable; each one that fails stores its
 * message in refusal and returns false. The fragment methods then return " AND column = value"
 * text and pass each value to rows.add, writing the text that call returns in the value's place.
 * header gathers the title, dates, signatory and labels, and PanelHeader::statement turns it into
 * the header row. The free functions build shared SQL text for data cards and for billboard
 * display-end dates.
 */
#include "collection/PanelPlan.h"

#include "collection/ReportSignatory.h"
#include "rules/Dates.h"
#include "rules/TaxKinds.h"
#include "services/HeaderRow.h"

namespace collection {

platform::db::BoundStatement PanelHeader::statement(bool withPrintDates) const
{
    // The values must line up with PanelHeaderFields(withPrintDates): the two print dates sit
    // between bulan and cara1 and are present only when asked for.
    QVariantList values = {judul, tglspt, thesptstr, blesptstr, hrespt, petugas, nip, tahun, bulan};
    if (withPrintDates)
        values << tglcetak << tglcetakPanjang;
    values << cara1 << cara2;
    return HeaderRow(PanelHeaderFields(withPrintDates), values);
}

PanelPlan::PanelPlan(const PanelInputs &inputs) : m_inputs(inputs)
{
    // shownOn 5 March 2024 gives "5/03/24"; the same day as now gives "05/03/2024" and its
    // LongDate form.
    header.tglspt = inputs.shownOn.toString(QStringLiteral("d/MM/yy"));
    header.thesptstr = inputs.dates.year;
    header.blesptstr = inputs.dates.month;
    header.hrespt = inputs.dates.day;
    header.tglcetak = inputs.now.date().toString(QStringLiteral("dd/MM/yyyy"));
    header.tglcetakPanjang = LongDate(inputs.now.date());
}

bool PanelPlan::refuse(const QString &text)
{
    // Always returns false, so a check can end with return refuse(...).
    refusal = text;
    return false;
}

bool PanelPlan::requireKind()
{
    if (!m_inputs.kind)
        return refuse(QStringLiteral("Jenis Pajak Harus di Tentukan   !!!"));
    header.judul = m_inputs.kind->name;
    return true;
}

bool PanelPlan::readPeriod(MonthNaming naming)
{
    m_period = ReadPeriod(m_inputs.period, naming, m_inputs.periodCaptions);
    if (!m_period.refusal.isEmpty())
        return refuse(m_period.refusal);
    header.tahun = m_period.tahun;
    header.bulan = m_period.bulan;
    return true;
}

bool PanelPlan::readDates(const QStringList &columns, const QString &label)
{
    m_dates = ReadDateFilter(m_inputs.dates, columns, label.isEmpty() ? m_inputs.dateCaptions : CaptionsOfParts(label));
    // refuse runs only when refusal is not empty, and then the result is false.
    return m_dates.refusal.isEmpty() || refuse(m_dates.refusal);
}

bool PanelPlan::requireTable(const QString &notFound)
{
    // refuse also when subKind is missing, because kindRestriction and subKindFragment dereference
    // it.
    m_table = ReturnTableOfTaxKind(QString::number(taxKind()));
    // Without a row of the sub-kind list there are no account parts to restrict the list to.
    if (m_table.isEmpty() || !m_inputs.subKind)
        return refuse(notFound);
    return true;
}

QString PanelPlan::t(const QString &column) const
{
    return QLatin1Char('"') + m_table + QStringLiteral("\".") + column;
}

// Each condition adds " AND "table".column = " plus the text rows.add returns for its value; an
// empty list gives empty text.
QString PanelPlan::conditions(const QList<Condition> &list)
{
    QString out;
    for (const Condition &c : list)
        out += QStringLiteral(" AND %1 = %2").arg(t(c.first), rows.add(c.second));
    return out;
}

QString PanelPlan::kindRestriction()
{
    const AccountParts &a = *m_inputs.subKind;
    return QStringLiteral(" AND %1 = %2 AND %3 = %4 AND %5 = %6 AND %7 = %8")
        .arg(t(QStringLiteral("PEND")), rows.add(a.pend), t(QStringLiteral("PAD")), rows.add(a.pad),
             t(QStringLiteral("PJK")), rows.add(a.pjk), t(QStringLiteral("AYT")), rows.add(a.ayt));
}

QString PanelPlan::periodFragment() { return conditions(m_period.conditions); }

// The value of the first period condition, or nothing when the period set no condition.
std::optional<int> PanelPlan::periodYear() const
{
    if (m_period.conditions.isEmpty())
        return std::nullopt;
    return m_period.conditions.first().second;
}

QString PanelPlan::datesFragment() { return conditions(m_dates.conditions); }

QString PanelPlan::caraFragment(const QString &cara)
{
    // cara1 gets its label even when cara is empty, and an empty cara adds no condition.
    header.cara1 = AssessmentWayLabel(cara);
    if (cara.isEmpty())
        return QString();
    return QStringLiteral(" AND %1 = %2").arg(t(QStringLiteral("CARA")), rows.add(cara));
}

QString PanelPlan::streetFragment()
{
    // A null value means not chosen and adds nothing.
    if (m_inputs.street.isNull())
        return QString();
    return QStringLiteral(" AND %1 = %2").arg(t(QStringLiteral("KDJLN")), rows.add(m_inputs.street));
}

QString PanelPlan::districtFragment()
{
    if (m_inputs.district.isNull())
        return QString();
    return QStringLiteral(" AND %1 = %2").arg(t(QStringLiteral("KEC")), rows.add(m_inputs.district));
}

QString PanelPlan::kdreFragment()
{
    header.cara2 = BillboardKindLabel(m_inputs.kdre);
    if (m_inputs.kdre.isEmpty())
        return QString();
    return QStringLiteral(" AND \"sptre\".KDRE = %1").arg(rows.add(m_inputs.kdre));
}

// A range with only below gives "area < x"; with both bounds a row needs atLeast <= PANJANG *
// LEBAR < below.
QString PanelPlan::sizeFragment()
{
    const std::optional<AreaRange> range = BillboardSizeClass(m_inputs.sizeClass);
    if (!range)
        return QString();
    const QString area = QStringLiteral("\"sptre\".PANJANG * \"sptre\".LEBAR");
    QString out;
    if (range->below)
        out += QStringLiteral(" AND %1 < %2").arg(area, rows.add(*range->below));
    if (range->atLeast)
        out += QStringLiteral(" AND %1 >= %2").arg(area, rows.add(*range->atLeast));
    return out;
}

QString PanelPlan::subKindFragment()
{
    // When no sub-kind was ticked, JEN is left unrestricted even though requireTable needed a
    // sub-kind row.
    if (!m_inputs.subKindChosen)
        return QString();
    return QStringLiteral(" AND %1 = %2").arg(t(QStringLiteral("JEN")), rows.add(m_inputs.subKind->jen));
}

QString PanelPlan::filterText() { return filterText(m_inputs.cara); }

QString PanelPlan::filterText(const QString &cara, bool withSubKind)
{
    // The text is joined in a fixed order: cara, street, the optional sub-kind, district, then
    // billboard kind.
    QString out = caraFragment(cara) + streetFragment();
    if (withSubKind)
        out += subKindFragment();
    return out + districtFragment() + kdreFragment();
}

void PanelPlan::sign(const QString &group)
{
    // The signatory is chosen by the report group and the tax kind.
    const Signatory s = ReportSignatory(group, taxKind());
    header.petugas = s.petugas;
    header.nip = s.nip;
}

// For alias r the condition reads r.PEND = "table".PEND AND ... up to JEN; the subquery keeps one
// row per account, with MIN(NMREK), so the left join does not multiply the table's rows.
QString AccountNameJoin(const QString &table, const QString &alias)
{
    QString on;
    for (const char *part : {"PEND", "PAD", "PJK", "AYT", "JEN"})
        on += QStringLiteral("%1%2.%3 = \"%4\".%3")
                  .arg(on.isEmpty() ? QString() : QStringLiteral(" AND "), alias, QString::fromLatin1(part), table);
    return QStringLiteral(" LEFT JOIN (SELECT PEND, PAD, PJK, AYT, JEN, MIN(NMREK) AS NMREK FROM \"tblrek\" GROUP BY "
                          "PEND, PAD, PJK, AYT, JEN) %1 ON %2")
        .arg(alias, on);
}

QString SelectList(const QStringList &columns, const QString &table)
{
    QStringList out;
    for (const QString &c : columns) {
        // "wpr.NAME" becomes "wpr".NAME, "=X" becomes an empty text named X, and any other column
        // is taken from the table.
        if (c.startsWith(QLatin1String("wpr.")))
            out << QStringLiteral("\"wpr\".") + c.mid(4);
        else if (c.startsWith(QLatin1Char('=')))
            out << QStringLiteral("'' AS ") + c.mid(1);
        else
            out << QStringLiteral("\"%1\".%2").arg(table, c);
    }
    return out.join(QStringLiteral(", "));
}

QString DataCardSelect(const QStringList &columns, const QString &table)
{
    // The register is inner-joined, so only rows whose NOPOK is in "wpr" appear, each with its
    // account name as NMREKening.
    return QStringLiteral("SELECT r.NMREK AS NMREKening, %1 FROM \"wpr\" INNER JOIN \"%2\" ON \"%2\".NOPOK = "
                          "\"wpr\".NOPOK%3")
        .arg(SelectList(columns, table), table, AccountNameJoin(table, QStringLiteral("r")));
}

// 5 March 2024 gives 24 * 10000 + 3 * 100 + 5 = 240305, the same shape as DisplayEndKey, so the
// two can be compared.
int StoredDateKey(const QDate &date) { return (date.year() - 2000) * 10000 + date.month() * 100 + date.day(); }

QString DisplayEndKey()
{
    return QStringLiteral("(\"sptre\".THARE * 10000 + \"sptre\".BLARE * 100 + \"sptre\".HRARE)");
}

QString DisplayEndIsRealDate()
{
    // COALESCE makes a null part fail the test; February allows 29 days when THARE is divisible by
    // 4, e.g. THARE 24.
    return QStringLiteral(
        "(COALESCE(\"sptre\".THARE, -1) >= 0 AND COALESCE(\"sptre\".BLARE, 0) BETWEEN 1 AND 12 AND "
        "COALESCE(\"sptre\".HRARE, 0) >= 1 AND \"sptre\".HRARE <= CASE WHEN \"sptre\".BLARE IN (4, 6, 9, 11) THEN 30 "
        "WHEN \"sptre\".BLARE = 2 THEN CASE WHEN \"sptre\".THARE % 4 = 0 THEN 29 ELSE 28 END ELSE 31 END)");
}

} // namespace collection
