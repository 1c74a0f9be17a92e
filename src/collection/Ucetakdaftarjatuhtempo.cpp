/*
 * Builds the billboard due list. shape() limits the kinds to AYT 4, and the constructor adds two
 * day pickers that the first show sets to the server date. plan() requires a kind, a period, dates
 * and the "sptre" table. It picks the due-list layout for the kind and writes the cara it used
 * back into Edit16. It builds one WHERE clause for both the list and a count of billboards whose
 * end of display is not a real day. The list adds a formatted end date and keeps rows whose end
 * key lies in the picked range. The count becomes the status text.
 */
#include "collection/Ucetakdaftarjatuhtempo.h"

#include "collection/ReportSignatory.h"
#include "platform/db/BoundStatement.h"
#include "platform/ui/Controls.h"
#include "services/ShellServices.h"

#include <QDateEdit>
#include <QLineEdit>

using collection::PanelPlan;

namespace {

collection::PanelShape shape()
{
    collection::PanelShape s;
    s.name = QStringLiteral("FormcetakJatuhtempo");
    s.title = QStringLiteral("Cetak Jatuh Tempo");
    // Only tax kind 4 is offered in the kind list.
    s.kinds = QStringLiteral(
        "SELECT * FROM \"tblrek\" WHERE PJK = 1 AND PAD=1 and AYT=4 AND JEN = 0  order by PEND,PAD,PJK,AYT,JEN");
    return s;
}

// Both range pickers share this locale, day-month-year format and range of 2000 to 2099.
QDateEdit *picker(const char *name)
{
    auto *edit = platform::ui::named<QDateEdit>(nullptr, name);
    edit->setLocale(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    edit->setDisplayFormat(QStringLiteral("dd MMMM yyyy"));
    edit->setDateRange(QDate(2000, 1, 1), QDate(2099, 12, 31));
    return edit;
}

} // namespace

TFormcetakJatuhtempo::TFormcetakJatuhtempo(QWidget *parent) : ReportFilterPanel(shape(), parent)
{
    DateTimePicker4 = picker("DateTimePicker4");
    DateTimePicker5 = picker("DateTimePicker5");
    addRow(QStringLiteral("Tgl. Jatuh Tempo"), DateTimePicker4);
    addRow(QStringLiteral("S/D"), DateTimePicker5);
}

void TFormcetakJatuhtempo::showEvent(QShowEvent *event)
{
    ReportFilterPanel::showEvent(event);
    // Only the first show sets the dates, so the user's range survives hiding and showing the
    // window again.
    if (m_datesSet)
        return;
    m_datesSet = true;
    const QDate today = ServerNow().date();
    DateTimePicker4->setDate(today);
    DateTimePicker5->setDate(today);
}

PanelPlan TFormcetakJatuhtempo::plan(collection::PrintTarget)
{
    PanelPlan p(inputs());
    if (!p.requireKind() || !p.readPeriod() || !p.readDates() || !p.requireTable())
        return p;
    // The list reads the display period of billboards; any other table has none.
    if (p.table() != QLatin1String("sptre")) {
        p.refuse(QStringLiteral("Data Tidak Ditemukan...!!!"));
        return p;
    }
    const collection::DataCardLayout layout =
        collection::DataCardColumns(p.taxKind(), collection::DataCardList::DueList);
    p.templateName = layout.templateName;
    // The cara comes from the layout whatever was typed, and is written back so the field shows
    // what the list used.
    const QString cara = collection::DataCardCara(layout, Edit16->text().trimmed());
    Edit16->setText(cara);

    // One WHERE clause feeds both the count and the list, so the skipped count covers the same
    // selection that is printed.
    const QString where = QStringLiteral(" WHERE \"wpr\".BNAMA IS NOT NULL") + p.kindRestriction() + p.sizeFragment() +
                          p.filterText(cara, true) + p.periodFragment() + p.datesFragment();
    // The billboards of the selection whose end of display is no day.
    platform::db::BoundStatement broken = p.rows;
    // The copy is taken before the two range bounds are bound, so the count carries only what was
    // bound up to here.
    broken.sql = QStringLiteral("SELECT COUNT(*) FROM \"wpr\" INNER JOIN \"sptre\" ON \"sptre\".NOPOK = "
                                "\"wpr\".NOPOK") +
                 where + QStringLiteral(" AND NOT ") + collection::DisplayEndIsRealDate();

    // Formats the end of display as dd/mm/yyyy with zero padding: HRARE 5, BLARE 3 and THARE 24
    // give "05/03/2024".
    const QString end = QStringLiteral(
        "CASE WHEN \"sptre\".HRARE < 10 THEN '0' ELSE '' END || CAST(\"sptre\".HRARE AS VARCHAR(2)) || '/' || CASE "
        "WHEN \"sptre\".BLARE < 10 THEN '0' ELSE '' END || CAST(\"sptre\".BLARE AS VARCHAR(2)) || '/' || "
        "CAST(2000 + \"sptre\".THARE AS VARCHAR(4))");
    QString sql = collection::DataCardSelect(layout.columns, p.table());
    // The end date goes in right after the first selected column, as the column "tanggalakhir".
    sql.insert(sql.indexOf(QLatin1String(", ")), QStringLiteral(", ") + end + QStringLiteral(" AS tanggalakhir"));
    sql += where;
    // Only real end dates are compared, and BETWEEN keeps both picked days, e.g. a row ending on
    // the first picked day is listed.
    sql += QStringLiteral(" AND %1 AND %2 BETWEEN %3 AND %4")
               .arg(collection::DisplayEndIsRealDate(), collection::DisplayEndKey(),
                    p.rows.add(collection::StoredDateKey(DateTimePicker4->date())),
                    p.rows.add(collection::StoredDateKey(DateTimePicker5->date())));
    sql += QStringLiteral(
        " ORDER BY \"sptre\".THARE, \"sptre\".BLARE, \"sptre\".HRARE, COALESCE(\"sptre\".THMRE, 0), "
        "COALESCE(\"sptre\".BLMRE, 0), COALESCE(\"sptre\".HRMRE, 0), COALESCE(\"sptre\".KE, 0), "
        "COALESCE(\"sptre\".KEC, 0), COALESCE(\"sptre\".KEL, 0), \"sptre\".NOPOK, COALESCE(\"sptre\".PAJAK, 0), "
        "\"sptre\".THP, COALESCE(\"sptre\".BLP, 0), COALESCE(\"sptre\".HRP, 0)");
    p.rows.sql = sql;

    // The count runs now, while the plan is made, not when the list prints.
    const int skipped = broken.scalar().toInt();
    // When no billboard is skipped, the status is cleared to an empty string.
    p.status = skipped > 0 ? QStringLiteral("%1 reklame tidak dicantumkan karena tanggal berakhirnya tidak lengkap "
                                            "atau tidak valid")
                                 .arg(skipped)
                           : QStringLiteral("");
    p.printDates = false;
    p.sign(collection::SignatoryGroup::DueList);
    return p;
}
