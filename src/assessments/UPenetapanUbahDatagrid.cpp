/*
 * Lists the letters a maintenance search found and lets the clerk change or cancel one through two
 * side panels. openEditPanel and openCancelPanel fill their panel from the focused row's cells,
 * and showPanel records that row in m_panelRow and locks the grid and the opening buttons.
 * storeEdit and cancelLetter then act on m_panelRow, and hidePanels unlocks everything and clears
 * the row. Changes go to the database through EditAssessment, CancelAssessment and
 * DeleteCancelledReturn. The grid is then updated in place rather than reloaded.
 */
#include "assessments/UPenetapanUbahDatagrid.h"

#include "assessments/AssessmentOperations.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Messages.h"
#include "returns/ReturnControls.h"
#include "rules/Dates.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using platform::ui::DateBox;
using platform::ui::Messages;
using platform::ui::named;

namespace {

// The confirmation asked before either panel's action is carried out.
const QString AskChange = QStringLiteral("APAKAH DATA AKAN DIUBAH?");

// Creates a named DateBox with no parent and gives it its caption; a panel layout below takes it
// over.
DateBox *dateField(const char *name, const QString &caption)
{
    auto *box = named<DateBox>(nullptr, name);
    box->setCaption(caption);
    return box;
}

} // namespace

