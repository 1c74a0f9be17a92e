/*
 * Lists, adds and changes yearly revenue targets kept in tblrektarget, with the year stored as an
 * offset from 2000. The window's three queries chain together: the tax kinds load on first show,
 * choosing a kind reloads the sub-kinds, and the filter reads both current rows to select targets.
 * Activating a grid row copies that row's twelve account parts and year into m_changeAccount for
 * the change panel. The add panel gets its account from the picker through takeAccount. AddTarget
 * and ChangeTarget do the writes and return a refusal text, and the grid is refreshed only after a
 * successful write.
 */
#include "office/utargetrekening.h"

#include "office/upilihrekeningtarget.h"
#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/LookupCombo.h"
#include "platform/ui/Messages.h"
#include "services/Operation.h"
#include "services/ShellServices.h"
#include "services/upilihrekening.h"

#include <QAction>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

using platform::db::BoundStatement;
using platform::db::Query;
using platform::ui::AmountEdit;
using platform::ui::Messages;
using platform::ui::named;
using platform::ui::namedButton;
using platform::ui::namedEdit;

namespace {

// The account parts a target is kept by (SUB is not stored).
QStringList targetParts() { return AccountParts().mid(0, 12); }

// " AND URS = :p0 AND PEM = :p1 ..." for the twelve parts, bound by position:
// BoundStatement(sql + partsCondition(), account).
QString partsCondition()
{
    QString sql;
    const QStringList parts = targetParts();
    // Placeholder i is bound to position i of the account list, so the list must follow
    // targetParts() order and hold exactly twelve values.
    for (int i = 0; i < parts.size(); ++i)
        sql += QStringLiteral(" AND %1 = :p%2").arg(parts[i]).arg(i);
    return sql;
}

// TARGETANGGARAN keeps rupiah and cents.
constexpr int TargetDecimals = 2;

} // namespace

QString AddTarget(const NewTarget &target)
{
    return RunOperation([&] {
        // The year is stored as its offset from 2000; 2016 becomes THPD 16, and showChange adds
        // 2000 back.
        const int thpd = target.year - 2000;
        const QString exists = QStringLiteral("SELECT 1 FROM \"tblrektarget\" WHERE THPD = :thpd") + partsCondition();
        // A target is unique by year plus all twelve parts; a second one for the same account and
        // year is refused with the year in the text.
        if (BoundStatement(exists, target.account).bind(QStringLiteral("thpd"), thpd).exists())
            return QStringLiteral("Target Rekening Ini Untuk Tahun %1 Sudah Ada...!!!").arg(target.year);
        // The value placeholders are counted from the account list, while the columns come from
        // targetParts(), so both must have twelve entries; takeAccount builds the list that way.
        QStringList parts;
        for (int i = 0; i < target.account.size(); ++i)
            parts << QStringLiteral(":p%1").arg(i);
        const QString insert = QStringLiteral("INSERT INTO \"tblrektarget\" (%1, NMREK, THPD, TARGETANGGARAN) "
                                              "VALUES (%2, :nmrek, :thpd, :target)")
                                   .arg(targetParts().join(QStringLiteral(", ")), parts.join(QStringLiteral(", ")));
        BoundStatement(insert, target.account)
            .bind(QStringLiteral("nmrek"), target.name)
            .bind(QStringLiteral("thpd"), thpd)
            .bind(QStringLiteral("target"), target.amount.toVariant())
            .exec();
        // An empty string tells the caller the target was stored.
        return QString();
    });
}

QString ChangeTarget(const TargetChange &change)
{
    return RunOperation([&] {
        // One target: the account with all its parts, in its year.
        const QString update =
            QStringLiteral("UPDATE \"tblrektarget\" SET TARGETANGGARAN = :target WHERE THPD = :thpd") +
            partsCondition();
        // exec() returns the number of rows updated, and that count decides the result.
        const int changed = BoundStatement(update, change.account)
                                .bind(QStringLiteral("target"), change.amount.toVariant())
                                .bind(QStringLiteral("thpd"), change.year - 2000)
                                .exec();
        // Any count other than exactly one is reported as the target being gone, for example when
        // it was deleted after the grid was read.
        return changed == 1 ? QString() : QStringLiteral("Data Target Tidak Ditemukan Lagi...!!!");
    });
}

