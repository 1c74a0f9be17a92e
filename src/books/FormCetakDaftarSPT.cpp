/*
 * Builds a report filter panel that lists the returns of one taxpayer for one tax year. The
 * constructor gives the panel a kinds query limited to accounts with PJK 1, PAD 1 and JEN 0. It
 * adds a year picker, turns the inherited Edit13 into a free-length number field and swaps the
 * panel's buttons. plan() then checks the number, the chosen kind and its table in that order, and
 * refuses with a message at the first failure. When all checks pass, it writes a statement that
 * joins "wpr" to the kind's table, with the taxpayer number and the year bound as row parameters,
 * and gives the plan its own one-field header.
 */
#include "books/FormCetakDaftarSPT.h"

#include "platform/ui/Controls.h"
#include "services/HeaderRow.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

using collection::PanelPlan;

TFormCetakDaftarSPT::TFormCetakDaftarSPT(QWidget *parent)
    : ReportFilterPanel(
          [] {
              collection::PanelShape s;
              s.name = QStringLiteral("FormCetakDaftarSPT");
              s.title = QStringLiteral("Cetak Daftar SPT Per-WP");
              s.kinds = QStringLiteral("SELECT * FROM \"tblrek\" WHERE PJK = 1 AND PAD = 1 AND JEN = 0 ORDER BY "
                                       "PEND, PAD, PJK, AYT, JEN");
              return s;
          }(),
          parent)
{
    DateTimePicker1 = platform::ui::named<QDateEdit>(nullptr, "DateTimePicker1");
    DateTimePicker1->setDisplayFormat(QStringLiteral("yyyy"));
    // The year picker only shows "yyyy", so only the year of the range and of the starting date
    // matters to the plan.
    DateTimePicker1->setDateRange(QDate(2000, 1, 1), QDate(2099, 12, 31));
    DateTimePicker1->setDate(QDate(2013, 3, 22));
    addRow(QStringLiteral("Tahun pajak"), DateTimePicker1);
    // Edit13 holds the taxpayer number here: digits of any length, Enter stays.
    Edit13->removeEventFilter(this);
    Edit13->setMaxLength(32767);
    Edit13->setMaximumWidth(QWIDGETSIZE_MAX);
    Edit13->setToolTip(QString());
    keepEnter(Edit13);
    addRow(QStringLiteral("Nopok NPWP"), Edit13);
    showOnlyKinds();
    panel->setTitle(QString());
    btreset->setText(QStringLiteral("&Reset"));
    // Disconnects every connection from btreset to this panel, so the inherited reset handler no
    // longer runs when the relabelled button is pressed.
    disconnect(btreset, nullptr, this, nullptr);
    auto *btcari = platform::ui::namedButton(nullptr, "btcari", QStringLiteral("&Cari"));
    btcari->setEnabled(false);
    addButton(btcari);
}

PanelPlan TFormCetakDaftarSPT::plan(collection::PrintTarget)
{
    PanelPlan p(inputs());
    const QString number = Edit13->text().trimmed();
    // The number is trimmed first, so input made only of blanks counts as empty and is refused.
    if (number.isEmpty()) {
        p.refuse(QStringLiteral("Nomor Pokok Npwp tidak boleh Kosong....!!!!"));
        return p;
    }
    bool isNumber = false;
    // toLongLong fails both for non-digits (for example "12a") and for numbers too large for
    // qint64, and both cases are refused below.
    const qint64 nopok = number.toLongLong(&isNumber);
    if (!isNumber) {
        p.refuse(QStringLiteral("Nomor Pokok Npwp harus angka....!!!!"));
        return p;
    }
    if (!p.inputs().kind) {
        p.refuse(QStringLiteral("Tentukan Rekening Pajak....!!!!"));
        return p;
    }
    // Once a kind is known, the plan requires it and then its table; when requireTable fails, the
    // plan is returned as it stands with the not-found message.
    p.requireKind();
    if (!p.requireTable(QStringLiteral("Hasil Pencarian Tidak Ditemukan")))
        return p;
    p.templateName = QStringLiteral("daftar kartu data pajak hotel.fr3");
    const QStringList columns = QString::fromLatin1("wpr.BNAMA wpr.NOPOK KEC KEL wpr.BNAMA JEN THP BLP HRP RPOMZ PAJAK "
                                                    "THSPT BLSPT HRSPT PR GOL")
                                    .split(QLatin1Char(' '));
    QString sql = QStringLiteral("SELECT %1 FROM \"wpr\" INNER JOIN \"%2\" ON \"%2\".NOPOK = \"wpr\".NOPOK WHERE "
                                 "\"wpr\".BNAMA IS NOT NULL")
                      .arg(collection::SelectList(columns, p.table()), p.table());
    sql += p.kindRestriction();
    sql += QStringLiteral(" AND \"wpr\".NOPOK = %1 AND %2 = %3")
               .arg(p.rows.add(nopok), p.t(QStringLiteral("THSPT")), p.rows.add(DateTimePicker1->date().year() - 2000));
    // COALESCE sorts missing KE, BLP and HRP values as 0, ahead of the filled ones.
    sql += QStringLiteral(" ORDER BY COALESCE(%1, 0), %2, COALESCE(%3, 0), COALESCE(%4, 0)")
               .arg(p.t(QStringLiteral("KE")), p.t(QStringLiteral("THP")), p.t(QStringLiteral("BLP")),
                    p.t(QStringLiteral("HRP")));
    p.rows.sql = sql;
    // The header row carries only JUDUL, taken from the plan's header title.
    p.ownHeader = HeaderRow({QStringLiteral("JUDUL")}, {p.header.judul});
    return p;
}
