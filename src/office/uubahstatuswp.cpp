/*
 * Looks up one taxpayer registration by its main number (NOPOK), shows its data read-only, and
 * stores its active flag (STA) and reason (ALSNON). load() fills the fields and m_nopok, and
 * changed() marks pending edits only while a row is loaded. save() passes the checkbox and the
 * upper-cased memo to SaveTaxpayerStatus, which updates the row and writes a history entry inside
 * one transaction on the record connection. clear() resets everything to the no-row state, where
 * m_nopok is -1.
 */
#include "office/uubahstatuswp.h"

#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "rules/RegisterRules.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using platform::db::Query;
using platform::ui::Messages;
using platform::ui::named;
using platform::ui::namedButton;
using platform::ui::namedEdit;

namespace {

// The identifiers of a register row, by the register's own rules.
QString auditIdentifier(const Query &row)
{
    // The history text is built from GOL, NOPOK, BKEC and BKEL; registerrules decides the format.
    return registerrules::AuditIdentifier(row.asString(QStringLiteral("GOL")), row.asString(QStringLiteral("NOPOK")),
                                          row.asString(QStringLiteral("BKEC")), row.asString(QStringLiteral("BKEL")));
}

QString registrationIdentifier(const Query &row)
{
    // The displayed registration number also uses PR, ahead of the same four fields.
    return registerrules::RegistrationIdentifier(
        row.asString(QStringLiteral("PR")), row.asString(QStringLiteral("GOL")), row.asString(QStringLiteral("NOPOK")),
        row.asString(QStringLiteral("BKEC")), row.asString(QStringLiteral("BKEL")));
}

QLineEdit *shown(const char *name, QWidget *parent)
{
    // A disabled edit that only displays loaded values; its name is the column it shows.
    auto *e = namedEdit(parent, name);
    e->setEnabled(false);
    return e;
}

} // namespace

bool SaveTaxpayerStatus(qint64 nopok, bool active, const QString &reason)
{
    // The row check, update and history entry all run inside this transaction, and it is committed
    // only on the success path.
    platform::db::Transaction tx(platform::db::Connection::record());
    Query row;
    row.setSql(QStringLiteral("SELECT NOPOK, GOL, BKEC, BKEL FROM \"wpr\" WHERE NOPOK = :nopok"));
    row.bind(QStringLiteral("nopok"), nopok);
    row.open();
    // A missing row returns false before any update, and the transaction is never committed.
    if (row.isEmpty())
        return false;
    Query update;
    update.setSql(QStringLiteral("UPDATE \"wpr\" SET STA = :sta, ALSNON = :alsnon WHERE NOPOK = :nopok"));
    // The checkbox is stored as Y or N; load() treats only N as inactive.
    update.bind(QStringLiteral("sta"), active ? QStringLiteral("Y") : QStringLiteral("N"));
    update.bind(QStringLiteral("alsnon"), reason.toUpper());
    update.bind(QStringLiteral("nopok"), nopok);
    update.execSql();
    // The history entry uses the identifiers read above and the current operator, and it is
    // written before the commit.
    SaveHistory(QStringLiteral("Update Status data Pendaftaran Berhasil, Nopok :") + auditIdentifier(row),
                shellState().OperatorName, QStringLiteral("Input Data"));
    tx.commit();
    return true;
}

