/*
 * Lays out two tick-and-picker rows (tax date and end date), the taxpayer, location and
 * letter-number edits, and a print button. On the first show the six pickers take the server's
 * date. cetak() gathers the ticks and picker values into NoticeTicks and converts them into a
 * filter, which may refuse. It then reloads the shell's shared report query with the selection and
 * the header query with the letter number. "srt pjk.fr3" is printed only when the report query
 * found rows.
 */
#include "collection/UcetakSuratPeringatanreklame.h"

#include "collection/LetterSearches.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "returns/ReturnControls.h"
#include "services/HeaderRow.h"
#include "services/ReportHost.h"
#include "services/ShellHost.h"
#include "services/ShellServices.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::Messages;
using platform::ui::named;

namespace {

// Each date part starts unticked, so by default no date part restricts the notices.
QCheckBox *tick(const char *name)
{
    auto *box = named<QCheckBox>(nullptr, name);
    box->setChecked(false);
    return box;
}

// Empty or non-numeric text gives no value: "" or "12a" give none, while " 0042 " gives 42 after
// trimming.
std::optional<qint64> number(const QLineEdit *edit)
{
    bool ok = false;
    const qint64 n = edit->text().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

} // namespace

TFormcetakSuratPeringatanReklame::TFormcetakSuratPeringatanReklame(QWidget *parent)
    : WorkWindow(QStringLiteral("FormcetakSuratPeringatanReklame"), platform::ui::WindowKind::Report, parent)
{
    setWindowTitle(QStringLiteral("Form Cetak Surat Peringatan Reklame"));
    // Each picker shows one part of a date (year, month name or day), and cetak() reads only that
    // part from it.
    DateTimePicker2 = returns::PeriodPicker("DateTimePicker2", "yyyy");
    DateTimePicker1 = returns::PeriodPicker("DateTimePicker1", "MMMM");
    DateTimePicker3 = returns::PeriodPicker("DateTimePicker3", "dd");
    DateTimePicker5 = returns::PeriodPicker("DateTimePicker5", "yyyy");
    DateTimePicker4 = returns::PeriodPicker("DateTimePicker4", "MMMM");
    DateTimePicker6 = returns::PeriodPicker("DateTimePicker6", "dd");
    CheckBox3 = tick("CheckBox3");
    CheckBox2 = tick("CheckBox2");
    CheckBox1 = tick("CheckBox1");
    CheckBox6 = tick("CheckBox6");
    CheckBox5 = tick("CheckBox5");
    CheckBox4 = tick("CheckBox4");
    edtnopok = platform::ui::namedEdit(nullptr, "edtnopok");
    digitsOnly(edtnopok, 10);
    edtlokasi = platform::ui::namedEdit(nullptr, "edtlokasi");
    digitsOnly(edtlokasi, 4);
    edtnosurat = platform::ui::namedEdit(nullptr, "edtnosurat");
    // The letter number is limited to 60 characters.
    edtnosurat->setMaxLength(60);
    edtkode = platform::ui::namedEdit(nullptr, "edtkode");
    edtcara = platform::ui::namedEdit(nullptr, "edtcara");
    edtkdjalan = platform::ui::namedEdit(nullptr, "edtkdjalan");
    cxButton2 = platform::ui::namedButton(nullptr, "cxButton2", QStringLiteral("&Cetak"));

    auto *group = platform::ui::namedGroup(this, "GroupBox1", QStringLiteral("Cetak Surat Peringatan Reklame"));
    auto *g = new QGridLayout(group);
    // Puts a tick box and its picker together in one grid cell, so each date part is switched on
    // next to its value.
    const auto datePart = [g](int row, int column, QCheckBox *box, QDateEdit *picker) {
        auto *part = new QHBoxLayout;
        part->addWidget(box);
        part->addWidget(picker);
        g->addLayout(part, row, column);
    };
    g->addWidget(new QLabel(QStringLiteral("Tanggal Pajak")), 0, 0);
    datePart(0, 1, CheckBox3, DateTimePicker2);
    datePart(0, 2, CheckBox2, DateTimePicker1);
    datePart(0, 3, CheckBox1, DateTimePicker3);
    const auto field = [g](int row, const QString &label, QLineEdit *edit) {
        g->addWidget(new QLabel(label), row, 0);
        // Edits span columns 1 to 3, the width of the three date parts.
        g->addWidget(edit, row, 1, 1, 3);
    };
    field(1, QStringLiteral("Nomor Pokok"), edtnopok);
    field(2, QStringLiteral("Lokasi"), edtlokasi);
    field(3, QStringLiteral("Kode"), edtkode);
    field(4, QStringLiteral("Cara"), edtcara);
    field(5, QStringLiteral("Kode jalan"), edtkdjalan);
    g->addWidget(new QLabel(QStringLiteral("Tanggal Batas")), 6, 0);
    datePart(6, 1, CheckBox6, DateTimePicker5);
    datePart(6, 2, CheckBox5, DateTimePicker4);
    datePart(6, 3, CheckBox4, DateTimePicker6);
    field(7, QStringLiteral("Nomor Surat"), edtnosurat);
    g->addLayout(platform::ui::buttonRow({cxButton2}), 8, 0, 1, 4);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(group);

    connect(cxButton2, &QPushButton::clicked, this, &TFormcetakSuratPeringatanReklame::cetak);
}

void TFormcetakSuratPeringatanReklame::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    // Only the first show sets the dates, so hiding and showing the window again keeps the user's
    // choices.
    if (m_started)
        return;
    m_started = true;
    // Uses the server's clock, not the workstation's.
    const QDate today = ServerNow().date();
    for (QDateEdit *picker :
         {DateTimePicker1, DateTimePicker2, DateTimePicker3, DateTimePicker4, DateTimePicker5, DateTimePicker6})
        picker->setDate(today);
}

