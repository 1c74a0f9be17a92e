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
QDate firstOfMonth(const QDate &d) { return QDate(d.year(), d.month(), 1); }
QDate today() { return ServerNow().date(); }
} // namespace

PeriodReportWindow::PeriodReportWindow(const QString &name, const QString &title, QWidget *parent)
    : ReceiptsBookWindow(name, WindowKind::Report, parent)
{
    setWindowTitle(title);
}

void PeriodReportWindow::layOut(const char *groupName, const QString &groupCaption,
                                const QList<QPair<QString, QWidget *>> &rows, QPushButton *button)
{
    auto *group = platform::ui::namedGroup(nullptr, groupName, groupCaption);
    auto *form = new QFormLayout(group);
    for (const auto &row : rows)
        form->addRow(row.first, row.second);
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
    if (fillReport(rows, &header, emptyIsNotFound))
        ShowReportGrid(templateName);
}

AccountList::AccountList(QWidget *owner)
    : m_query(platform::ui::named<platform::db::Query>(owner, "zrefrekening")),
      m_combo(platform::ui::named<platform::ui::LookupCombo>(nullptr, "DBLookupComboBox1"))
{
    m_combo->setQuery(m_query, QStringLiteral("NMREK"));
}

void AccountList::open()
{
    m_query->close();
    LedgerAccounts().applyTo(*m_query);
    m_query->open();
    m_combo->reload();
}

std::optional<AccountParts> AccountList::chosen() const
{
    if (!m_query->isOpen() || m_query->isEmpty()) {
        platform::ui::Messages::warning(QStringLiteral("Rekening harus ditentukan...!!!"));
        platform::ui::focusField(m_combo);
        return std::nullopt;
    }
    // The chosen row is the dataset's current one; before any choice the first.
    const int row = m_combo->hasChoice() ? m_query->recNo() : 0;
    auto part = [&](const char *name) { return m_query->valueAt(row, QString::fromLatin1(name)).toInt(); };
    return AccountParts{part("PEND"), part("PAD"), part("PJK"), part("AYT"), part("JEN")};
}

} // namespace books

// Deposits to the bank: the day's month, split by the day.
TFcetaklaporansetoranbkp::TFcetaklaporansetoranbkp(QWidget *parent)
    : PeriodReportWindow(QStringLiteral("Fcetaklaporansetoranbkp"), QStringLiteral("Form Laporan Setoran BKP ke BPD"),
                         parent)
{
    DateTimePicker1 = bookPicker("DateTimePicker1", QStringLiteral("dd/MMMM/yyyy"), true);
    cxButton1 = platform::ui::namedButton(nullptr, "cxButton1", QStringLiteral("&Cetak"));
    layOut("GroupBox1", QStringLiteral("LAPORAN SETORAN KE BANK"), {{QStringLiteral("Tanggal Setor"), DateTimePicker1}},
           cxButton1);
    connect(cxButton1, &QPushButton::clicked, this, &TFcetaklaporansetoranbkp::cetak);
}

void TFcetaklaporansetoranbkp::firstShown() { DateTimePicker1->setDate(books::today()); }

void TFcetaklaporansetoranbkp::cetak()
{
    const QDate day = DateTimePicker1->date();
    showReport(books::DepositsToBankRows(day), books::DepositsToBankHeader(day), false,
               QStringLiteral("laporan setoran ke bank bendahara penerimaan.fr3"));
}

TFcetakLampiranLaporanHarian::TFcetakLampiranLaporanHarian(QWidget *parent)
    : PeriodReportWindow(QStringLiteral("FcetakLampiranLaporanHarian"),
                         QStringLiteral("Form Cetak Lampiran Laporan Harian"), parent)
{
    DateTimePicker1 = bookPicker("DateTimePicker1", QStringLiteral("dd/MMMM/yyyy"), true);
    cxButton1 = platform::ui::namedButton(nullptr, "cxButton1", QStringLiteral("&Cetak"));
    layOut("GroupBox1", QStringLiteral("LAMPIRAN LAPORAN HARIAN BKP"),
           {{QStringLiteral("Tanggal Setor"), DateTimePicker1}}, cxButton1);
    connect(cxButton1, &QPushButton::clicked, this, &TFcetakLampiranLaporanHarian::cetak);
}

void TFcetakLampiranLaporanHarian::firstShown() { DateTimePicker1->setDate(books::today()); }

void TFcetakLampiranLaporanHarian::cetak()
{
    const QDate day = DateTimePicker1->date();
    showReport(books::DailyAttachmentRows(day), books::AttachmentHeader(day), false,
               QStringLiteral("LAMPIRAN LAPORAN HARIAN.fr3"));
}

