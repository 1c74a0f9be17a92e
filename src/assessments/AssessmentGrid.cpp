#include "assessments/AssessmentGrid.h"

#include "assessments/AssessmentStatements.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Messages.h"
#include "rules/Dates.h"
#include "services/AmountInWordsReport.h"
#include "services/HeaderRow.h"
#include "services/ReportHost.h"
#include "services/ShellHost.h"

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

constexpr int FixedColumns = 3;
// A "Sts Print" cell that was never ticked nor unticked.
constexpr int NeverSet = Qt::UserRole + 1;

} // namespace

QString HeaderDate(const QDate &date) { return date.isValid() ? LongDate(date) : QString(); }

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
    return assessments::AdvertisementLetterTemplate(code);
}

AssessmentGrid::AssessmentGrid(const QString &name, const QString &caption)
    : ResultGrid(name, nullptr, QStringLiteral("Cetak Nota"), nullptr)
{
    setWindowTitle(caption);
    btcetak->setText(QStringLiteral("&Proses SKPD"));
    btcari->setText(QStringLiteral("&Cetak Daftar"));
    btcari->hide();
    btcari->setEnabled(false);
    btnedit->hide();
    cxButton1->setEnabled(false);
    ctkskpd = platform::ui::namedButton(nullptr, "ctkskpd", QStringLiteral("&Cetak SKPD"));
    ctkskpd->setEnabled(false);

    cxGrid1TableView1 = named<QTableWidget>(nullptr, "cxGrid1TableView1");
    cxGrid1TableView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1TableView1->setSelectionMode(QAbstractItemView::SingleSelection);
    keepEnter(cxGrid1TableView1);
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

    if (ShellHost *main = ShellHost::instance(); main && main->ZQreport)
        connect(main->ZQreport, &Query::currentRowChanged, this, &AssessmentGrid::showWordsOfCurrentRow);
}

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

bool AssessmentGrid::showsNothing() const { return cxGrid1TableView1->rowCount() == 0; }

QString AssessmentGrid::table() const { return lblpenanda->text(); }

int AssessmentGrid::rowCount() const { return cxGrid1TableView1->rowCount(); }

