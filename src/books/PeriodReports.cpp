/*
 * Builds the treasurer's period report windows on top of ReceiptsBookWindow. PeriodReportWindow
 * lays out a group of labelled pickers with one "&Cetak" button wired to the virtual cetak(). It
 * also hands the row and header statements to fillReport and opens the result grid only when that
 * succeeds. DateReportWindow offers one date; MonthReportWindow offers year and month, plus an
 * account list and a day picker when its Shape asks for them. Both set their pickers from the
 * server's date in firstShown, which the base class calls on the first showing. Each concrete
 * window's cetak builds its statements from picked() and, where it has one, the chosen account.
 * The ledger windows first reopen a totals query whose values feed the header.
 */
#include "books/PeriodReports.h"

#include "books/RunningTotals.h"
#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/LookupCombo.h"
#include "platform/ui/Messages.h"
#include "services/ShellServices.h"
#include "services/reportprintgrid.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::WindowKind;

namespace books {

namespace {
// Drops the day, for example 2024-03-17 gives 2024-03-01.
QDate firstOfMonth(const QDate &d) { return QDate(d.year(), d.month(), 1); }
QDate today() { return ServerNow().date(); }
} // namespace

PeriodReportWindow::PeriodReportWindow(const QString &name, const QString &title, QWidget *parent)
    : ReceiptsBookWindow(name, WindowKind::Report, parent)
{
    setWindowTitle(title);
}

void PeriodReportWindow::layOut(const QString &groupCaption, const QList<QPair<QString, QWidget *>> &rows,
                                QPushButton *button)
{
    auto *group = platform::ui::namedGroup(nullptr, "GroupBox1", groupCaption);
    auto *form = new QFormLayout(group);
    for (const auto &row : rows)
        form->addRow(row.first, row.second);
    // The button goes in as the group's last form row, below every picker.
    form->addRow(platform::ui::buttonRow({button}));
    auto *column = new QVBoxLayout(this);
    column->addWidget(group);
    column->addStretch();
    setMinimumWidth(380);
}

void PeriodReportWindow::showReport(const platform::db::BoundStatement &rows,
                                    const platform::db::BoundStatement &header, bool emptyIsNotFound,
                                    const QString &templateName)
{
    // fillReport returns false when there is no shell host, or when the result is empty and
    // emptyIsNotFound is set; in those cases no grid opens.
    if (fillReport(rows, &header, emptyIsNotFound))
        ShowReportGrid(templateName);
}

AccountList::AccountList(QWidget *owner)
    : m_query(platform::ui::named<platform::db::Query>(owner, "zrefrekening")),
      m_combo(platform::ui::named<platform::ui::LookupCombo>(nullptr, "DBLookupComboBox1"))
{
    // The combo shows the NMREK column of zrefrekening's rows.
    m_combo->setQuery(m_query, QStringLiteral("NMREK"));
}

void AccountList::open()
{
    // The query is closed before LedgerAccounts is applied and then reopened, and the combo
    // reloads afterwards so it lists the fresh rows and not the old ones.
    m_query->close();
    LedgerAccounts().applyTo(*m_query);
    m_query->open();
    m_combo->reload();
}

std::optional<AccountParts> AccountList::chosen() const
{
    // A closed or empty list counts as no choice: the clerk is warned, focus moves to the combo,
    // and the caller gets nullopt.
    if (!m_query->isOpen() || m_query->isEmpty()) {
        platform::ui::Messages::warning(QStringLiteral("Rekening harus ditentukan...!!!"));
        platform::ui::focusField(m_combo);
        return std::nullopt;
    }
    // The chosen row is the dataset's current one; before any choice the first.
    const int row = m_combo->hasChoice() ? m_query->recNo() : 0;
    // Each part is read as an int from the chosen row, so a null column gives 0.
    auto part = [&](const char *name) { return m_query->valueAt(row, QString::fromLatin1(name)).toInt(); };
    return AccountParts{part("PEND"), part("PAD"), part("PJK"), part("AYT"), part("JEN")};
}

DateReportWindow::DateReportWindow(const QString &name, const QString &title, const QString &groupCaption,
                                   const QString &format, const char *buttonName, QWidget *parent)
    : PeriodReportWindow(name, title, parent)
{
    // Only the single-date windows get the calendar popup.
    DateTimePicker1 = bookPicker("DateTimePicker1", format, true);
    auto *button = platform::ui::namedButton(nullptr, buttonName, QStringLiteral("&Cetak"));
    layOut(groupCaption, {{QStringLiteral("Tanggal Setor"), DateTimePicker1}}, button);
    // The button calls the virtual cetak, so the concrete window's override runs.
    connect(button, &QPushButton::clicked, this, &PeriodReportWindow::cetak);
}

void DateReportWindow::firstShown() { DateTimePicker1->setDate(today()); }

QDate DateReportWindow::picked() const { return DateTimePicker1->date(); }

MonthReportWindow::MonthReportWindow(const QString &name, const QString &title, const QString &groupCaption,
                                     Shape shape, QWidget *parent)
    : PeriodReportWindow(name, title, parent), m_shape(shape)
{
    QList<QPair<QString, QWidget *>> rows;
    // The account list is only created when the shape asks for it, and its combo then heads the
    // rows.
    if (shape.account) {
        m_accounts = std::make_unique<AccountList>(this);
        rows.append({QStringLiteral("Rekening"), m_accounts->combo()});
    }
    DateTimePicker2 = bookPicker("DateTimePicker2", QStringLiteral("yyyy"));
    DateTimePicker1 = bookPicker("DateTimePicker1", QStringLiteral("MMMM"));
    rows.append({QStringLiteral("Tahun"), DateTimePicker2});
    rows.append({QStringLiteral("Bulan"), DateTimePicker1});
    if (shape.day) {
        DateTimePicker3 = bookPicker("DateTimePicker3", QStringLiteral("dd"));
        rows.append({QStringLiteral("Hari"), DateTimePicker3});
        // With a day picker, limitDays keeps the day inside the picked year and month whenever
        // either of them changes.
        limitDays(DateTimePicker2, DateTimePicker1, DateTimePicker3);
    }
    auto *cxButton2 = platform::ui::namedButton(nullptr, "cxButton2", QStringLiteral("&Cetak"));
    layOut(groupCaption, rows, cxButton2);
    connect(cxButton2, &QPushButton::clicked, this, &PeriodReportWindow::cetak);
}

void MonthReportWindow::firstShown()
{
    const QDate d = today();
    DateTimePicker2->setDate(d);
    // Without monthFromToday, the month picker starts on the first of the current month; for
    // example, 17 March gives 1 March. With it, the picker starts on the 17th.
    DateTimePicker1->setDate(m_shape.monthFromToday ? d : firstOfMonth(d));
    if (DateTimePicker3)
        DateTimePicker3->setDate(d);
    // The account query is opened on the first showing, not in the constructor.
    if (m_accounts)
        m_accounts->open();
}

QDate MonthReportWindow::picked() const
{
    if (DateTimePicker3)
        return pickedDay(DateTimePicker2, DateTimePicker1, DateTimePicker3);
    // Only the year of DateTimePicker2 and the month of DateTimePicker1 count; for example, 2024
    // and March give 2024-03-01.
    return QDate(DateTimePicker2->date().year(), DateTimePicker1->date().month(), 1);
}

} // namespace books

