/*
 * Builds the shared report filter window, reads its controls into PanelInputs and runs the plan a
 * member makes from them. The constructor creates the list queries and lays out the inputs, then
 * hides whatever the PanelShape leaves out. showEvent names the date edits and opens the lists
 * only once. Choosing a tax kind, or opening the kind list, reopens the sub-kinds with parameters
 * taken from the current kind row. "&Cetak" and "&Print Kecil" both ask the member for a plan and
 * stop on its refusal; otherwise they reload a rows query and a header query, then show the grid
 * or the dot-matrix print.
 */
#include "collection/ReportFilterPanel.h"

#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Messages.h"
#include "services/PrintDotMatrix.h"
#include "services/SearchFilters.h"
#include "services/ShellHost.h"
#include "services/ShellServices.h"
#include "services/reportprintgrid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

using platform::db::Query;
using platform::ui::named;
using platform::ui::namedButton;

namespace collection {

namespace {

// The hint on the month and day edits and on all three entry-date edits; the period's year edit
// gets a shorter one that names only the year.
const QString PeriodHint = QStringLiteral("THN:99        BLN:12    TGL:30      ");

// A small edit of two digits (typed or pasted) with its hint.
QLineEdit *twoDigits(const char *name, const QString &hint)
{
    // Created without a parent; it gets one when inRow adds it to a row's layout.
    auto *edit = platform::ui::namedEdit(nullptr, name);
    platform::ui::WorkWindow::digitsOnly(edit, 2);
    edit->setToolTip(hint);
    edit->setMaximumWidth(48);
    return edit;
}

// Lays the widgets out left to right with no margins and a trailing stretch. The row widget
// becomes the parent of the edits, which the entry-date hiding and nameDateEdits rely on.
QWidget *inRow(std::initializer_list<QWidget *> widgets)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : widgets)
        layout->addWidget(w);
    layout->addStretch();
    return row;
}

} // namespace

