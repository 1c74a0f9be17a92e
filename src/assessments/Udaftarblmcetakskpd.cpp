/*
 * Builds a small report window that lists the returns in the sptibt table for one tax year that
 * still have no letter number, optionally narrowed to one taxpayer. The constructor lays out the
 * two inputs and wires Cetak to cetak and Keluar to closeWindow. cetak fills the shell's shared
 * ZQreport query with the matching rows and ZQvreport with a one-row header, then prints a report
 * template from both. Both queries belong to ShellHost, so each is closed before it gets a new
 * statement and reopened afterwards.
 */
#include "assessments/Udaftarblmcetakskpd.h"

#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "returns/ReturnControls.h"
#include "services/HeaderRow.h"
#include "services/ReportHost.h"
#include "services/ShellHost.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using platform::db::BoundStatement;
using platform::ui::named;

TFormdaftarblmcetak::TFormdaftarblmcetak()
    : WorkWindow(QStringLiteral("Formdaftarblmcetak"), platform::ui::WindowKind::Report)
{
    setWindowTitle(QStringLiteral("Form SKPD belum Cetak"));
    Edit13 = platform::ui::namedEdit(nullptr, "Edit13");
    digitsOnly(Edit13, 9);
    Datetahun = returns::PeriodPicker("Datetahun", "yyyy");
    // Only the year of this date is read by cetak, so the day and month here never matter.
    Datetahun->setDate(QDate(2013, 1, 1));
    cxButton1 = platform::ui::namedButton(nullptr, "cxButton1", QStringLiteral("&Cetak"));
    btkeluar = platform::ui::namedButton(nullptr, "btkeluar", QStringLiteral("&Keluar"));
    auto *group = platform::ui::namedGroup(nullptr, "cxGroupBox1", QStringLiteral("Daftar ABT blm cetak DKPD"));
    auto *form = new QFormLayout(group);
    form->addRow(QStringLiteral("Nopok NPWP"), Edit13);
    form->addRow(QStringLiteral("Tahun pajak"), Datetahun);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(platform::ui::buttonRow({cxButton1, btkeluar}));
    connect(cxButton1, &QPushButton::clicked, this, &TFormdaftarblmcetak::cetak);
    connect(btkeluar, &QPushButton::clicked, this, &TFormdaftarblmcetak::closeWindow);
}

void TFormdaftarblmcetak::cetak()
{
    // Without a shell host there is no report query to fill, so the call does nothing and shows no
    // message.
    ShellHost *main = ShellHost::instance();
    if (!main)
        return;
    BoundStatement st;
    // A return counts as unlettered when its NOUSKP is null or zero. THP holds the year as two
    // digits, so a picked year of 2013 binds as 13.
    st.sql =
        QStringLiteral("SELECT HRESPT, BLESPT, THESPT, PAJAK, VOLUM, THP, BLP, \"wpr\".GOL AS GOL, \"wpr\".NOPOK AS "
                       "NOPOK, \"wpr\".PR AS PR, \"wpr\".BNAMA AS BNAMA, \"wpr\".BAL AS BAL, \"wpr\".PNAMA AS "
                       "PNAMA, \"wpr\".PAL AS PAL, \"wpr\".BKEC AS BKEC, \"wpr\".BKEL AS BKEL FROM \"sptibt\" "
                       "INNER JOIN \"wpr\" ON \"sptibt\".NOPOK = \"wpr\".NOPOK WHERE COALESCE(\"sptibt\".NOUSKP, "
                       "0) = 0 AND THP = ") +
        st.add(Datetahun->date().year() % 100);
    // A blank taxpayer field lists every taxpayer of the year. Otherwise the text is bound as a
    // number, and toLongLong yields 0 for text it cannot read.
    if (const QString nopok = Edit13->text().trimmed(); !nopok.isEmpty())
        st.sql += QStringLiteral(" AND \"sptibt\".NOPOK = ") + st.add(nopok.toLongLong());
    // Rows come grouped by taxpayer and, within each taxpayer, by month.
    st.sql += QStringLiteral(" ORDER BY \"wpr\".NOPOK, BLP");
    main->ZQreport->close();
    st.applyTo(*main->ZQreport);
    main->ZQreport->open();
    // An empty result stops here, before the header query is rebuilt and before the template is
    // printed.
    if (main->ZQreport->isEmpty()) {
        platform::ui::Messages::information(QStringLiteral("Tidak ada data ditemukan...!!!"));
        return;
    }
    main->ZQvreport->close();
    // The header query gets one row whose column names come from the first list and whose values
    // come from the second, so only judul carries a value.
    HeaderRow({QStringLiteral("bulanini"), QStringLiteral("judul"), QStringLiteral("sd_bulanini")},
              {QString(), QStringLiteral("judul"), QString()}, QStringLiteral("variable"))
        .applyTo(*main->ZQvreport);
    main->ZQvreport->open();
    PrintTemplate(QStringLiteral("daftar_skpdblmcetak.fr3"));
}