using books::MonthReportWindow;

namespace {
// Both subsidiary ledger windows share this template.
const QString LedgerTemplate = QStringLiteral("buku pembantu per rincian obyek penerimaan.fr3");

// The ledger's header from its totals (one row: bulanini, sd_bulanlalu, sd_bulanini).
platform::db::BoundStatement ledgerHeader(platform::db::Query &totals, const QDate &month)
{
    // The three totals are read from the totals query, so that query must be opened before this
    // header is built.
    return books::SubsidiaryHeader(month, totals.value(QStringLiteral("bulanini")),
                                   totals.value(QStringLiteral("sd_bulanlalu")),
                                   totals.value(QStringLiteral("sd_bulanini")));
}
} // namespace

TFcetaklaporansetoranbkp::TFcetaklaporansetoranbkp(QWidget *parent)
    : DateReportWindow(QStringLiteral("Fcetaklaporansetoranbkp"), QStringLiteral("Form Laporan Setoran BKP ke BPD"),
                       QStringLiteral("LAPORAN SETORAN KE BANK"), QStringLiteral("dd/MMMM/yyyy"), "cxButton1", parent)
{}

void TFcetaklaporansetoranbkp::cetak()
{
    // An empty result is still shown, because emptyIsNotFound is false here.
    showReport(books::DepositsToBankRows(picked()), books::DepositsToBankHeader(picked()), false,
               QStringLiteral("laporan setoran ke bank bendahara penerimaan.fr3"));
}

TFcetakLampiranLaporanHarian::TFcetakLampiranLaporanHarian(QWidget *parent)
    : DateReportWindow(
          QStringLiteral("FcetakLampiranLaporanHarian"), QStringLiteral("Form Cetak Lampiran Laporan Harian"),
          QStringLiteral("LAMPIRAN LAPORAN HARIAN BKP"), QStringLiteral("dd/MMMM/yyyy"), "cxButton1", parent)
{}

void TFcetakLampiranLaporanHarian::cetak()
{
    // As with the deposits report, an empty day still opens the grid.
    showReport(books::DailyAttachmentRows(picked()), books::AttachmentHeader(picked()), false,
               QStringLiteral("LAMPIRAN LAPORAN HARIAN.fr3"));
}