ReportFilterPanel::ReportFilterPanel(const PanelShape &shape, QWidget *parent)
    : WorkWindow(shape.name, platform::ui::WindowKind::Report, parent)
{
    setWindowTitle(shape.title);
    ZQjenispajak = ListQuery(this, "ZQjenispajak", shape.kinds);
    // The sub-kind statement carries named parameters; reopenSubKinds binds them before it is
    // opened.
    ZQsubjenispajak = ListQuery(this, "ZQsubjenispajak", shape.subKinds);
    ZQrefkecamatanbu = ListQuery(this, "ZQrefkecamatanbu", QStringLiteral("SELECT * FROM \"tabkec\" ORDER BY KEC"));
    zqrefkdjalanbu = ListQuery(this, "zqrefkdjalanbu", QStringLiteral("SELECT * FROM \"tabjalan\" ORDER BY KODE"));
    ZQDotReport = named<Query>(this, "ZQDotReport");
    ZQvDotreport = named<Query>(this, "ZQvDotreport");

    // Created without a parent; it is parented when the window's layout adds it below.
    panel = platform::ui::namedGroup(nullptr, "cxGroupBox1", shape.caption);
    Edit13 = twoDigits("Edit13", QStringLiteral("THN:99     "));
    Edit14 = twoDigits("Edit14", PeriodHint);
    Edit15 = twoDigits("Edit15", PeriodHint);
    thetahun = twoDigits("thetahun", PeriodHint);
    bletahun = twoDigits("bletahun", PeriodHint);
    hretahun = twoDigits("hretahun", PeriodHint);
    dateentryspt = named<QDateEdit>(this, "dateentryspt");
    // Never shown; it only carries the server's date into PanelInputs::shownOn.
    dateentryspt->hide();
    DBLookupComboBox1 = ClearableLookup::over("DBLookupComboBox1", ZQjenispajak, QStringLiteral("NMREK"));
    DBLookupComboBox2 = ClearableLookup::over("DBLookupComboBox2", ZQsubjenispajak, QStringLiteral("NMREK"));
    DBLookupComboBox3 = ClearableLookup::over("DBLookupComboBox3", ZQrefkecamatanbu, QStringLiteral("NMKEC"));
    DBLookupComboBox4 = ClearableLookup::over("DBLookupComboBox4", zqrefkdjalanbu, QStringLiteral("NMJLN"));
    Edit16 = platform::ui::namedEdit(nullptr, "Edit16");
    Edit16->setToolTip(QStringLiteral("S / O"));
    Edit16->setMaximumWidth(48);
    Edit17 = platform::ui::namedEdit(nullptr, "Edit17");
    Edit17->setMaximumWidth(48);
    ComboBox1 = named<QComboBox>(nullptr, "ComboBox1");
    ComboBox1->setEditable(true);
    ComboBox1->addItems({QStringLiteral("Mini"), QStringLiteral("Midi"), QStringLiteral("Maxi")});
    // No size class is selected at first, so the size fragment stays empty until one is picked.
    ComboBox1->setCurrentIndex(-1);
    periodLabel = new QLabel(QStringLiteral("MASA PAJAK"));
    entryLabel = new QLabel(QStringLiteral("Tgl.Entry SPT"));
    Label21 = named<QLabel>(nullptr, "Label21");
    Label21->setText(QStringLiteral("Jenis pajak"));
    Label22 = named<QLabel>(nullptr, "Label22");
    Label22->setText(QStringLiteral("Tetap(T) / Insidentil(I)/B(berjalan)"));
    Label5 = named<QLabel>(nullptr, "Label5");
    Label5->setText(QStringLiteral("Kd Jalan"));
    auto *districtLabel = new QLabel(QStringLiteral("Kecamatan"));

    // The member's own form rows sit first in the column; addRow finds this layout as item 0, so
    // the two addLayout calls must keep this order.
    auto *own = new QFormLayout;
    m_grid = new QGridLayout;
    auto *column = new QVBoxLayout(panel);
    column->addLayout(own);
    column->addLayout(m_grid);
    m_periodRow = inRow({Edit13, Edit14, Edit15});
    m_entryRow = inRow({thetahun, bletahun, hretahun});
    m_grid->addWidget(periodLabel, 0, 0);
    m_grid->addWidget(m_periodRow, 0, 1);
    m_grid->addWidget(entryLabel, 1, 0);
    m_grid->addWidget(m_entryRow, 1, 1);
    m_grid->addWidget(DBLookupComboBox1, 2, 0, 1, 2);
    m_grid->addWidget(DBLookupComboBox2, 3, 0, 1, 2);
    m_grid->addWidget(new QLabel(QStringLiteral("Cara  Penetapan")), 4, 0);
    m_grid->addWidget(inRow({Edit16}), 4, 1);
    m_grid->addWidget(Label21, 5, 0);
    m_grid->addWidget(inRow({Edit17, Label22}), 5, 1);
    m_grid->addWidget(inRow({ComboBox1}), 6, 1);
    m_grid->addWidget(districtLabel, 7, 0);
    m_grid->addWidget(DBLookupComboBox3, 7, 1);
    m_grid->addWidget(Label5, 8, 0);
    m_grid->addWidget(DBLookupComboBox4, 8, 1);

    cxButton1 = namedButton(nullptr, "cxButton1", QStringLiteral("&Cetak"));
    btreset = namedButton(nullptr, "btreset", QStringLiteral("&Print Kecil"));
    btreset->setEnabled(false);
    btkeluar = namedButton(nullptr, "btkeluar", QStringLiteral("&Keluar"));
    btkeluar->setEnabled(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    m_buttons = platform::ui::buttonRow({cxButton1, btreset, btkeluar});
    layout->addLayout(m_buttons);
    layout->addStretch();
    setMinimumWidth(460);

    // What the member does not show stays empty, so it never filters.
    for (QWidget *w : {static_cast<QWidget *>(Edit14), static_cast<QWidget *>(Edit15)})
        w->setVisible(shape.monthAndDay);
    // thetahun's parent is the entry row made by inRow, so the whole row of three edits hides
    // together with its label.
    for (QWidget *w : {static_cast<QWidget *>(entryLabel), thetahun->parentWidget()})
        w->setVisible(shape.entryDate);
    for (QWidget *w : {static_cast<QWidget *>(districtLabel), static_cast<QWidget *>(DBLookupComboBox3)})
        w->setVisible(shape.district);
    for (QWidget *w : {static_cast<QWidget *>(Label5), static_cast<QWidget *>(DBLookupComboBox4)})
        w->setVisible(shape.street);
    // Hidden for every shape. While they stay hidden, inputs() reads the kind of billboard and the
    // size class as empty.
    for (QWidget *w : {static_cast<QWidget *>(Label21), static_cast<QWidget *>(Label22), static_cast<QWidget *>(Edit17),
                       static_cast<QWidget *>(ComboBox1)})
        w->hide();

    // A key in a full edit goes on to the next one.
    for (QLineEdit *e : {Edit13, Edit14, thetahun, bletahun})
        e->installEventFilter(this);

    // The sub-kinds follow the kind on every choice, and also on the kind list's first open, where
    // the current row is already set.
    connect(DBLookupComboBox1, &platform::ui::LookupCombo::chosen, this, &ReportFilterPanel::reopenSubKinds);
    connect(ZQjenispajak, &Query::opened, this, &ReportFilterPanel::reopenSubKinds);
    connect(cxButton1, &QPushButton::clicked, this, &ReportFilterPanel::cetak);
    connect(btreset, &QPushButton::clicked, this, &ReportFilterPanel::printSmall);
}

// Inserts at count() - 1, just before the last item of the row, so a member's buttons stay ahead
// of the last one.
void ReportFilterPanel::addButton(QPushButton *button) { m_buttons->insertWidget(m_buttons->count() - 1, button); }

void ReportFilterPanel::showOnlyKinds()
{
    // Items that hold a nested layout give no widget and are skipped. Hiding a row widget also
    // hides its edits relative to the window, so inputs() reads them empty.
    for (int i = 0; i < m_grid->count(); ++i)
        if (QWidget *w = m_grid->itemAt(i)->widget(); w && w != DBLookupComboBox1 && w != DBLookupComboBox2)
            w->hide();
}

void ReportFilterPanel::addRow(const QString &label, QWidget *field)
{
    // Cast without a check; this relies on the constructor placing the QFormLayout first in the
    // panel's column.
    auto *own = static_cast<QFormLayout *>(panel->layout()->itemAt(0)->layout());
    own->addRow(label, field);
    ++m_ownRows;
}

bool ReportFilterPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *edit = qobject_cast<QLineEdit *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        // The filter is installed only on Edit13, Edit14, thetahun and bletahun, so the last
        // branch serves bletahun, whose next edit is hretahun.
        QLineEdit *next = edit == Edit13 ? Edit14 : edit == Edit14 ? Edit15 : edit == thetahun ? bletahun : hretahun;
        const QChar c = key->text().isEmpty() ? QChar() : key->text().at(0);
        // Full means a printable key reaches an edit that already holds two characters. With a
        // selection, the key would replace text instead, so that case is left alone.
        const bool full = edit && c.isPrint() && edit->text().size() >= 2 && !edit->hasSelectedText();
        // A year edit holds two digits. "20" and another digit is a year of
        // four digits being typed, or the year 2020 and a month typed on
        // without Enter: which one cannot be told, so it is asked instead of
        // read as year 20 and a month ("2025") or as the year 2012 ("2012").
        const bool yearEdit = edit == Edit13 || edit == thetahun;
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        // Example: Edit13 holds "20" and "2" is typed, so a warning is shown and the key is
        // dropped. When the month edit is hidden, any digit typed into a full year edit is refused
        // the same way, e.g. "19" then "5".
        if (full && yearEdit && digit && (edit->text() == QLatin1String("20") || !next->isVisibleTo(this))) {
            platform::ui::Messages::warning(TwoDigitYearRefusal(platform::ui::fieldCaption(edit)));
            return true;
        }
        // Focus moves on and the next edit's text is selected, then a copy of the key is sent to
        // it. Because of that selection the copy is not seen as full there, so it replaces the
        // text rather than cascading further.
        if (full && next->isVisibleTo(this)) {
            next->setFocus();
            next->selectAll();
            QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(next, &again);
            // Swallows the original key so the full edit does not receive it.
            return true;
        }
    }
    return WorkWindow::eventFilter(watched, event);
}

