/*
 * Builds the billboard arrears panel. shape() retitles the arrears shape and limits it to tax kind
 * 4. The constructor adds a month-of-issue picker and hides the panel's own period input. plan()
 * requires a kind and the "sptre" table, then selects the unpaid assessments issued in the picked
 * month together with their taxpayer from "wpr". It applies the panel's filters, fills the header
 * year and month name, and signs with the arrears officer.
 */
#include "collection/UcetakTeguranSKPDReklame.h"

#include "collection/ArrearsList.h"
#include "platform/ui/Controls.h"
#include "rules/Dates.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace {

collection::PanelShape shape()
{
    collection::PanelShape s = collection::ArrearsShape(
        "FormcetakTunggakanSKPDReklame", "Cetak Laporan Tunggakan SKPD Reklame",
        QStringLiteral("SELECT * FROM \"tblrek\" WHERE PJK = 1 AND PAD=1 AND JEN = 0 and  AYT IN (4)  order by "
                       "PEND,PAD,PJK,AYT,JEN"));
    // Replaces the caption the arrears shape would give.
    s.caption = QStringLiteral("Laporan Tunggakan Reklame");
    return s;
}

} // namespace

TFormcetakTunggakanSKPDReklame::TFormcetakTunggakanSKPDReklame(QWidget *parent) : ReportFilterPanel(shape(), parent)
{
    DateTimePicker1 = platform::ui::named<QDateEdit>(nullptr, "DateTimePicker1");
    DateTimePicker1->setLocale(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    DateTimePicker1->setDisplayFormat(QStringLiteral("MMMM yyyy"));
    DateTimePicker1->setDateRange(QDate(2000, 1, 1), QDate(2099, 12, 31));
    // Starts at December 2015 rather than the server date.
    DateTimePicker1->setDate(QDate(2015, 12, 1));
    addRow(QStringLiteral("Bulan Terbit"), DateTimePicker1);
    // The month of issue is the only period of this list.
    Edit13->parentWidget()->hide();
    periodLabel->hide();
}

collection::PanelPlan TFormcetakTunggakanSKPDReklame::plan(collection::PrintTarget)
{
    collection::PanelPlan p(inputs());
    if (!p.requireKind() || !p.requireTable())
        return p;
    // Only billboard returns carry the columns this query selects; any other table is refused.
    if (p.table() != QLatin1String("sptre")) {
        p.refuse(QStringLiteral("Data Tidak Ditemukan...!!!"));
        return p;
    }
    const QDate issued = DateTimePicker1->date();
    // COALESCE makes a NULL and a zero THSSP both count as having no payment date.
    QString sql = QStringLiteral(
        "SELECT \"sptre\".THP, \"sptre\".BLP, \"sptre\".HRP, \"sptre\".KE, \"sptre\".JEN, \"sptre\".NOSKP, "
        "\"sptre\".THBSKP, \"sptre\".BLBSKP, \"sptre\".HRBSKP, \"sptre\".RPSKP, \"sptre\".PAJAK, \"sptre\".KTRE2, "
        "\"sptre\".LOKASI, \"sptre\".PR, \"sptre\".GOL, \"sptre\".NOPOK, \"sptre\".KEC, \"sptre\".KEL, \"wpr\".BNAMA, "
        "\"wpr\".BAL, "
        "\"sptre\".KTRE1, \"sptre\".THSSP FROM \"sptre\" INNER JOIN \"wpr\" ON \"sptre\".NOPOK = \"wpr\".NOPOK "
        "WHERE COALESCE(\"sptre\".THSSP, 0) = 0");
    // Month and year are bound as parameters, with the year stored as an offset from 2000:
    // December 2015 binds BLSKP 12 and THSKP 15.
    sql += QStringLiteral(" AND \"sptre\".BLSKP = %1 AND \"sptre\".THSKP = %2")
               .arg(p.rows.add(issued.month()), p.rows.add(issued.year() - 2000));
    // The panel's filters and size fragment go before ORDER BY so they restrict the WHERE clause.
    sql += p.filterText() + p.sizeFragment();
    sql += QStringLiteral(" ORDER BY \"sptre\".NOPOK, COALESCE(\"sptre\".KE, 0), \"sptre\".THP, "
                          "COALESCE(\"sptre\".BLP, 0), COALESCE(\"sptre\".HRP, 0)");
    p.rows.sql = sql;
    p.header.tahun = QString::number(issued.year());
    // The header shows the month by name and the year in full, e.g. 2015.
    p.header.bulan = MonthName(issued.month());
    p.sign(collection::SignatoryGroup::Arrears);
    p.templateName = QStringLiteral("LaporanTunggakanReklame.fr3");
    return p;
}
