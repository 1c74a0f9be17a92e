/*
 * Builds the panel windows of the control books, the yearly turnover list and the realisation
 * reports on the shared report filter panel. Each constructor gives the panel a shape: its name,
 * its title, the query that lists the selectable tax kinds, and which inputs it shows. Each plan()
 * passes the panel's inputs to one of the books:: plan builders and chooses the template, the
 * summed value or the signatory group. Two windows rewire "&Cetak": the groundwater recap sets a
 * volume flag before printing, and the assessment realisation runs its own preview from two
 * queries of the window.
 */
#include "books/ControlBookWindows.h"

#include "books/rules/ControlBookRules.h"
#include "platform/db/Query.h"
#include "platform/report/Dataset.h"
#include "platform/report/Preview.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "services/ReportHost.h"
#include "services/ShellState.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using collection::PanelPlan;
using collection::PanelShape;
using collection::PrintTarget;

namespace {

// Kinds offered to the control books: the tblrek rows with PJK 1, PAD 1 and JEN 0, which are
// tax-level accounts only, leaving out AYT 3, 23 and 10.
const QString ControlBookKinds = QStringLiteral("SELECT * FROM \"tblrek\" WHERE PJK = 1 AND PAD=1 AND JEN = 0 and  AYT "
                                                "NOT IN ('3','23','10')  order by PEND,PAD,PJK,AYT,JEN");
// Default template for the paid, assessed-tax, volume and arrears books; a window passes another
// name only where its plan differs.
const QString ControlBookTemplate = QStringLiteral("Laporan Buku kendali.fr3");

// The panel of the books: the tax year, the kind, the assessment way, the
// district and the street.
PanelShape bookShape(const char *name, const char *title, const QString &kinds)
{
    // Only the month-and-day and entry-date inputs are switched off; every other field keeps
    // PanelShape's default.
    PanelShape s;
    s.name = QString::fromLatin1(name);
    s.title = QString::fromLatin1(title);
    s.kinds = kinds;
    s.monthAndDay = false;
    s.entryDate = false;
    return s;
}

// Same kind query with the excluded AYT list spliced in as text. For example, realisationKinds("4,
// 8, 23, 10") yields AYT NOT IN (4, 8, 23, 10). Only the literal lists in this file are passed to
// it.
QString realisationKinds(const char *excluded)
{
    return QStringLiteral("SELECT * FROM \"tblrek\" WHERE PJK = 1 AND PAD=1 AND JEN = 0 and  AYT NOT IN (%1)  order by "
                          "PEND,PAD,PJK,AYT,JEN")
        .arg(QString::fromLatin1(excluded));
}

} // namespace

TFormcetakBukukendali::TFormcetakBukukendali(QWidget *parent)
    : ReportFilterPanel(bookShape("FormcetakBukukendali", "Cetak Laporan Buku Kendali", ControlBookKinds), parent)
{
    // The label is looked up by its object name and hidden. It serves as a flag, not as a display,
    // and plan() reads its text at each print.
    lblpenanda = platform::ui::named<QLabel>(this, "lblpenanda");
    lblpenanda->hide();
}

PanelPlan TFormcetakBukukendali::plan(PrintTarget)
{
    // Only the exact text "1" selects the assessment template; empty or any other text keeps the
    // plain one.
    const bool assessments = lblpenanda->text() == QLatin1String("1");
    return books::ControlBookPlan(inputs(), books::BookValue::PaidTax,
                                  assessments ? QStringLiteral("Laporan Buku kendali vpenetapan.fr3")
                                              : ControlBookTemplate);
}

TFormcetakBukukendaliSKPDKB::TFormcetakBukukendaliSKPDKB(QWidget *parent)
    : ReportFilterPanel(bookShape("FormcetakBukukendaliSKPDKB", "Cetak Laporan Buku Kendali SKPDKB", ControlBookKinds),
                        parent)
{}

PanelPlan TFormcetakBukukendaliSKPDKB::plan(PrintTarget) { return books::UnderpaymentBookPlan(inputs()); }

TFormcetakBukukendaliSKPDAngsur::TFormcetakBukukendaliSKPDAngsur(QWidget *parent)
    : ReportFilterPanel(
          bookShape("FormcetakBukukendaliSKPDAngsur", "Cetak Laporan Buku Kendali SKPD ANGSUR", ControlBookKinds),
          parent)
{}

PanelPlan TFormcetakBukukendaliSKPDAngsur::plan(PrintTarget) { return books::InstalmentBookPlan(inputs()); }

TFormcetakKendaliAirTanah::TFormcetakKendaliAirTanah(QWidget *parent)
    : ReportFilterPanel(
          bookShape("FormcetakKendaliAirTanah", "Cetak Laporan Kendali Air Tanah",
                    QStringLiteral("SELECT * FROM \"tblrek\" WHERE PJK = 1 AND PAD=1 AND JEN = 0 and  AYT "
                                   "= 8  order by PEND,PAD,PJK,AYT,JEN")),
          parent)
{
    // The reset button is hidden on this window only.
    btreset->hide();
    // The button is created without a parent; addButton places it on the panel.
    auto *cxButton2 = platform::ui::namedButton(nullptr, "cxButton2", QStringLiteral("&Cetak Vol"));
    addButton(cxButton2);
    connect(cxButton2, &QPushButton::clicked, this, &TFormcetakKendaliAirTanah::cetakVolume);
    // "&Cetak" is always the assessed tax.
    disconnect(cxButton1, &QPushButton::clicked, this, nullptr);
    // Removing every connection from cxButton1's clicked to this window, then reconnecting, makes
    // each click clear m_volume before cetak(). Without this reset, a "&Cetak" after "&Cetak Vol"
    // would still print the volume.
    connect(cxButton1, &QPushButton::clicked, this, [this] {
        m_volume = false;
        cetak();
    });
}

