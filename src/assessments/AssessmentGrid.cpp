/*
 * A tick grid for assessment letters, with a "Sts Print" tick in column 0, a letter number in
 * column 1 and a read-only letter date in column 2. fill loads the rows and sets the ticks and
 * numbers by Numbering mode. Each later tick change or edit of column 1 reruns numberOnPost. That
 * method sends every row's tick state and the start number from the hidden enomornota edit to
 * NumberRows, then writes back the numbers it returns. m_filling stops the itemChanged handler
 * from reacting while this code writes cells itself. Ticked rows become ReturnKeys for LetterRows.
 */
#include "assessments/AssessmentGrid.h"

#include "assessments/AssessmentStatements.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Messages.h"
#include "rules/Dates.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using assessments::Tick;
using platform::db::BoundStatement;
using platform::db::Query;
using platform::ui::named;

const QString NothingShown = QStringLiteral("Tidak Ada Data Yang Ditampilkan...!!!");

namespace {

// A "Sts Print" cell that was never ticked nor unticked.
constexpr int NeverSet = Qt::UserRole + 1;

} // namespace

// An invalid date gives an empty header instead of a formatted one.
QString HeaderDate(const QDate &date) { return date.isValid() ? LongDate(date) : QString(); }

// Only "spthi" and "sptibt" have their own note, so every other table, sptre included, falls to
// the advertisement template; ListTemplate works the same way.
QString NoteTemplate(const QString &table)
{
    if (table == QLatin1String("spthi"))
        return QStringLiteral("nota perhitungan pjk Hiburan.fr3");
    if (table == QLatin1String("sptibt"))
        return QStringLiteral("nota perhitungan pjk ABT.fr3");
    return QStringLiteral("nota perhitungan pjk reklame tetap.fr3");
}

QString ListTemplate(const QString &table)
{
    if (table == QLatin1String("spthi"))
        return QStringLiteral("daftar skpd pjk Hiburan.fr3");
    if (table == QLatin1String("sptibt"))
        return QStringLiteral("daftar skpd pjk ABT.fr3");
    return QStringLiteral("daftar skpd pjk Reklame.fr3");
}

QString LetterTemplate(const QString &table, const QString &code)
{
    if (table == QLatin1String("spthi"))
        return QStringLiteral("skpd_hiburan.fr3");
    if (table == QLatin1String("sptibt"))
        return QStringLiteral("skpd_air.fr3");
    // For other tables the advertisement template is chosen by the code.
    return assessments::AdvertisementLetterTemplate(code);
}

AssessmentGrid::AssessmentGrid(const QString &name, const QString &caption)
    : TickGrid(name, caption, QStringLiteral("Cetak Nota"))
{
    btcetak->setText(QStringLiteral("&Proses SKPD"));
    btcari->setText(QStringLiteral("&Cetak Daftar"));
    btcari->hide();
    btcari->setEnabled(false);
    btnedit->hide();
    cxButton1->setEnabled(false);
    // Created without a parent; layOutWith either places it in the bar or parents it to the grid
    // and hides it.
    ctkskpd = platform::ui::namedButton(nullptr, "ctkskpd", QStringLiteral("&Cetak SKPD"));
    ctkskpd->setEnabled(false);

    connect(cxGrid1TableView1, &QTableWidget::itemChanged, this, &AssessmentGrid::itemChanged);

    auto hiddenLabel = [this](const char *n) {
        auto *l = named<QLabel>(this, n);
        l->hide();
        return l;
    };
    lbltahun = hiddenLabel("lbltahun");
    lbltglentry = hiddenLabel("lbltglentry");
    tglskpd = hiddenLabel("tglskpd");
    lblkodejalan = hiddenLabel("lblkodejalan");
    lblcara = hiddenLabel("lblcara");
    lbltglbatasskpd = hiddenLabel("lbltglbatasskpd");
    lbltemplate = hiddenLabel("lbltemplate");
    lbltgldate = hiddenLabel("lbltgldate");
    lblbulan = hiddenLabel("lblbulan");
    datepenetapantglskp = named<platform::ui::DateBox>(this, "datepenetapantglskp");
    datepenetapantglskp->hide();
    datepenetapantglbatasskp = named<platform::ui::DateBox>(this, "datepenetapantglbatasskp");
    datepenetapantglbatasskp->hide();
    enomornota = platform::ui::namedEdit(this, "enomornota");
    enomornota->hide();
}

// Puts the caller's buttons in the bar before the stretch and cxButton2. Each standard button not
// passed is parented to the grid and hidden, so every one of them ends up owned here.
void AssessmentGrid::layOutWith(const QList<QWidget *> &buttons)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(cxGrid1TableView1);
    layout->addWidget(lblkosong);
    auto *bar = new QHBoxLayout;
    for (QWidget *b : buttons)
        bar->addWidget(b);
    bar->addStretch();
    bar->addWidget(cxButton2);
    layout->addLayout(bar);
    for (QPushButton *b : {btcetak, btcari, cxButton3, btnedit, cxButton1, ctkskpd})
        if (!buttons.contains(b)) {
            b->setParent(this);
            b->hide();
        }
}

QString AssessmentGrid::table() const { return lblpenanda->text(); }

Tick AssessmentGrid::tickOf(int row) const
{
    const QTableWidgetItem *item = cxGrid1TableView1->item(row, 0);
    // A missing item, or one still flagged NeverSet, counts as Empty rather than Unticked.
    if (!item || item->data(NeverSet).toBool())
        return Tick::Empty;
    return item->checkState() == Qt::Checked ? Tick::Ticked : Tick::Unticked;
}