Tformubahstatuswp::Tformubahstatuswp(QWidget *parent)
    : WorkWindow(QStringLiteral("formubahstatuswp"), platform::ui::WindowKind::Working, parent)
{
    setWindowTitle(QStringLiteral("UBAH STATUS PENDAFTARAN"));
    ZQpendaftaran = named<Query>(this, "ZQpendaftaran");

    // The content widget sits inside a scroll area, so the three groups stay reachable in a small
    // window.
    auto *content = new QWidget;
    auto *search = new QGroupBox(QStringLiteral(" Pilihan "), content);
    enopok = namedEdit(search, "enopok");
    digitsOnly(enopok, 9);
    auto *cxButton1 = namedButton(search, "cxButton1", QStringLiteral("  &Prosses  >>"));
    edtNPWPD = namedEdit(search, "edtNPWPD", true);
    auto *number = new QHBoxLayout;
    number->addWidget(enopok);
    number->addWidget(cxButton1);
    auto *searchForm = new QFormLayout(search);
    searchForm->addRow(QStringLiteral("No. Pokok"), number);
    searchForm->addRow(QStringLiteral("NPWPD"), edtNPWPD);

    auto *data = new QGroupBox(QStringLiteral(" Data WP "), content);
    pnama = shown("PNAMA", data);
    pal = shown("PAL", data);
    bnama = shown("BNAMA", data);
    bal = shown("BAL", data);
    nmkec = shown("NMKEC", data);
    nmkel = shown("NMKEL", data);
    bpos = shown("BPOS", data);
    btel = shown("BTEL", data);
    brtrw = shown("BRTRW", data);
    auto *dataForm = new QFormLayout(data);
    dataForm->addRow(QStringLiteral("Nama Pemilik"), pnama);
    dataForm->addRow(QStringLiteral("Alamat Pemilik"), pal);
    dataForm->addRow(QStringLiteral("Nama Badan Usaha"), bnama);
    dataForm->addRow(QStringLiteral("Alamat Badan Usaha"), bal);
    dataForm->addRow(QStringLiteral("Kecamatan"), nmkec);
    dataForm->addRow(QStringLiteral("Kelurahan"), nmkel);
    dataForm->addRow(QStringLiteral("Kode Pos"), bpos);
    dataForm->addRow(QStringLiteral("No. Telpon"), btel);
    dataForm->addRow(QStringLiteral("RT/RW"), brtrw);

    auto *status = new QGroupBox(QStringLiteral(" Pilihan "), content);
    cxDBCheckBox1 = named<QCheckBox>(status, "cxDBCheckBox1");
    cxDBCheckBox1->setText(QStringLiteral("Check  Bila user Aktif"));
    cxDBMemo1 = named<QPlainTextEdit>(status, "cxDBMemo1");
    cxDBMemo1->setMaximumHeight(80);
    keepEnter(cxDBMemo1);
    Label5 = named<QLabel>(status, "Label5");
    auto *statusForm = new QFormLayout(status);
    statusForm->addRow(QStringLiteral("Status WP"), cxDBCheckBox1);
    statusForm->addRow(QStringLiteral("Alasan Tidak Aktif"), cxDBMemo1);
    statusForm->addRow(Label5);

    // The button reads Baru while nothing is loaded, and save() then does nothing; load() renames
    // it Simpan.
    btsimpan = namedButton(content, "btsimpan", QStringLiteral("&Baru"));
    auto *btkeluar = namedButton(content, "btkeluar", QStringLiteral("&Keluar"));
    auto *buttons = platform::ui::buttonRow({btsimpan, btkeluar});

    auto *column = new QVBoxLayout(content);
    column->addWidget(search);
    column->addWidget(data);
    column->addWidget(status);
    column->addLayout(buttons);
    column->addStretch();

    auto *scroll = named<QScrollArea>(this, "ScrollBox1");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    scroll->verticalScrollBar()->setSingleStep(10);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    connect(cxButton1, &QPushButton::clicked, this, &Tformubahstatuswp::load);
    connect(btsimpan, &QPushButton::clicked, this, &Tformubahstatuswp::save);
    // The window closes only after the clerk confirms.
    connect(btkeluar, &QPushButton::clicked, this, [this] {
        if (Messages::ask(QStringLiteral("Tutup form entry pendaftaran ?")))
            closeWindow();
    });
    // Both editable status controls report through changed(), which only marks pending while a row
    // is loaded.
    connect(cxDBCheckBox1, &QCheckBox::toggled, this, &Tformubahstatuswp::changed);
    connect(cxDBMemo1, &QPlainTextEdit::textChanged, this, &Tformubahstatuswp::changed);
}

void Tformubahstatuswp::changed()
{
    // With no row loaded, m_nopok is -1 and edits are not tracked.
    if (m_nopok >= 0)
        m_pending = true;
}

void Tformubahstatuswp::clear()
{
    m_nopok = -1;
    m_pending = false;
    ZQpendaftaran->close();
    for (QLineEdit *e : {edtNPWPD, pnama, pal, bnama, bal, nmkec, nmkel, bpos, btel, brtrw})
        e->clear();
    // The blockers keep these resets from reaching changed().
    const QSignalBlocker blockBox(cxDBCheckBox1), blockMemo(cxDBMemo1);
    cxDBCheckBox1->setChecked(false);
    cxDBMemo1->clear();
    Label5->clear();
    btsimpan->setText(QStringLiteral("&Baru"));
}