TFcetakLampiranLaporanBulanan::TFcetakLampiranLaporanBulanan(QWidget *parent)
    : PeriodReportWindow(QStringLiteral("FcetakLampiranLaporanBulanan"),
                         QStringLiteral("Form Cetak Lampiran Laporan Bulanan"), parent)
{
    DateTimePicker1 = bookPicker("DateTimePicker1", QStringLiteral("MMMM yyyy"), true);
    cxButton3 = platform::ui::namedButton(nullptr, "cxButton3", QStringLiteral("&Cetak"));
    layOut("GroupBox1", QStringLiteral("LAMPIRAN LAPORAN HARIAN BKP"),
           {{QStringLiteral("Tanggal Setor"), DateTimePicker1}}, cxButton3);
    connect(cxButton3, &QPushButton::clicked, this, &TFcetakLampiranLaporanBulanan::cetak);
}

void TFcetakLampiranLaporanBulanan::firstShown() { DateTimePicker1->setDate(books::today()); }

void TFcetakLampiranLaporanBulanan::cetak()
{
    // The picker shows month and year but keeps its day, which the header prints.
    const QDate date = DateTimePicker1->date();
    showReport(books::MonthlyAttachmentRows(date), books::AttachmentHeader(date), false,
               QStringLiteral("LAMPIRAN LAPORAN BULANAN.fr3"));
}

TFormcetakPenerimaanBKP::TFormcetakPenerimaanBKP(QWidget *parent)
    : PeriodReportWindow(QStringLiteral("FormcetakPenerimaanBKP"), QStringLiteral("Form Cetak Laporan Penerimaan BKP"),
                         parent)
{
    DateTimePicker2 = bookPicker("DateTimePicker2", QStringLiteral("yyyy"));
    DateTimePicker1 = bookPicker("DateTimePicker1", QStringLiteral("MMMM"));
    DateTimePicker3 = bookPicker("DateTimePicker3", QStringLiteral("dd"));
    cxButton2 = platform::ui::namedButton(nullptr, "cxButton2", QStringLiteral("&Cetak"));
    layOut("GroupBox1", QStringLiteral("Laporan Penerimaan BKP"),
           {{QStringLiteral("Tahun"), DateTimePicker2},
            {QStringLiteral("Bulan"), DateTimePicker1},
            {QStringLiteral("Hari"), DateTimePicker3}},
           cxButton2);
    limitDays(DateTimePicker2, DateTimePicker1, DateTimePicker3);
    connect(cxButton2, &QPushButton::clicked, this, &TFormcetakPenerimaanBKP::cetak);
}

void TFormcetakPenerimaanBKP::firstShown()
{
    const QDate d = books::today();
    DateTimePicker2->setDate(d);
    DateTimePicker1->setDate(books::firstOfMonth(d));
    DateTimePicker3->setDate(d);
}

void TFormcetakPenerimaanBKP::cetak()
{
    const QDate day = pickedDay(DateTimePicker2, DateTimePicker1, DateTimePicker3);
    showReport(books::DailyRealisationRows(day), books::DailyRealisationHeader(day), true,
               QStringLiteral("laporan realisasi penerimaan.fr3"));
}

TFormcetakRealisasipajakD::TFormcetakRealisasipajakD(QWidget *parent)
    : PeriodReportWindow(QStringLiteral("FormcetakRealisasipajakD"), QStringLiteral("Realisasi pajak Daerah"), parent)
{
    DateTimePicker2 = bookPicker("DateTimePicker2", QStringLiteral("yyyy"));
    DateTimePicker1 = bookPicker("DateTimePicker1", QStringLiteral("MMMM"));
    cxButton2 = platform::ui::namedButton(nullptr, "cxButton2", QStringLiteral("&Cetak"));
    layOut("GroupBox1", QStringLiteral("Laporan Realisasi Pajak"),
           {{QStringLiteral("Tahun"), DateTimePicker2}, {QStringLiteral("Bulan"), DateTimePicker1}}, cxButton2);
    connect(cxButton2, &QPushButton::clicked, this, &TFormcetakRealisasipajakD::cetak);
}

void TFormcetakRealisasipajakD::firstShown()
{
    const QDate d = books::today();
    DateTimePicker2->setDate(d);
    DateTimePicker1->setDate(books::firstOfMonth(d));
}

void TFormcetakRealisasipajakD::cetak()
{
    const QDate month(DateTimePicker2->date().year(), DateTimePicker1->date().month(), 1);
    showReport(books::RegionalTaxRows(month), books::RegionalTaxHeader(month, books::today()), true,
               QStringLiteral("Laporan realisasi penerimaan Pembukuan.fr3"));
}

TFormcetakpersentaserealisasi::TFormcetakpersentaserealisasi(QWidget *parent)
    : PeriodReportWindow(QStringLiteral("Formcetakpersentaserealisasi"),
                         QStringLiteral("Form Cetak Buku pembantu Per Rinci Obyek Pajak"), parent),
      m_accounts(this)
{
    DBLookupComboBox1 = m_accounts.combo();
    DateTimePicker2 = bookPicker("DateTimePicker2", QStringLiteral("yyyy"));
    DateTimePicker1 = bookPicker("DateTimePicker1", QStringLiteral("MMMM"));
    cxButton2 = platform::ui::namedButton(nullptr, "cxButton2", QStringLiteral("&Cetak"));
    layOut("GroupBox1", QStringLiteral("Buku kas Umum"),
           {{QStringLiteral("Rekening"), DBLookupComboBox1},
            {QStringLiteral("Tahun"), DateTimePicker2},
            {QStringLiteral("Bulan"), DateTimePicker1}},
           cxButton2);
    connect(cxButton2, &QPushButton::clicked, this, &TFormcetakpersentaserealisasi::cetak);
}