void AssessmentGrid::setTick(int row, bool ticked)
{
    QTableWidgetItem *item = cxGrid1TableView1->item(row, 0);
    if (!item)
        return;
    // The guard keeps setCheckState from running itemChanged, and tickChanged is then called
    // exactly once.
    m_filling = true;
    // Clearing the flag makes this row count as a decision, Ticked or Unticked, instead of Empty.
    item->setData(NeverSet, false);
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    m_filling = false;
    tickChanged(row); // the change posts the row (and may refill the grid)
}

ReturnKey AssessmentGrid::keyOfRow(int row) const
{
    ReturnKey key;
    key.table = table();
    // Non-numeric cell text converts to 0.
    key.nopok = cell(row, QStringLiteral("NOPOK")).toLongLong();
    key.thp = cell(row, QStringLiteral("THP")).toInt();
    key.blp = cell(row, QStringLiteral("BLP")).toInt();
    key.hrp = cell(row, QStringLiteral("HRP")).toInt();
    // A location never given is location 0, as the key's index holds it.
    key.ke = cell(row, QStringLiteral("KE")).toInt();
    key.kdre = cell(row, QStringLiteral("KDRE"));
    return key;
}

void AssessmentGrid::keepStatement(const BoundStatement &statement, const QString &order)
{
    m_statement = statement;
    m_order = order;
}

// An empty or non-numeric edit gives 0 as the start number.
qint64 AssessmentGrid::startNumber() const { return enomornota->text().toLongLong(); }

void AssessmentGrid::fill(Query &rows, Numbering numbering, const QDate &letterDate)
{
    m_filling = true;
    QTableWidget *grid = cxGrid1TableView1;
    const QString letter = letterDate.isValid() ? FormatDate(letterDate) : QString();
    int nouskp = -1;
    // NOUSKP wins over NOSKP. With neither field, nouskp stays -1 and StoredNumber leaves the
    // numbers blank.
    for (const QString &field : {QStringLiteral("NOUSKP"), QStringLiteral("NOSKP")})
        if (nouskp < 0 && rows.hasField(field))
            nouskp = rows.fieldIndex(field);
    fillRows(rows, {QStringLiteral("Sts Print"), QStringLiteral("NOMOR SKP"), QStringLiteral("Tanggal SKPD")},
             [&](int r) {
                 QTableWidgetItem *tick = grid->item(r, 0);
                 // Numbering::None leaves every row unchecked and flagged NeverSet, i.e. Empty.
                 // Any other mode checks every row.
                 tick->setCheckState(numbering == Numbering::None ? Qt::Unchecked : Qt::Checked);
                 tick->setData(NeverSet, numbering == Numbering::None);
                 QString number;
                 if (numbering == Numbering::FromStart)
                     number = QString::number(startNumber() + r);
                 else if (numbering == Numbering::StoredNumber && nouskp >= 0)
                     number = platform::db::displayText(rows.valueAt(r, nouskp));
                 grid->setItem(r, 1, new QTableWidgetItem(number));
                 auto *date = new QTableWidgetItem(letter);
                 // Without the editable flag the date cell cannot be changed, so edits arrive only
                 // from columns 0 and 1.
                 date->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                 grid->setItem(r, 2, date);
             });
    m_filling = false;
}

void AssessmentGrid::itemChanged(QTableWidgetItem *item)
{
    if (m_filling)
        return;
    if (item->column() == 0) {
        const int row = item->row();
        // setData itself raises itemChanged, so the flag is cleared under the guard before
        // renumbering once.
        m_filling = true;
        item->setData(NeverSet, false);
        m_filling = false;
        tickChanged(row);
    } else if (item->column() == 1) {
        numberOnPost();
    }
}

void AssessmentGrid::tickChanged(int) { numberOnPost(); }

void AssessmentGrid::numberOnPost()
{
    QList<Tick> ticks;
    for (int r = 0; r < rowCount(); ++r)
        ticks << tickOf(r);
    const QList<std::optional<qint64>> numbers = assessments::NumberRows(ticks, startNumber());
    m_filling = true;
    for (int r = 0; r < rowCount(); ++r)
        if (numbers[r])
            cxGrid1TableView1->item(r, 1)->setText(QString::number(*numbers[r]));
    m_filling = false;
}

bool AssessmentGrid::tickedLetters(BoundStatement *rows, bool withAccountName, bool issuedOnly)
{
    QList<ReturnKey> keys;
    for (int r : tickedRows())
        keys << keyOfRow(r);
    // With no ticked row the user is told so, false is returned and *rows is left untouched.
    if (keys.isEmpty()) {
        platform::ui::Messages::information(QStringLiteral("Belum ada data yang dicentang...!!!"));
        return false;
    }
    *rows = assessments::LetterRows(table(), keys, withAccountName, issuedOnly);
    return true;
}

std::optional<Money> AssessmentGrid::letterAmount(const Query &row) const
{
    // A row with no PAJAK field has no amount at all, as distinct from a zero amount.
    if (!row.hasField(QStringLiteral("PAJAK")))
        return std::nullopt;
    Money amount = row.asMoney(QStringLiteral("PAJAK"));
    // BUSPT is added unless m_taxAlone is set, the table is sptre or the field is absent; e.g.
    // PAJAK 1000 and BUSPT 20 on spthi give 1020.
    if (!m_taxAlone && table() != QLatin1String("sptre") && row.hasField(QStringLiteral("BUSPT")))
        amount = amount + row.asMoney(QStringLiteral("BUSPT"));
    return amount;
}
