/*
 * Builds and drives the giro covering-note window: a group of line edits, a date box and a
 * whole-rupiah amount edit, with print and close buttons wired to cetak and keluar. Each show
 * resets the giro date to the server's date. Each focus on the note box appends a paragraph
 * assembled from the current field texts and the fixed clearing branch. cetak reads the date and
 * the amount first and stops if either read fails or no shell host exists; otherwise it fills the
 * slip header's named values and prints the template, storing nothing.
 */
#include "payments/UEntrySetoranBG.h"

#include "payments/SlipHeader.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "rules/AmountInWords.h"
#include "services/ReportHost.h"
#include "services/ShellHost.h"
#include "services/ShellServices.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::AmountEdit;
using platform::ui::DateBox;
using platform::ui::named;
using platform::ui::namedButton;

namespace {
// The branch of the regional bank that clears the office's giros.
const QString ClearingBranch = QStringLiteral("Cabang Utama");
} // namespace

TFormEntrySetoranBG::TFormEntrySetoranBG(QWidget *parent)
    : WorkWindow(QStringLiteral("FormEntrySetoranBG"), platform::ui::WindowKind::Working, parent)
{
    setWindowTitle(QStringLiteral("Form Entry Setoran BG"));
    auto *group = platform::ui::namedGroup(nullptr, "cxGroupBox2", QStringLiteral("Setoran Pajak Lain-lain"));
    cxMaskEdit2 = named<QLineEdit>(nullptr, "cxMaskEdit2");
    // PEND 4, PAD 1, PJK 1 and the tax kind the clerk types.
    cxMaskEdit2->setInputMask(QStringLiteral("4-1-1-00"));
    // The two trailing spaces fill the optional digit positions of the mask, so the edit opens
    // with the fixed prefix and an empty tax kind.
    cxMaskEdit2->setText(QStringLiteral("4-1-1-  "));
    NamaWp = named<QLineEdit>(nullptr, "NamaWp");
    NmBank = named<QLineEdit>(nullptr, "NmBank");
    NoBG = named<QLineEdit>(nullptr, "NoBG");
    TGLBG = named<DateBox>(nullptr, "TGLBG");
    Jmlsetoran = named<AmountEdit>(nullptr, "Jmlsetoran");
    // Whole rupiah: a typed fraction is refused with a message naming the field.
    Jmlsetoran->setField(QStringLiteral("Jumlah Setor"), 0);
    Jmlsetoran->setAlignment(Qt::AlignRight);
    Keterangan = named<QPlainTextEdit>(nullptr, "Keterangan");
    // Routes the note box's events through eventFilter below, which is where the focus-in text is
    // added.
    Keterangan->installEventFilter(this);
    auto *form = new QFormLayout(group);
    form->addRow(QStringLiteral("Rekening"), cxMaskEdit2);
    form->addRow(QStringLiteral("Nama WP"), NamaWp);
    form->addRow(QStringLiteral("Nama Bank"), NmBank);
    form->addRow(QStringLiteral("No Bukti Setor (BG)"), NoBG);
    form->addRow(QStringLiteral("Tanggal  BG"), TGLBG);
    form->addRow(QStringLiteral("Jumlah Setor"), Jmlsetoran);
    form->addRow(QStringLiteral("Keterangan"), Keterangan);
    btcetak = namedButton(nullptr, "btcetak", QStringLiteral("&Cetak Kartu"));
    btkeluar = namedButton(nullptr, "btkeluar", QStringLiteral("&Keluar"));
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(group);
    outer->addStretch();
    outer->addLayout(platform::ui::buttonRow({btcetak, btkeluar}));
    connect(btcetak, &QPushButton::clicked, this, &TFormEntrySetoranBG::cetak);
    connect(btkeluar, &QPushButton::clicked, this, &TFormEntrySetoranBG::keluar);
}

void TFormEntrySetoranBG::showEvent(QShowEvent *event)
{
    // The base handler runs first, so whatever it does on show happens before the date is set.
    WorkWindow::showEvent(event);
    // This runs on every show, not only the first, so a date the clerk changed is overwritten when
    // the window is shown again.
    TGLBG->setDate(ServerNow().date());
}

bool TFormEntrySetoranBG::eventFilter(QObject *watched, QEvent *event)
{
    // appendPlainText adds a new paragraph and keeps what is already in the box. The fields are
    // read at focus time, so text typed into them afterwards is not reflected.
    if (watched == Keterangan && event->type() == QEvent::FocusIn)
        Keterangan->appendPlainText(
            QStringLiteral("Setoran Pajak %1 \nBG No. %2 Tgl.%3\n%4. Kliring Melalui \nBank BPD %5")
                .arg(NamaWp->text(), NoBG->text(), TGLBG->text(), NmBank->text(), ClearingBranch));
    // The event is never consumed here, so the note box still receives its focus normally.
    return WorkWindow::eventFilter(watched, event);
}

void TFormEntrySetoranBG::cetak()
{
    QDate giroDate;
    std::optional<Money> amount;
    // The reads short-circuit: when the date read fails, the amount is not read at all, and
    // nothing is printed.
    if (!TGLBG->read(&giroDate) || !Jmlsetoran->read(amount))
        return;
    ShellHost *main = ShellHost::instance();
    if (!main)
        return;
    // An empty amount becomes a default-constructed Money, and both the words and the figures
    // below are derived from that same value.
    const Money giro = amount.value_or(Money());
    // The header values must be opened before PrintTemplate, because the template reads them.
    // "berdasar" is always passed empty.
    payments::OpenSlipHeader(*main->ZQvreport, {{QStringLiteral("NamaWP"), NamaWp->text()},
                                                {QStringLiteral("NOBG"), NoBG->text()},
                                                {QStringLiteral("TGLBG"), TGLBG->text()},
                                                {QStringLiteral("NMBANK"), NmBank->text()},
                                                {QStringLiteral("NMREk"), cxMaskEdit2->text()},
                                                {QStringLiteral("Setoran"), AmountInWords(giro)},
                                                {QStringLiteral("Setoran2"), giro.toDisplay()},
                                                {QStringLiteral("berdasar"), QString()}});
    PrintTemplate(QStringLiteral("SuratBG.fr3"));
}

void TFormEntrySetoranBG::keluar() { closeWindow(); }