void TFormcetakKendaliAirTanah::cetakVolume()
{
    // cetak() leads back to plan(), which reads this flag, so the flag must be set before the
    // call.
    m_volume = true;
    cetak();
}

PanelPlan TFormcetakKendaliAirTanah::plan(PrintTarget)
{
    // Both buttons use the same template; only the summed column changes, VOL or RPSKP.
    return books::ControlBookPlan(inputs(), m_volume ? books::BookValue::Volume : books::BookValue::AssessedTax,
                                  ControlBookTemplate);
}

TFormcetakomsetahunan::TFormcetakomsetahunan(QWidget *parent)
    : ReportFilterPanel(
          [] {
              PanelShape s;
              s.name = QStringLiteral("Formcetakomsetahunan");
              s.title = QStringLiteral("Cetak Omset Tahunan");
              s.kinds = QStringLiteral("SELECT * FROM \"tblrek\" WHERE PJK = 1 AND PAD=1 AND JEN = 0  order by "
                                       "PEND,PAD,PJK,AYT,JEN");
              // The street filter is switched off here. Unlike in bookShape, the date inputs stay.
              s.street = false;
              return s;
          }(),
          parent)
{
    // The period inputs are relabelled as the tax date.
    periodLabel->setText(QStringLiteral("TANGGAL PAJAK"));
    Edit13->setToolTip(QStringLiteral("THN:99        BLN:12    TGL:30      "));
}

PanelPlan TFormcetakomsetahunan::plan(PrintTarget)
{
    const collection::PanelInputs in = inputs();
    // With a kind selected, the way comes from TurnoverCara for that kind's AYT and the panel's
    // way. With no kind, the panel's own way is passed on unchanged.
    const QString cara = in.kind ? books::TurnoverCara(in.kind->ayt, in.cara) : in.cara;
    PanelPlan p = books::TurnoverPlan(in, cara);
    // The way the list selected stays in view.
    if (p.refusal.isEmpty())
        Edit16->setText(cara);
    return p;
}

TFormcetakRealisasiTunggakan::TFormcetakRealisasiTunggakan(QWidget *parent)
    : ReportFilterPanel(bookShape("FormcetakRealisasiTunggakan", "Cetak Laporan Realisasi Tunggakan",
                                  realisationKinds("3, 4, 8, 23, 10")),
                        parent)
{}

PanelPlan TFormcetakRealisasiTunggakan::plan(PrintTarget)
{
    // Same plan as the paid control book, but signed by the realisation officers instead of the
    // control-book ones.
    return books::ControlBookPlan(inputs(), books::BookValue::PaidTax, ControlBookTemplate,
                                  books::SignatoryGroup::Realisation);
}

TFormcetakRealisasiPembukuan::TFormcetakRealisasiPembukuan(QWidget *parent)
    : ReportFilterPanel(
          bookShape("FormcetakRealisasiPembukuan", "Cetak Laporan Realisasi", realisationKinds("4, 8, 23, 10")), parent)
{}

PanelPlan TFormcetakRealisasiPembukuan::plan(PrintTarget) { return books::RealisationWithAccountPlan(inputs()); }

TFormcetakRealisasiSKPD::TFormcetakRealisasiSKPD(QWidget *parent)
    : ReportFilterPanel(
          bookShape("FormcetakRealisasiSKPD", "Cetak Laporan Realisasi SKPD", realisationKinds("4, 8, 23, 10")), parent)
{
    // Replaces all of cxButton1's clicked connections to this window. "&Cetak" no longer takes the
    // panel's usual path to the shared grid and runs cetakRows instead.
    disconnect(cxButton1, &QPushButton::clicked, this, nullptr);
    connect(cxButton1, &QPushButton::clicked, this, &TFormcetakRealisasiSKPD::cetakRows);
}

PanelPlan TFormcetakRealisasiSKPD::plan(PrintTarget) { return books::AssessedRowsPlan(inputs()); }

void TFormcetakRealisasiSKPD::cetakRows()
{
    PanelPlan p = plan(PrintTarget::Grid);
    // A refusal is shown as a warning, and neither query is touched.
    if (!p.refusal.isEmpty()) {
        platform::ui::Messages::warning(p.refusal);
        return;
    }
    // Closes the query before applying the new statement and its bindings, so they take effect
    // when it reopens.
    ZQDotReport->close();
    p.rows.applyTo(*ZQDotReport);
    ZQDotReport->open();
    // With no assessed rows the user gets a notice, and the header query is never run.
    if (ZQDotReport->isEmpty()) {
        platform::ui::Messages::information(QStringLiteral("Hasil Pencarian Tidak Ditemukan"));
        return;
    }
    ZQvDotreport->close();
    // headerRow() feeds the second dataset, registered below as frxDBvDataset.
    p.headerRow().applyTo(*ZQvDotreport);
    ZQvDotreport->open();
    platform::report::QueryDataset rows(ZQDotReport), header(ZQvDotreport);
    platform::report::DataContext data;
    data.add(QStringLiteral("frxDBDataset1"), &rows);
    data.add(QStringLiteral("frxDBvDataset"), &header);
    // If PrepareTemplate gives nothing, no preview and no message appear.
    if (const auto doc = PrepareTemplate(p.templateName, data))
        platform::report::Preview::show(*doc);
}