TFPenetapanUbahDatagrid::TFPenetapanUbahDatagrid()
    : AssessmentGrid(QStringLiteral("FPenetapanUbahDatagrid"), QStringLiteral("Data Penetapan "))
{
    m_taxAlone = true;
    editskpd = platform::ui::namedButton(nullptr, "editskpd", QStringLiteral("&Edit SKPD >>"));
    pembatalanskpd = platform::ui::namedButton(nullptr, "pembatalanskpd", QStringLiteral("&Pembatalan SKPD  >>"));

    Panel2 = platform::ui::namedGroup(nullptr, "Panel2", QStringLiteral("Edit Data SKPD"));
    DateTimePicker1 = dateField("DateTimePicker1", QStringLiteral("Tanggal SKPD"));
    noskpd = platform::ui::namedEdit(nullptr, "noskpd");
    digitsOnly(noskpd, 9);
    DateTimePicker2 = dateField("DateTimePicker2", QStringLiteral("Tanggal Batas SKPD"));
    cxGroupBox1 = platform::ui::namedGroup(nullptr, "cxGroupBox1", QStringLiteral("Ubah Tanggal Pasang Reklame"));
    cxCheckBox1 = named<QCheckBox>(nullptr, "cxCheckBox1");
    cxCheckBox1->setText(QStringLiteral("Ubah tanggal Reklame"));
    Dateawal = dateField("Dateawal", QStringLiteral("Tanggal  Pasang"));
    Dateakhir = dateField("Dateakhir", QStringLiteral("s/d"));
    prosesubahdata = platform::ui::namedButton(nullptr, "prosesubahdata", QStringLiteral("&Proses Ubah Data>>"));
    tutupform1 = platform::ui::namedButton(nullptr, "tutupform1", QStringLiteral("&Tutup Form>>"));
    auto *display = new QHBoxLayout(cxGroupBox1);
    display->addWidget(cxCheckBox1);
    display->addWidget(Dateawal);
    display->addWidget(new QLabel(QStringLiteral("s/d")));
    display->addWidget(Dateakhir);
    auto *edit = new QFormLayout(Panel2);
    edit->addRow(QStringLiteral("Tanggal SKPD"), DateTimePicker1);
    edit->addRow(QStringLiteral("NO SKPD"), noskpd);
    edit->addRow(QStringLiteral("Tanggal Batas SKPD"), DateTimePicker2);
    edit->addRow(cxGroupBox1);
    edit->addRow(platform::ui::buttonRow({prosesubahdata, tutupform1}));

    Panel4 = platform::ui::namedGroup(nullptr, "Panel4", QStringLiteral("Pembatalan SKPD"));
    Edit1 = platform::ui::namedEdit(nullptr, "Edit1", true);
    masaskpdtahun = returns::PeriodPicker("masaskpdtahun", "yyyy");
    Masaskpdbulan = returns::PeriodPicker("Masaskpdbulan", "MMMM");
    Masaskpdtanggal = returns::PeriodPicker("Masaskpdtanggal", "dd");
    // The period pickers, like the date and memo below, only show the row being cancelled.
    for (QDateEdit *d : {masaskpdtahun, Masaskpdbulan, Masaskpdtanggal})
        d->setReadOnly(true);
    Edit2 = platform::ui::namedEdit(nullptr, "Edit2", true);
    DateTimePicker4 = dateField("DateTimePicker4", QStringLiteral("Tanggal  SKPD"));
    DateTimePicker4->setReadOnly(true);
    noskpd2 = platform::ui::namedEdit(nullptr, "noskpd2", true);
    cxCurrencyEdit1 = platform::ui::namedEdit(nullptr, "cxCurrencyEdit1", true);
    Memo2 = named<QPlainTextEdit>(nullptr, "Memo2");
    Memo2->setReadOnly(true);
    Memo2->setMaximumHeight(60);
    prosesbatal = platform::ui::namedButton(nullptr, "prosesbatal", QStringLiteral("&Pembatalan SKPD >>"));
    tutupform2 = platform::ui::namedButton(nullptr, "tutupform2", QStringLiteral("&Tutup Form>>"));
    auto *masa = new QHBoxLayout;
    masa->addWidget(masaskpdtahun);
    masa->addWidget(Masaskpdbulan);
    masa->addWidget(Masaskpdtanggal);
    auto *cancel = new QFormLayout(Panel4);
    cancel->addRow(QStringLiteral("Nama WP"), Edit1);
    cancel->addRow(QStringLiteral("Masa Pajak"), masa);
    cancel->addRow(QStringLiteral("Lokasi"), Edit2);
    cancel->addRow(QStringLiteral("Tanggal  SKPD"), DateTimePicker4);
    cancel->addRow(QStringLiteral("NO SKPD"), noskpd2);
    cancel->addRow(QStringLiteral("Pajak [RP]"), cxCurrencyEdit1);
    cancel->addRow(QStringLiteral("Keterangan"), Memo2);
    cancel->addRow(platform::ui::buttonRow({prosesbatal, tutupform2}));

    layOutWith({cxButton3, editskpd, pembatalanskpd});
    auto *panels = new QHBoxLayout;
    panels->addWidget(Panel2);
    panels->addWidget(Panel4);
    panels->addStretch();
    // The panels go in at index 1 of the base layout, directly under its first item.
    static_cast<QVBoxLayout *>(layout())->insertLayout(1, panels);
    Panel2->hide();
    Panel4->hide();
    cxButton3->setEnabled(false);
    // The display dates stay disabled until cxCheckBox1 is ticked, through the toggled connection
    // below.
    Dateawal->setEnabled(false);
    Dateakhir->setEnabled(false);

    connect(editskpd, &QPushButton::clicked, this, &TFPenetapanUbahDatagrid::openEditPanel);
    connect(pembatalanskpd, &QPushButton::clicked, this, &TFPenetapanUbahDatagrid::openCancelPanel);
    connect(prosesubahdata, &QPushButton::clicked, this, &TFPenetapanUbahDatagrid::storeEdit);
    connect(prosesbatal, &QPushButton::clicked, this, &TFPenetapanUbahDatagrid::cancelLetter);
    connect(tutupform1, &QPushButton::clicked, this, &TFPenetapanUbahDatagrid::hidePanels);
    connect(tutupform2, &QPushButton::clicked, this, &TFPenetapanUbahDatagrid::hidePanels);
    connect(cxCheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        Dateawal->setEnabled(on);
        Dateakhir->setEnabled(on);
    });
}

int TFPenetapanUbahDatagrid::focusedRow()
{
    // Returns -1 after a message when the grid is empty or has no current row.
    const int row = cxGrid1TableView1->currentRow();
    if (rowCount() == 0 || row < 0) {
        Messages::information(QStringLiteral("Tidak ada data yang dipilih...!!!"));
        return -1;
    }
    return row;
}

// Builds a date from three cells named by prefix and suffix; for example, suffix SKP reads THSKP,
// BLSKP and HRSKP.
QDate TFPenetapanUbahDatagrid::dateOfCells(int row, const char *suffix) const
{
    const QString s = QString::fromLatin1(suffix);
    return DateFromParts(cell(row, QStringLiteral("TH") + s), cell(row, QStringLiteral("BL") + s),
                         cell(row, QStringLiteral("HR") + s));
}