void ReportFilterPanel::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    // Runs once per window, after the member's constructor has finished adding or moving its rows.
    if (m_started)
        return;
    m_started = true;
    nameDateEdits();
    // The sub-kind list is not opened here; it opens through the kind list's opened signal.
    for (Query *q : {ZQjenispajak, ZQrefkecamatanbu, zqrefkdjalanbu})
        q->open();
    dateentryspt->setDate(ServerNow().date());
}

void ReportFilterPanel::nameDateEdits()
{
    // After the member's constructor, which may have given the rows labels of its own.
    const auto name = [](QWidget *row, const QLabel *label, QLineEdit *year, QLineEdit *month, QLineEdit *day) {
        // The row label, with its whitespace collapsed, gives the captions of its year, month and
        // day parts.
        const PartCaptions captions = CaptionsOfParts(label->text().simplified());
        const std::pair<QLineEdit *, QString> parts[] = {
            {year, captions.year}, {month, captions.month}, {day, captions.day}};
        for (const auto &[edit, caption] : parts)
            if (edit->parentWidget() == row) // not moved into a row of the member's own
                platform::ui::setFieldCaption(edit, caption);
    };
    name(m_periodRow, periodLabel, Edit13, Edit14, Edit15);
    name(m_entryRow, entryLabel, thetahun, bletahun, hretahun);
}