void TFormcetakSuratPeringatanReklame::cetak()
{
    collection::NoticeTicks t;
    t.taxYear = CheckBox3->isChecked();
    t.taxMonth = CheckBox2->isChecked();
    t.taxDay = CheckBox1->isChecked();
    // Values are read whether or not their part is ticked; NoticeFilterOf decides which parts
    // count. A month picker showing March gives 3.
    t.taxYearValue = DateTimePicker2->date().year();
    t.taxMonthValue = DateTimePicker1->date().month();
    t.taxDayValue = DateTimePicker3->date().day();
    t.endYear = CheckBox6->isChecked();
    t.endMonth = CheckBox5->isChecked();
    t.endDay = CheckBox4->isChecked();
    t.endYearValue = DateTimePicker5->date().year();
    t.endMonthValue = DateTimePicker4->date().month();
    t.endDayValue = DateTimePicker6->date().day();
    const collection::NoticeFilter filter = collection::NoticeFilterOf(t);
    // A refused filter shows its reason and queries nothing.
    if (!filter.refusal.isEmpty()) {
        Messages::show(filter.refusal);
        return;
    }
    ShellHost *host = ShellHost::instance();
    // Without a shell host nothing happens and no message is shown.
    if (!host)
        return;
    // The shared report query is closed before its selection is replaced and reopened after, so
    // the report reads the new rows.
    host->ZQreport->close();
    collection::BillboardNoticeSelection(filter, number(edtnopok), number(edtlokasi)).applyTo(*host->ZQreport);
    host->ZQreport->open();
    host->ZQvreport->close();
    // The header query carries only the letter number, which the template reads as "nomorsurat".
    HeaderRow({QStringLiteral("nomorsurat")}, {edtnosurat->text().trimmed()}).applyTo(*host->ZQvreport);
    host->ZQvreport->open();
    // Checked after both queries are reopened, so the header query is reloaded even when no notice
    // is found.
    if (host->ZQreport->isEmpty()) {
        Messages::show(QStringLiteral("Hasil Pencarian Tidak Ditemukan"));
        return;
    }
    PrintTemplate(QStringLiteral("srt pjk.fr3"));
}