void TFPenetapanUbahDatagrid::showPanel(QGroupBox *panel, int row)
{
    // The row is remembered because storeEdit and cancelLetter act on it later, while the grid is
    // disabled.
    m_panelRow = row;
    Panel2->setVisible(panel == Panel2);
    Panel4->setVisible(panel == Panel4);
    // The grid stays still while a panel acts on its row.
    cxGrid1TableView1->setEnabled(false);
    // The opening buttons are disabled as well, so a second panel cannot replace the remembered
    // row.
    for (QPushButton *b : {editskpd, pembatalanskpd})
        b->setEnabled(false);
}

void TFPenetapanUbahDatagrid::hidePanels()
{
    Panel2->hide();
    Panel4->hide();
    // -1 marks that no panel is open, and storeEdit and cancelLetter then do nothing.
    m_panelRow = -1;
    cxGrid1TableView1->setEnabled(true);
    for (QPushButton *b : {editskpd, pembatalanskpd})
        b->setEnabled(true);
}

void TFPenetapanUbahDatagrid::openEditPanel()
{
    const int row = focusedRow();
    // Nothing opens without a focused row and a confirmation.
    if (row < 0 || !Messages::ask(QStringLiteral("APAKAH DATA AKAN DIUBAH !?")))
        return;
    const QDate letter = dateOfCells(row, "SKP"), due = dateOfCells(row, "BSKP");
    // Rows whose letter or due-date cells do not form a valid date are refused before the panel
    // opens.
    if (!letter.isValid() || !due.isValid()) {
        Messages::warning(QStringLiteral("Tanggal SKPD atau Tanggal Batas SKPD baris ini bukan tanggal...!!!"));
        return;
    }
    DateTimePicker1->setDate(letter);
    DateTimePicker2->setDate(due);
    noskpd->setText(cell(row, QStringLiteral("NOUSKP")));
    const bool advertisement = table() == QLatin1String("sptre");
    // The display-date group appears only for sptre, and other tables get invalid dates. Unticking
    // cxCheckBox1 each time keeps the dates disabled until the clerk asks to change them.
    cxGroupBox1->setVisible(advertisement);
    cxCheckBox1->setChecked(false);
    Dateawal->setDate(advertisement ? dateOfCells(row, "MRE") : QDate());
    Dateakhir->setDate(advertisement ? dateOfCells(row, "ARE") : QDate());
    showPanel(Panel2, row);
}

void TFPenetapanUbahDatagrid::storeEdit()
{
    const int row = m_panelRow;
    // The remembered row is checked against the current row count before the confirmation is
    // asked.
    if (row < 0 || row >= rowCount() || !Messages::ask(AskChange))
        return;
    assessments::LetterEdit e;
    e.key = keyOfRow(row);
    if (!DateTimePicker1->read(&e.letterDate) || !DateTimePicker2->read(&e.dueDate))
        return;
    const QString number = noskpd->text().trimmed();
    // Empty text gives 0 and passes, while filled text that is not positive, such as 000, is
    // refused.
    e.number = number.toLongLong();
    if (!number.isEmpty() && e.number <= 0) {
        // Filled, but with no letter number: not "harus diisi".
        Messages::warning(QStringLiteral("%1 harus angka 1 atau lebih...!!!").arg(platform::ui::fieldCaption(noskpd)));
        platform::ui::focusField(noskpd);
        return;
    }
    // Display dates are read only for sptre with the box ticked, and both must then be valid;
    // otherwise they stay invalid and EditAssessment gets none.
    if (e.key.table == QLatin1String("sptre") && cxCheckBox1->isChecked()) {
        if (!Dateawal->read(&e.displayFrom) || !Dateakhir->read(&e.displayTo))
            return;
        if (!e.displayFrom.isValid() || !e.displayTo.isValid()) {
            Messages::warning(QStringLiteral("Tanggal Pasang Reklame harus diisi...!!!"));
            return;
        }
    }
    // A refusal keeps the panel open with its values.
    if (const QString refusal = assessments::EditAssessment(e); !refusal.isEmpty()) {
        Messages::warning(refusal);
        return;
    }
    m_filling = true;
    // Writes a cell only when the grid has that column.
    auto put = [&](const QString &field, const QString &text) {
        if (const int c = columnOf(field); c >= 0)
            cxGrid1TableView1->item(row, c)->setText(text);
    };
    auto putDate = [&](const char *suffix, const QDate &d) {
        const DateParts p = PartsOfDate(d);
        const QString s = QString::fromLatin1(suffix);
        put(QStringLiteral("TH") + s, QString::number(p.year));
        put(QStringLiteral("BL") + s, QString::number(p.month));
        put(QStringLiteral("HR") + s, QString::number(p.day));
    };
    putDate("SKP", e.letterDate);
    putDate("BSKP", e.dueDate);
    put(QStringLiteral("NOUSKP"), QString::number(e.number));
    // Column 1 gets the number as well as the NOUSKP column.
    cxGrid1TableView1->item(row, 1)->setText(QString::number(e.number));
    // Display dates are rewritten only when they were given, which happens only for a ticked sptre
    // edit.
    if (e.displayFrom.isValid()) {
        putDate("MRE", e.displayFrom);
        putDate("ARE", e.displayTo);
    }
    m_filling = false;
    // The panel closes only after success, which unlocks the grid.
    hidePanels();
}