void ReportFilterPanel::reopenSubKinds()
{
    // A member without a sub-kind statement keeps the list closed.
    if (ZQsubjenispajak->sql().isEmpty())
        return;
    // Matches ":NAME" not preceded by a colon or a word character, so "::" casts and words like
    // "a:b" are not taken as parameters. The default statement yields PEND, PAD, PJK and AYT.
    static const QRegularExpression parameter(QStringLiteral("(?<![:\\w]):([A-Za-z_]\\w*)"));
    const QString sql = ZQsubjenispajak->sql();
    ZQsubjenispajak->close();
    // With no current kind row, every parameter is bound NULL; under the default statement's "="
    // comparisons, that matches no sub-kind row.
    const bool master = ZQjenispajak->isOpen() && !ZQjenispajak->isEmpty();
    for (auto it = parameter.globalMatch(sql); it.hasNext();) {
        const QString field = it.next().captured(1);
        ZQsubjenispajak->bind(field, master ? ZQjenispajak->value(field) : QVariant());
    }
    ZQsubjenispajak->open();
}

PanelInputs ReportFilterPanel::inputs() const
{
    // Trimmed text only while the control is visible relative to the window; this includes edits
    // inside a hidden row. shown also requires the control to be enabled.
    auto text = [this](const QLineEdit *e) { return e->isVisibleTo(this) ? e->text().trimmed() : QString(); };
    auto shown = [this](const QWidget *w) { return w->isVisibleTo(this) && w->isEnabled(); };
    PanelInputs in;
    in.period = {text(Edit13), text(Edit14), text(Edit15)};
    in.dates = {text(thetahun), text(bletahun), text(hretahun)};
    using platform::ui::fieldCaption;
    in.periodCaptions = {fieldCaption(Edit13), fieldCaption(Edit14), fieldCaption(Edit15)};
    in.dateCaptions = {fieldCaption(thetahun), fieldCaption(bletahun), fieldCaption(hretahun)};
    // A kind is read only when the combo holds a choice and the kind list has a current row; AYT
    // is taken as an integer.
    if (DBLookupComboBox1->hasChoice() && ZQjenispajak->isOpen() && !ZQjenispajak->isEmpty())
        in.kind = ChosenKind{ZQjenispajak->asString(QStringLiteral("NMREK")),
                             int(ZQjenispajak->asInteger(QStringLiteral("AYT")))};
    // The current sub-kind row is read even when its combo shows nothing; subKindChosen records
    // separately whether one is shown.
    if (ZQsubjenispajak->isOpen() && !ZQsubjenispajak->isEmpty()) {
        auto v = [this](const char *f) { return ZQsubjenispajak->value(QString::fromLatin1(f)); };
        in.subKind = AccountParts{v("PEND"), v("PAD"), v("PJK"), v("AYT"), v("JEN")};
    }
    in.subKindChosen = shown(DBLookupComboBox2) && !DBLookupComboBox2->currentText().trimmed().isEmpty();
    in.cara = text(Edit16);
    // A hidden or disabled street or district is left as an invalid QVariant, which the header
    // describes as NULL for none.
    if (shown(DBLookupComboBox4))
        in.street = Chosen(DBLookupComboBox4, QStringLiteral("KODE"));
    if (shown(DBLookupComboBox3))
        in.district = Chosen(DBLookupComboBox3, QStringLiteral("KEC"));
    in.kdre = text(Edit17);
    in.sizeClass = ComboBox1->isVisibleTo(this) ? ComboBox1->currentText().trimmed() : QString();
    in.shownOn = dateentryspt->date();
    // The server is asked for its time on every read, so each print carries its own time.
    in.now = ServerNow();
    return in;
}