void Tformubahstatuswp::load()
{
    // Clearing first means a failed lookup leaves no data from the previous taxpayer on screen.
    clear();
    if (enopok->text().isEmpty()) {
        enopok->setFocus();
        return;
    }
    ZQpendaftaran->setSql(
        QStringLiteral("SELECT \"wpr\".*, "
                       "(SELECT \"tabkec\".NMKEC FROM \"tabkec\" WHERE \"tabkec\".KEC = \"wpr\".BKEC) AS NMKEC, "
                       "(SELECT \"tabkel\".NMKEL FROM \"tabkel\" WHERE \"tabkel\".KEC = \"wpr\".BKEC AND "
                       "\"tabkel\".KEL = \"wpr\".BKEL) AS NMKEL "
                       "FROM \"wpr\" WHERE NOPOK = :nopok"));
    ZQpendaftaran->bind(QStringLiteral("nopok"), enopok->text().toLongLong());
    ZQpendaftaran->open();
    // An unknown number closes the query again and leaves the window in the cleared state.
    if (ZQpendaftaran->isEmpty()) {
        ZQpendaftaran->close();
        Messages::show(QStringLiteral("No. Pokok %1 Tidak Terdaftar...!!!").arg(enopok->text()));
        enopok->setFocus();
        return;
    }
    const Query &row = *ZQpendaftaran;
    // Only STA equal to N after trimming counts as inactive; any other value, including empty,
    // shows as active.
    const bool inactive = row.asString(QStringLiteral("STA")).trimmed() == QStringLiteral("N");
    Label5->setText(inactive ? QStringLiteral("<<  Status User saat ini : Tidak Aktif  >>")
                             : QStringLiteral("<<  Status User saat ini : Masih Aktif  >>"));
    edtNPWPD->setText(registrationIdentifier(row));
    pnama->setText(row.asString(QStringLiteral("PNAMA")));
    pal->setText(row.asString(QStringLiteral("PAL")));
    bnama->setText(row.asString(QStringLiteral("BNAMA")));
    bal->setText(row.asString(QStringLiteral("BAL")));
    nmkec->setText(row.asString(QStringLiteral("NMKEC")));
    nmkel->setText(row.asString(QStringLiteral("NMKEL")));
    bpos->setText(row.asString(QStringLiteral("BPOS")));
    // The two phone parts are joined with a space and trimmed; for example, an empty BATEL and
    // BTEL 123456 give 123456 with no leading space.
    btel->setText(QStringList{row.asString(QStringLiteral("BATEL")), row.asString(QStringLiteral("BTEL"))}
                      .join(QLatin1Char(' '))
                      .trimmed());
    brtrw->setText(row.asString(QStringLiteral("BRTRW")));
    {
        // Loading the stored status must not look like an edit, so the signals are blocked while
        // it is set.
        const QSignalBlocker blockBox(cxDBCheckBox1), blockMemo(cxDBMemo1);
        cxDBCheckBox1->setChecked(!inactive);
        cxDBMemo1->setPlainText(row.asString(QStringLiteral("ALSNON")));
    }
    m_nopok = row.asInteger(QStringLiteral("NOPOK"));
    // Pending is set right after loading, so the first Simpan stores the shown values even when
    // nothing was edited.
    m_pending = true;
    btsimpan->setText(QStringLiteral("&Simpan"));
}

void Tformubahstatuswp::save()
{
    // Nothing loaded, or nothing changed since the last save: nothing to store.
    if (m_nopok < 0 || !m_pending)
        return;
    // The reason is upper-cased here as well as inside SaveTaxpayerStatus, and the memo is then
    // refilled with it.
    const QString reason = cxDBMemo1->toPlainText().toUpper();
    // False means the row vanished after loading; the window is then reset to the no-row state.
    if (!SaveTaxpayerStatus(m_nopok, cxDBCheckBox1->isChecked(), reason)) {
        Messages::show(QStringLiteral("No. Pokok %1 Tidak Terdaftar...!!!").arg(m_nopok));
        clear();
        return;
    }
    // Writing back the upper-cased reason must not mark a new change, so the memo's signals are
    // blocked.
    const QSignalBlocker blockMemo(cxDBMemo1);
    cxDBMemo1->setPlainText(reason);
    m_pending = false;
}

// Clears the status line when the window closes.
void Tformubahstatuswp::aboutToClose() { ShowStatus(QString()); }