TFcetakLampiranLaporanBulanan::TFcetakLampiranLaporanBulanan(QWidget *parent)
    : DateReportWindow(QStringLiteral("FcetakLampiranLaporanBulanan"),
                       QStringLiteral("Form Cetak Lampiran Laporan Bulanan"),
                       QStringLiteral("LAMPIRAN LAPORAN HARIAN BKP"), QStringLiteral("MMMM yyyy"), "cxButton3", parent)
{}

void TFcetakLampiranLaporanBulanan::cetak()
{
    // The picker shows month and year but keeps its day, which the header prints.
    showReport(books::MonthlyAttachmentRows(picked()), books::AttachmentHeader(picked()), false,
               QStringLiteral("LAMPIRAN LAPORAN BULANAN.fr3"));
}

TFormcetakPenerimaanBKP::TFormcetakPenerimaanBKP(QWidget *parent)
    : MonthReportWindow(QStringLiteral("FormcetakPenerimaanBKP"), QStringLiteral("Form Cetak Laporan Penerimaan BKP"),
                        QStringLiteral("Laporan Penerimaan BKP"), {.day = true}, parent)
{}

void TFormcetakPenerimaanBKP::cetak()
{
    // The day picker's date is passed on, and an empty day gives NotFound.
    showReport(books::DailyRealisationRows(picked()), books::DailyRealisationHeader(picked()), true,
               QStringLiteral("laporan realisasi penerimaan.fr3"));
}

TFormcetakRealisasipajakD::TFormcetakRealisasipajakD(QWidget *parent)
    : MonthReportWindow(QStringLiteral("FormcetakRealisasipajakD"), QStringLiteral("Realisasi pajak Daerah"),
                        QStringLiteral("Laporan Realisasi Pajak"), {}, parent)
{}

void TFormcetakRealisasipajakD::cetak()
{
    // The header also gets the server's current date besides the picked month.
    showReport(books::RegionalTaxRows(picked()), books::RegionalTaxHeader(picked(), books::today()), true,
               QStringLiteral("Laporan realisasi penerimaan Pembukuan.fr3"));
}

TFormcetakpersentaserealisasi::TFormcetakpersentaserealisasi(QWidget *parent)
    : MonthReportWindow(QStringLiteral("Formcetakpersentaserealisasi"),
                        QStringLiteral("Form Cetak Buku pembantu Per Rinci Obyek Pajak"),
                        QStringLiteral("Buku kas Umum"), {.account = true, .monthFromToday = true}, parent),
      zrealisasi(platform::ui::named<platform::db::Query>(this, "zrealisasi"))
{}

void TFormcetakpersentaserealisasi::cetak()
{
    // Without an account, chosen() has already warned the clerk, so the report just stops.
    const auto kind = account();
    if (!kind)
        return;
    // zrealisasi must be reopened first, because WithPercentages builds the rows from its
    // contents.
    reopen(*zrealisasi, books::PercentageRows(picked(), *kind));
    showReport(books::WithPercentages(*zrealisasi), books::PercentageHeader(), true,
               QStringLiteral("persentase_realisasi_penerimaan_pajak_hotel(OK).fr3"));
}

TFormcetakBukupembantu::TFormcetakBukupembantu(QWidget *parent)
    : MonthReportWindow(QStringLiteral("FormcetakBukupembantu"),
                        QStringLiteral("Form Cetak Buku pembantu Per Rinci Obyek Pajak"),
                        QStringLiteral("Buku kas Umum"), {.account = true}, parent),
      zperhitungan(platform::ui::named<platform::db::Query>(this, "zperhitungan"))
{}

void TFormcetakBukupembantu::cetak()
{
    const auto chosen = account();
    if (!chosen)
        return;
    // The totals are computed before the header is built, because ledgerHeader reads them from
    // zperhitungan.
    reopen(*zperhitungan, books::SubsidiaryTotals(picked(), *chosen));
    showReport(books::SubsidiaryRows(picked(), *chosen), ledgerHeader(*zperhitungan, picked()), true, LedgerTemplate);
}

TFormcetakBukupembantuJabong::TFormcetakBukupembantuJabong(QWidget *parent)
    : MonthReportWindow(QStringLiteral("FormcetakBukupembantuJabong"),
                        QStringLiteral("Form Cetak Buku pembantu Per Rinci Obyek Pajak Jabong"),
                        QStringLiteral("Buku kas Umum"), {.monthFromToday = true}, parent),
      zperhitungan(platform::ui::named<platform::db::Query>(this, "zperhitungan"))
{}

void TFormcetakBukupembantuJabong::cetak()
{
    // This ledger has no account list; its totals and rows depend only on the picked month.
    reopen(*zperhitungan, books::GuaranteeTotals(picked()));
    showReport(books::GuaranteeRows(picked()), ledgerHeader(*zperhitungan, picked()), true, LedgerTemplate);
}