int AssessmentGrid::columnOf(const QString &field) const
{
    for (int c = FixedColumns; c < cxGrid1TableView1->columnCount(); ++c)
        if (const QTableWidgetItem *h = cxGrid1TableView1->horizontalHeaderItem(c);
            h && h->text().compare(field, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

QString AssessmentGrid::cell(int row, const QString &column) const
{
    const int c = columnOf(column);
    const QTableWidgetItem *item = c < 0 ? nullptr : cxGrid1TableView1->item(row, c);
    return item ? item->text() : QString();
}

Tick AssessmentGrid::tickOf(int row) const
{
    const QTableWidgetItem *item = cxGrid1TableView1->item(row, 0);
    if (!item || item->data(NeverSet).toBool())
        return Tick::Empty;
    return item->checkState() == Qt::Checked ? Tick::Ticked : Tick::Unticked;
}

void AssessmentGrid::setTick(int row, bool ticked)
{
    QTableWidgetItem *item = cxGrid1TableView1->item(row, 0);
    if (!item)
        return;
    m_filling = true;
    item->setData(NeverSet, false);
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    m_filling = false;
    tickChanged(row); // the change posts the row (and may refill the grid)
}

QList<int> AssessmentGrid::tickedRows() const
{
    QList<int> rows;
    for (int r = 0; r < rowCount(); ++r)
        if (tickOf(r) == Tick::Ticked)
            rows << r;
    return rows;
}

ReturnKey AssessmentGrid::keyOfRow(int row) const
{
    ReturnKey key;
    key.table = table();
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

qint64 AssessmentGrid::startNumber() const { return enomornota->text().toLongLong(); }

void AssessmentGrid::fill(Query &rows, Numbering numbering, const QDate &letterDate)
{
    m_filling = true;
    QTableWidget *grid = cxGrid1TableView1;
    grid->clear();
    grid->setRowCount(0);
    QStringList headers{QStringLiteral("Sts Print"), QStringLiteral("NOMOR SKP"), QStringLiteral("Tanggal SKPD")};
    headers += rows.fieldNames();
    grid->setColumnCount(int(headers.size()));
    grid->setHorizontalHeaderLabels(headers);
    grid->setRowCount(rows.recordCount());
    const QString letter = letterDate.isValid() ? FormatDate(letterDate) : QString();
    int nouskp = -1;
    for (const QString &field : {QStringLiteral("NOUSKP"), QStringLiteral("NOSKP")})
        if (nouskp < 0 && rows.hasField(field))
            nouskp = rows.fieldIndex(field);
    for (int r = 0; r < rows.recordCount(); ++r) {
        auto *tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        tick->setCheckState(numbering == Numbering::None ? Qt::Unchecked : Qt::Checked);
        tick->setData(NeverSet, numbering == Numbering::None);
        grid->setItem(r, 0, tick);
        QString number;
        if (numbering == Numbering::FromStart)
            number = QString::number(startNumber() + r);
        else if (numbering == Numbering::StoredNumber && nouskp >= 0)
            number = platform::db::displayText(rows.valueAt(r, nouskp));
        grid->setItem(r, 1, new QTableWidgetItem(number));
        auto *date = new QTableWidgetItem(letter);
        date->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid->setItem(r, 2, date);
        for (int c = 0; c < rows.fieldNames().size(); ++c) {
            // The rows' keys are read from these cells: they are shown, not edited.
            auto *item = new QTableWidgetItem(platform::db::displayText(rows.valueAt(r, c)));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            grid->setItem(r, FixedColumns + c, item);
        }
    }
    platform::ui::fitColumnsToContents(grid);
    m_filling = false;
    updateEmptyText();
}

void AssessmentGrid::itemChanged(QTableWidgetItem *item)
{
    if (m_filling)
        return;
    if (item->column() == 0) {
        const int row = item->row();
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

QString AssessmentGrid::monthOfLastTicked() const
{
    const QList<int> rows = tickedRows();
    return rows.isEmpty() ? QString() : QString::number(cell(rows.last(), QStringLiteral("BLP")).toInt());
}

bool AssessmentGrid::tickedLetters(BoundStatement *rows, bool withAccountName, bool issuedOnly)
{
    QList<ReturnKey> keys;
    for (int r : tickedRows())
        keys << keyOfRow(r);
    if (keys.isEmpty()) {
        platform::ui::Messages::information(QStringLiteral("Belum ada data yang dicentang...!!!"));
        return false;
    }
    *rows = assessments::LetterRows(table(), keys, withAccountName, issuedOnly);
    return true;
}

void AssessmentGrid::print(const BoundStatement &rows, const QStringList &headerFields, const QVariantList &header,
                           const QString &templateName)
{
    ShellHost *main = ShellHost::instance();
    if (!main)
        return;
    main->ZQreport->close();
    rows.applyTo(*main->ZQreport);
    main->ZQreport->open();
    main->ZQvreport->close();
    HeaderRow(headerFields, header).applyTo(*main->ZQvreport);
    main->ZQvreport->open();
    showWordsOfCurrentRow();
    PrintTemplate(templateName);
}

void AssessmentGrid::showWordsOfCurrentRow()
{
    ShellHost *main = ShellHost::instance();
    Query *rows = main ? main->ZQreport : nullptr;
    if (!rows || !rows->isOpen() || rows->isEmpty() || !rows->hasField(QStringLiteral("PAJAK")))
        return;
    Money amount = rows->asMoney(QStringLiteral("PAJAK"));
    if (!m_taxAlone && table() != QLatin1String("sptre") && rows->hasField(QStringLiteral("BUSPT")))
        amount = amount + rows->asMoney(QStringLiteral("BUSPT"));
    ShowAmountInWords(amount);
}