void TFormcetakpersentaserealisasi::firstShown()
{
    const QDate d = books::today();
    DateTimePicker2->setDate(d);
    DateTimePicker1->setDate(d);
    m_accounts.open();
}

void TFormcetakpersentaserealisasi::cetak()
{
    const auto kind = m_accounts.chosen();
    if (!kind)
        return;
    const QDate month(DateTimePicker2->date().year(), DateTimePicker1->date().month(), 1);
    showReport(books::PercentageRows(month, *kind), books::PercentageHeader(), true,
               QStringLiteral("persentase_realisasi_penerimaan_pajak_hotel(OK).fr3"));
}

TFormcetakBukupembantu::TFormcetakBukupembantu(QWidget *parent)
    : PeriodReportWindow(QStringLiteral("FormcetakBukupembantu"),
                         QStringLiteral("Form Cetak Buku pembantu Per Rinci Obyek Pajak"), parent),
      m_accounts(this)
{
    zperhitungan = platform::ui::named<platform::db::Query>(this, "zperhitungan");
    DBLookupComboBox1 = m_accounts.combo();
    DateTimePicker2 = bookPicker("DateTimePicker2", QStringLiteral("yyyy"));
    DateTimePicker1 = bookPicker("DateTimePicker1", QStringLiteral("MMMM"));
    cxButton2 = platform::ui::namedButton(nullptr, "cxButton2", QStringLiteral("&Cetak"));
    layOut("GroupBox1", QStringLiteral("Buku kas Umum"),
           {{QStringLiteral("Rekening"), DBLookupComboBox1},
            {QStringLiteral("Tahun"), DateTimePicker2},
            {QStringLiteral("Bulan"), DateTimePicker1}},
           cxButton2);
    connect(cxButton2, &QPushButton::clicked, this, &TFormcetakBukupembantu::cetak);
}

void TFormcetakBukupembantu::firstShown()
{
    const QDate d = books::today();
    DateTimePicker2->setDate(d);
    DateTimePicker1->setDate(books::firstOfMonth(d));
    m_accounts.open();
}

namespace {
// The ledger's header from its totals (one row: bulanini, sd_bulanlalu, sd_bulanini).
platform::db::BoundStatement ledgerHeader(platform::db::Query &totals, const QDate &month)
{
    return books::SubsidiaryHeader(month, totals.value(QStringLiteral("bulanini")),
                                   totals.value(QStringLiteral("sd_bulanlalu")),
                                   totals.value(QStringLiteral("sd_bulanini")));
}
} // namespace

void TFormcetakBukupembantu::cetak()
{
    const auto account = m_accounts.chosen();
    if (!account)
        return;
    const QDate month(DateTimePicker2->date().year(), DateTimePicker1->date().month(), 1);
    reopen(*zperhitungan, books::SubsidiaryTotals(month, *account));
    showReport(books::SubsidiaryRows(month, *account), ledgerHeader(*zperhitungan, month), true,
               QStringLiteral("buku pembantu per rincian obyek penerimaan.fr3"));
}

TFormcetakBukupembantuJabong::TFormcetakBukupembantuJabong(QWidget *parent)
    : PeriodReportWindow(QStringLiteral("FormcetakBukupembantuJabong"),
                         QStringLiteral("Form Cetak Buku pembantu Per Rinci Obyek Pajak Jabong"), parent)
{
    zperhitungan = platform::ui::named<platform::db::Query>(this, "zperhitungan");
    DateTimePicker2 = bookPicker("DateTimePicker2", QStringLiteral("yyyy"));
    DateTimePicker1 = bookPicker("DateTimePicker1", QStringLiteral("MMMM"));
    cxButton2 = platform::ui::namedButton(nullptr, "cxButton2", QStringLiteral("&Cetak"));
    layOut("GroupBox1", QStringLiteral("Buku kas Umum"),
           {{QStringLiteral("Tahun"), DateTimePicker2}, {QStringLiteral("Bulan"), DateTimePicker1}}, cxButton2);
    connect(cxButton2, &QPushButton::clicked, this, &TFormcetakBukupembantuJabong::cetak);
}

void TFormcetakBukupembantuJabong::firstShown()
{
    const QDate d = books::today();
    DateTimePicker2->setDate(d);
    DateTimePicker1->setDate(d);
}

void TFormcetakBukupembantuJabong::cetak()
{
    const QDate month(DateTimePicker2->date().year(), DateTimePicker1->date().month(), 1);
    reopen(*zperhitungan, books::GuaranteeTotals(month));
    showReport(books::GuaranteeRows(month), ledgerHeader(*zperhitungan, month), true,
               QStringLiteral("buku pembantu per rincian obyek penerimaan.fr3"));
}