void TFPenetapanUbahDatagrid::openCancelPanel()
{
    const int row = focusedRow();
    if (row < 0 || !Messages::ask(QStringLiteral("Apakah Proses SKPD akan dilakukan !?")))
        return;
    const ReturnKey key = keyOfRow(row);
    const QString t = table();
    DateTimePicker4->setDate(dateOfCells(row, "SKP"));
    // THP is shown as 2000 plus its value, so 15 gives 2015.
    masaskpdtahun->setDate(QDate(2000 + key.thp, 1, 1));
    // The month and day pickers show only when the key has them. For example, blp 3 with hrp 10
    // shows 10 March, reached as the first of the month plus 9 days.
    Masaskpdbulan->setVisible(key.blp > 0);
    Masaskpdtanggal->setVisible(key.hrp > 0);
    if (key.blp > 0)
        Masaskpdbulan->setDate(QDate(2000 + key.thp, key.blp, 1));
    if (key.blp > 0 && key.hrp > 0)
        Masaskpdtanggal->setDate(QDate(2000 + key.thp, key.blp, 1).addDays(key.hrp - 1));
    // sptre takes the number from NOUSKP and the name from NAMA_USAHA, while other tables take
    // column 1 and BNAMA.
    noskpd2->setText(t == QLatin1String("sptre") ? cell(row, QStringLiteral("NOUSKP"))
                                                 : cxGrid1TableView1->item(row, 1)->text());
    Edit1->setText(cell(row, t == QLatin1String("sptre") ? QStringLiteral("NAMA_USAHA") : QStringLiteral("BNAMA")));
    Edit2->setText(cell(row, QStringLiteral("KE")));
    cxCurrencyEdit1->setText(cell(row, QStringLiteral("PAJAK")));
    // The note shows KETERANGAN for sptre, VOLUM for sptibt and RPOMZ for any other table.
    if (t == QLatin1String("sptre"))
        Memo2->setPlainText(cell(row, QStringLiteral("KETERANGAN")));
    else if (t == QLatin1String("sptibt"))
        Memo2->setPlainText(QStringLiteral("volume : ") + cell(row, QStringLiteral("VOLUM")));
    else
        Memo2->setPlainText(QStringLiteral("Omset : ") + cell(row, QStringLiteral("RPOMZ")));
    showPanel(Panel4, row);
}

void TFPenetapanUbahDatagrid::cancelLetter()
{
    const int row = m_panelRow;
    if (row < 0 || row >= rowCount() || !Messages::ask(AskChange))
        return;
    const ReturnKey key = keyOfRow(row);
    // A refused cancel leaves the panel open and the row in the grid.
    if (const QString refusal = assessments::CancelAssessment(key); !refusal.isEmpty()) {
        Messages::warning(refusal);
        return;
    }
    // Deleting the return is a separate choice. A delete refusal is shown, but the row still
    // leaves the grid because the cancel has already succeeded.
    if (Messages::ask(QStringLiteral("Pembatalan SKPD Berhasil !!!, APAKAH PENDATAAN AKAN DIHAPUS JUGA?")))
        if (const QString refusal = assessments::DeleteCancelledReturn(key); !refusal.isEmpty())
            Messages::warning(refusal);
    // The panel closes before the row is removed, and row was read from m_panelRow before that.
    hidePanels();
    cxGrid1TableView1->removeRow(row);
    updateEmptyText();
}