void ReportFilterPanel::run(PanelPlan &p, Query *rows, Query *header)
{
    // A null status leaves the status bar as it is, while an empty but non-null one clears it.
    if (!p.status.isNull())
        ShowStatus(p.status);
    // Rows first, then the header: each query is closed, given the plan's statement and bound
    // values, and opened again.
    rows->close();
    p.rows.applyTo(*rows);
    rows->open();
    header->close();
    // The member's own header when the plan has one; otherwise the panel header, with or without
    // the print dates.
    p.headerRow().applyTo(*header);
    header->open();
}

void ReportFilterPanel::cetak()
{
    ShellHost *main = ShellHost::instance();
    // Without the main window there is no shared grid to fill, so nothing happens.
    if (!main)
        return;
    PanelPlan p = plan(PrintTarget::Grid);
    if (!p.refusal.isEmpty()) {
        platform::ui::Messages::warning(p.refusal);
        return;
    }
    run(p, main->ZQreport, main->ZQvreport);
    // An empty result gives a message instead of an empty grid; the header has still been
    // reloaded.
    if (main->ZQreport->isEmpty()) {
        platform::ui::Messages::information(QStringLiteral("Hasil Pencarian Tidak Ditemukan"));
        return;
    }
    // A member that overrides closesOthersForGrid to return false stays open beside the grid.
    ShowReportGrid(p.templateName, false, closesOthersForGrid());
}

void ReportFilterPanel::printSmall()
{
    PanelPlan p = plan(PrintTarget::SmallFormat);
    if (!p.refusal.isEmpty()) {
        platform::ui::Messages::warning(p.refusal);
        return;
    }
    run(p, ZQDotReport, ZQvDotreport);
    // The dot-matrix print runs even when the rows come back empty; the panel's own queries hold
    // the data.
    PrintDotMatrix(this, {p.templateName, ZQDotReport, ZQvDotreport, QString()});
}

} // namespace collection