Tformtargetrekening::Tformtargetrekening(QWidget *parent)
    : WorkWindow(QStringLiteral("formtargetrekening"), platform::ui::WindowKind::Working, parent)
{
    setWindowTitle(QStringLiteral("TARGET REKENING"));

    // The three queries are owned by the window, and each is bound to one of the lookups or the
    // grid below.
    ZQjenispajak = new Query(this);
    ZQjenispajak->setObjectName(QStringLiteral("ZQjenispajak"));
    ZQsubjenispajak = new Query(this);
    ZQsubjenispajak->setObjectName(QStringLiteral("ZQsubjenispajak"));
    zqtargetrekening = new Query(this);
    zqtargetrekening->setObjectName(QStringLiteral("zqtargetrekening"));

    auto *filterGroup = new QGroupBox(QStringLiteral("TARGET REKENING"), this);
    DBLookupComboBox1 = new platform::ui::LookupCombo(filterGroup);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    // The kind combo lists NMREK from ZQjenispajak, and its chosen signal drives kindChosen.
    DBLookupComboBox1->setQuery(ZQjenispajak, QStringLiteral("NMREK"));
    DBLookupComboBox2 = new platform::ui::LookupCombo(filterGroup);
    DBLookupComboBox2->setObjectName(QStringLiteral("DBLookupComboBox2"));
    DBLookupComboBox2->setQuery(ZQsubjenispajak, QStringLiteral("NMREK"));
    DateTimePicker1 = new QDateEdit(filterGroup);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setDisplayFormat(QStringLiteral("yyyy"));
    // The range 2000 to 2099 keeps THPD, which is the year minus 2000, between 0 and 99.
    DateTimePicker1->setDateRange(QDate(2000, 1, 1), QDate(2099, 12, 31));
    auto *dxbutton2 = namedButton(filterGroup, "dxbutton2", QStringLiteral("Proses Filter  >>"));
    auto *filterForm = new QFormLayout(filterGroup);
    filterForm->addRow(QStringLiteral("Jenis Pajak"), DBLookupComboBox1);
    filterForm->addRow(QStringLiteral("Sub Jenis Pajak"), DBLookupComboBox2);
    filterForm->addRow(QStringLiteral("Tahun Anggaran"), DateTimePicker1);
    filterForm->addRow(QString(), dxbutton2);

    cxGrid1DBTableView1 = new platform::ui::DataGrid(this);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    QVector<platform::ui::GridColumn> columns = {{QStringLiteral("NMREK"), QStringLiteral("Nama Rekening")},
                                                 {QStringLiteral("THPD"), QStringLiteral("Tahun Anggaran")}};
    // One grid column is added per stored account part, titled with the part name itself.
    for (const QString &part : targetParts())
        columns.append({part, part});
    columns.append(
        {QStringLiteral("TARGETANGGARAN"), QStringLiteral("TARGET ANGGARAN"), platform::ui::GridColumn::Format::Money});
    cxGrid1DBTableView1->setQuery(zqtargetrekening, columns);

    // The change panel stays hidden until a grid row is activated, and showChange and showAdd keep
    // only one of the two panels visible.
    Panel2 = new QGroupBox(QStringLiteral("Validasi Penyetoran"), this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    thanggaran = namedEdit(Panel2, "thanggaran", true);
    txtnmrekening = namedEdit(Panel2, "txtnmrekening", true);
    cxCurrencyAnggaran = named<AmountEdit>(Panel2, "cxCurrencyAnggaran");
    cxCurrencyAnggaran->setField(QStringLiteral("Target Anggaran"), TargetDecimals);
    auto *cxButton1 = namedButton(Panel2, "cxButton1", QStringLiteral("&Proses Ubah Data>>"));
    auto *cxButton4 = namedButton(Panel2, "cxButton4", QStringLiteral("&Tutup Form>>"));
    auto *changeForm = new QFormLayout(Panel2);
    changeForm->addRow(QStringLiteral("TH Anggaran"), thanggaran);
    changeForm->addRow(QStringLiteral("Nama Rekening"), txtnmrekening);
    changeForm->addRow(QStringLiteral("Target Anggaran"), cxCurrencyAnggaran);
    auto *changeButtons = new QHBoxLayout;
    changeButtons->addWidget(cxButton1);
    changeButtons->addWidget(cxButton4);
    changeForm->addRow(changeButtons);
    Panel2->hide();

    Panel5 = new QGroupBox(QStringLiteral("Validasi Penyetoran"), this);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    cxSpinEdit1 = new QSpinBox(Panel5);
    cxSpinEdit1->setObjectName(QStringLiteral("cxSpinEdit1"));
    // The same year range as the filter, so a new target's THPD also falls between 0 and 99.
    cxSpinEdit1->setRange(2000, 2099);
    cxDBTextEdit1 = namedEdit(Panel5, "cxDBTextEdit1");
    cxDBTextEdit1->setMaxLength(200);
    cxDBCurrencyEdit1 = named<AmountEdit>(Panel5, "cxDBCurrencyEdit1");
    cxDBCurrencyEdit1->setField(QStringLiteral("Target Anggaran"), TargetDecimals);
    // This field shows only the picked account's text; the values that get saved are in
    // m_newAccount, filled through takeAccount.
    cxButtonEdit1 = namedEdit(Panel5, "cxButtonEdit1", true);
    QAction *pickAccount =
        cxButtonEdit1->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
    pickAccount->setObjectName(QStringLiteral("cxButtonEdit1Button"));
    auto *cxButton3 = namedButton(Panel5, "cxButton3", QStringLiteral("&Simpan Data>>"));
    auto *cxButton5 = namedButton(Panel5, "cxButton5", QStringLiteral("&Tutup Form>>"));
    auto *addForm = new QFormLayout(Panel5);
    addForm->addRow(QStringLiteral("TH Anggaran"), cxSpinEdit1);
    addForm->addRow(QStringLiteral("Nama Rekening"), cxDBTextEdit1);
    addForm->addRow(QStringLiteral("Target Anggaran"), cxDBCurrencyEdit1);
    addForm->addRow(QStringLiteral("Rekening"), cxButtonEdit1);
    auto *addButtons = new QHBoxLayout;
    addButtons->addWidget(cxButton3);
    addButtons->addWidget(cxButton5);
    addForm->addRow(addButtons);
    Panel5->hide();

    auto *btkeluar = namedButton(this, "btkeluar", QStringLiteral("&Keluar"));
    auto *cxButton2 = namedButton(this, "cxButton2", QStringLiteral("Tambah Rekening  >>"));

    auto *panels = new QHBoxLayout;
    panels->addWidget(Panel2);
    panels->addWidget(Panel5);
    panels->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(cxButton2);
    bottom->addStretch();
    bottom->addWidget(btkeluar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(filterGroup);
    layout->addWidget(cxGrid1DBTableView1, 1);
    layout->addLayout(panels);
    layout->addLayout(bottom);

    connect(DBLookupComboBox1, &platform::ui::LookupCombo::chosen, this, &Tformtargetrekening::kindChosen);
    connect(dxbutton2, &QPushButton::clicked, this, &Tformtargetrekening::filter);
    connect(cxGrid1DBTableView1, &platform::ui::DataGrid::rowActivated, this, &Tformtargetrekening::showChange);
    connect(cxButton1, &QPushButton::clicked, this, &Tformtargetrekening::change);
    // Cancelling only hides the panel; m_changeAccount stays until the next activation or a
    // successful change.
    connect(cxButton4, &QPushButton::clicked, Panel2, &QWidget::hide);
    connect(cxButton2, &QPushButton::clicked, this, &Tformtargetrekening::showAdd);
    connect(pickAccount, &QAction::triggered, this, [this] {
        // The picker may outlive this window: hand the account on only while it is open.
        OpenTargetAccountPicker([self = QPointer<Tformtargetrekening>(this)](const Query &account) {
            if (self)
                self->takeAccount(account);
        });
    });
    connect(cxButton3, &QPushButton::clicked, this, &Tformtargetrekening::save);
    connect(cxButton5, &QPushButton::clicked, this, &Tformtargetrekening::closeAdd);
    connect(btkeluar, &QPushButton::clicked, this, &Tformtargetrekening::closeWindow);
}

void Tformtargetrekening::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    // The setup runs only on the first show, so showing the window again keeps the year and kind
    // chosen by the clerk.
    if (m_shown)
        return;
    m_shown = true;
    // The filter year defaults to the server's current date rather than the workstation's.
    DateTimePicker1->setDate(ServerNow().date());
    ZQjenispajak->setSql(QStringLiteral(
        "SELECT * FROM \"tblrek\" WHERE PJK = 1 AND PAD = 1 AND JEN = 0 ORDER BY PEND, PAD, PJK, AYT, JEN, SUB"));
    ZQjenispajak->open();
    // The sub-kind query is opened on a condition that is never true, so its combo starts empty
    // until a kind is chosen.
    ZQsubjenispajak->setSql(QStringLiteral("SELECT * FROM \"tblrek\" WHERE 1 = 0"));
    ZQsubjenispajak->open();
}

void Tformtargetrekening::kindChosen()
{
    ZQsubjenispajak->setSql(QStringLiteral("SELECT * FROM \"tblrek\" WHERE PEND = :pend AND PAD = :pad AND PJK = :pjk "
                                           "AND AYT = :ayt ORDER BY JEN, SUB"));
    // The four key parts are read from ZQjenispajak's current row, and their lowercase names match
    // the placeholders, for example PEND to :pend.
    for (const char *part : {"PEND", "PAD", "PJK", "AYT"}) {
        const QString p = QString::fromLatin1(part);
        ZQsubjenispajak->bind(p.toLower(), ZQjenispajak->value(p));
    }
    ZQsubjenispajak->open();
}

void Tformtargetrekening::filter()
{
    QString sql = QStringLiteral("SELECT * FROM \"tblrektarget\" WHERE THPD = :thpd");
    const bool kind = DBLookupComboBox1->hasChoice();
    // A sub-kind narrows the list only when a kind is chosen as well; a sub-kind on its own is
    // ignored.
    const bool subKind = kind && DBLookupComboBox2->hasChoice();
    if (kind)
        sql += QStringLiteral(" AND PEND = :pend AND PAD = :pad AND PJK = :pjk AND AYT = :ayt");
    if (subKind)
        sql += QStringLiteral(" AND JEN = :jen");
    sql += QStringLiteral(" ORDER BY PEND, PAD, PJK, AYT, JEN, URS, PEM, ORG, PRG, KGT, DIN, BID");
    zqtargetrekening->setSql(sql);
    // For example, 2016 with a kind chosen and no sub-kind selects THPD 16 with PEND, PAD, PJK and
    // AYT equal to the kind's values.
    zqtargetrekening->bind(QStringLiteral("thpd"), DateTimePicker1->date().year() - 2000);
    if (kind) {
        for (const char *part : {"PEND", "PAD", "PJK", "AYT"}) {
            const QString p = QString::fromLatin1(part);
            zqtargetrekening->bind(p.toLower(), ZQjenispajak->value(p));
        }
    }
    if (subKind)
        zqtargetrekening->bind(QStringLiteral("jen"), ZQsubjenispajak->value(QStringLiteral("JEN")));
    zqtargetrekening->open();
}

void Tformtargetrekening::reread()
{
    // Before the first filter the query is not open, so a write made then leaves the grid as it
    // is.
    if (zqtargetrekening->isOpen())
        zqtargetrekening->refresh();
}

void Tformtargetrekening::showChange(int row)
{
    // The account and year are captured here, so a later change writes this row even if the grid
    // moves or is refreshed before the click.
    zqtargetrekening->moveTo(row);
    m_changeAccount.clear();
    for (const QString &part : targetParts())
        m_changeAccount << zqtargetrekening->value(part);
    // For example, a stored THPD of 16 shows as year 2016 and is converted back to 16 inside
    // ChangeTarget.
    m_changeYear = int(zqtargetrekening->asInteger(QStringLiteral("THPD"))) + 2000;
    txtnmrekening->setText(zqtargetrekening->asString(QStringLiteral("NMREK")));
    thanggaran->setText(QString::number(m_changeYear));
    cxCurrencyAnggaran->setAmount(zqtargetrekening->asMoney(QStringLiteral("TARGETANGGARAN")));
    Panel5->hide();
    Panel2->show();
    cxCurrencyAnggaran->setFocus();
}

void Tformtargetrekening::change()
{
    // An empty list means no row has been activated, or its change was already stored.
    if (m_changeAccount.isEmpty())
        return;
    std::optional<Money> amount;
    // A failed read stops here without a message; a read that leaves no amount gets the
    // empty-target message below.
    if (!cxCurrencyAnggaran->read(amount))
        return;
    if (!amount) {
        Messages::show(QStringLiteral("Target Anggaran Masih Kosong...!!!"));
        return;
    }
    if (!Messages::ask(QStringLiteral("APAKAH DATA AKAN DIUBAH !?")))
        return;
    const QString refusal = ChangeTarget({m_changeYear, m_changeAccount, *amount});
    if (!refusal.isEmpty()) {
        Messages::show(refusal);
        return;
    }
    // The list is cleared after success, so pressing the button again does nothing until another
    // row is activated.
    reread();
    m_changeAccount.clear();
    Panel2->hide();
}

void Tformtargetrekening::showAdd()
{
    // Hiding the change panel keeps only the add panel visible, and every add field is reset to
    // start a new target.
    Panel2->hide();
    m_newAccount.clear();
    cxButtonEdit1->clear();
    cxDBTextEdit1->clear();
    cxDBCurrencyEdit1->clear();
    // The year defaults to the server's current year, and the clerk can change it within the spin
    // box's range.
    cxSpinEdit1->setValue(ServerNow().date().year());
    Panel5->show();
    cxDBTextEdit1->setFocus();
}

void Tformtargetrekening::takeAccount(const Query &account)
{
    m_newAccount.clear();
    // Only the twelve stored parts are copied, in targetParts() order, which AddTarget's
    // positional placeholders rely on.
    for (const QString &part : targetParts())
        m_newAccount << account.value(part);
    cxButtonEdit1->setText(account.asString(QStringLiteral("rekening")));
}

void Tformtargetrekening::save()
{
    // Without a picked account nothing is stored, since the insert needs all twelve parts.
    if (m_newAccount.isEmpty()) {
        Messages::show(QStringLiteral("Rekening Belum Dipilih...!!!"));
        return;
    }
    std::optional<Money> amount;
    if (!cxDBCurrencyEdit1->read(amount))
        return;
    if (!amount) {
        Messages::show(QStringLiteral("Target Anggaran Masih Kosong...!!!"));
        return;
    }
    // The year is the full year from the spin box; AddTarget converts it to the stored offset.
    const QString refusal = AddTarget({cxSpinEdit1->value(), m_newAccount, cxDBTextEdit1->text(), *amount});
    if (!refusal.isEmpty()) {
        Messages::show(refusal);
        return;
    }
    // closeAdd runs before the grid refresh, so a refused insert keeps the panel and its fields
    // open for another try.
    closeAdd();
    reread();
}

void Tformtargetrekening::closeAdd()
{
    // The typed name and amount are left in their fields; showAdd clears them the next time the
    // panel opens.
    m_newAccount.clear();
    cxButtonEdit1->clear();
    Panel5->hide();
}
