/*
 * Builds and runs the filter window shared by the guarantee and rent lists and letters. The
 * constructor lays out the filter group from a LetterPanelShape, adding the optional rows only
 * where the shape asks. It leaves a form below the group for the member's buttons, which are added
 * through addButtons. On first show every built picker row moves to the server's date. readFilter
 * turns the pickers and edits into a LetterListFilter, stopping at the first bad field. printList
 * and openLetters then load a statement into report queries or into the data module's view.
 */
#include "bank/LetterFilterWindow.h"

#include "bank/LetterGrid.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Messages.h"
#include "rules/Dates.h"
#include "services/HeaderRow.h"
#include "services/PrintDotMatrix.h"
#include "services/ReportHost.h"
#include "services/ShellHost.h"
#include "services/ShellServices.h"
#include "services/udatamodul.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using platform::db::Query;
using platform::ui::named;

namespace bank {

namespace {

const QString NotFound = QStringLiteral("Hasil Pencarian Tidak Ditemukan");

// Each picker shows one part of a date through its display format. It is limited to
// FirstTypedYear..LastTypedYear and sits on 1 January of the first year until showEvent moves it.
QDateEdit *picker(const QString &name, const QString &format, bool enabled)
{
    auto *edit = named<QDateEdit>(nullptr, name);
    // The Indonesian locale makes the "MMMM" month picker show Indonesian month names.
    edit->setLocale(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    edit->setDisplayFormat(format);
    edit->setDateRange(QDate(FirstTypedYear, 1, 1), QDate(LastTypedYear, 12, 31));
    edit->setDate(QDate(FirstTypedYear, 1, 1));
    edit->setEnabled(enabled);
    return edit;
}

} // namespace

TickedDate PickerRow::picked() const
{
    return {year->date(), month->date(), day->date(), yearBox->isChecked(), monthBox->isChecked(), dayBox->isChecked()};
}

PickerRow LetterFilterWindow::pickerRow(QFormLayout *form, const QString &caption, const char *suffix, bool enabled)
{
    // The suffix keeps object names apart between rows: "" for the period, "2" for the filtering
    // date (e.g. cektahun2) and "3" for the inert one.
    const QString s = QString::fromLatin1(suffix);
    PickerRow row;
    row.yearBox = named<QCheckBox>(nullptr, QStringLiteral("cektahun") + s);
    row.monthBox = named<QCheckBox>(nullptr, QStringLiteral("cekbulan") + s);
    row.dayBox = named<QCheckBox>(nullptr, QStringLiteral("cekhari") + s);
    row.year = picker(QStringLiteral("datetahun") + s, QStringLiteral("yyyy"), enabled);
    row.month = picker(QStringLiteral("datebulan") + s, QStringLiteral("MMMM"), enabled);
    row.day = picker(QStringLiteral("datehari") + s, QStringLiteral("dd"), enabled);
    auto *line = new QHBoxLayout;
    // Each tick box follows the row's enabled state, as its picker already does. The picker takes
    // stretch factor 1, so the extra width goes to the date edits.
    for (auto [box, edit] : {std::pair{row.yearBox, row.year}, {row.monthBox, row.month}, {row.dayBox, row.day}}) {
        box->setEnabled(enabled);
        line->addWidget(box);
        line->addWidget(edit, 1);
    }
    form->addRow(caption, line);
    return row;
}

LetterFilterWindow::LetterFilterWindow(const LetterPanelShape &shape)
    : WorkWindow(QString::fromLatin1(shape.name), platform::ui::WindowKind::Report), m_shape(shape)
{
    setWindowTitle(QString::fromLatin1(shape.caption));
    ZQDotReport = named<Query>(this, "ZQDotReport");
    ZQvDotreport = named<Query>(this, "ZQvDotreport");
    auto *group = platform::ui::namedGroup(nullptr, "GroupBox1", QString::fromLatin1(shape.group));
    auto *form = new QFormLayout(group);
    period = pickerRow(form, shape.periodCaption, "", true);
    period.yearBox->setChecked(shape.yearTicked);
    edtnopok = platform::ui::namedEdit(nullptr, "edtnopok");
    digitsOnly(edtnopok, 9);
    platform::ui::setFieldCaption(edtnopok, QStringLiteral("Nomor Pokok"));
    form->addRow(QStringLiteral("Nomor Pokok"), edtnopok);
    if (shape.location) {
        edtlokasi = platform::ui::namedEdit(nullptr, "edtlokasi");
        platform::ui::setFieldCaption(edtlokasi, QStringLiteral("Lokasi"));
        form->addRow(QStringLiteral("Lokasi"), edtlokasi);
    }
    if (!shape.dateCaption.isEmpty())
        date = pickerRow(form, shape.dateCaption, "2", true);
    // The inert row is not stored, so readFilter never reads it.
    if (!shape.inertDateCaption.isEmpty())
        pickerRow(form, shape.inertDateCaption, "3", false);
    if (shape.codeAndWay) {
        edtkode = platform::ui::namedEdit(nullptr, "edtkode");
        edtcara = platform::ui::namedEdit(nullptr, "edtcara");
        edtkode->setEnabled(false);
        edtcara->setEnabled(false);
        form->addRow(QStringLiteral("Kode"), edtkode);
        form->addRow(QStringLiteral("Cara"), edtcara);
    }
    if (shape.kind) {
        cbjenis = platform::ui::namedList(nullptr, "cbjenis", QStringList{QString()} + BillboardKinds());
        cbjenis->setEditable(true);
        platform::ui::setFieldCaption(cbjenis, QStringLiteral("Jenis Reklame"));
        form->addRow(QStringLiteral("Jenis Reklame"), cbjenis);
    }
    auto *column = new QVBoxLayout(this);
    column->addWidget(group);
    m_buttons = new QFormLayout;
    column->addLayout(m_buttons);
    column->addStretch();
    setMinimumWidth(520);
}

void LetterFilterWindow::addButtons(std::initializer_list<QWidget *> buttons)
{
    m_buttons->addRow(platform::ui::buttonRow(buttons));
}

void LetterFilterWindow::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    // m_shown limits the server-date reset to the first show, so dates picked before a hide and
    // re-show are kept.
    if (m_shown)
        return;
    m_shown = true;
    const QDate today = ServerNow().date();
    // date.year is null when the shape had no dateCaption, so only built rows are touched. All
    // three pickers of a row, the day included, get today.
    for (PickerRow *row : {&period, &date})
        if (row->year)
            for (QDateEdit *edit : {row->year, row->month, row->day})
                edit->setDate(today);
}

std::optional<LetterListFilter> LetterFilterWindow::readFilter()
{
    LetterListFilter f;
    f.period = FilterOfTickedDate(period.picked());
    if (date.year)
        f.entry = FilterOfTickedDate(date.picked());
    // Returns true and leaves *out unset for an absent edit, such as a missing Lokasi. For refused
    // text it warns with the field's caption, focuses the field and returns false.
    auto number = [](QLineEdit *edit, std::optional<qint64> *out) {
        if (!edit)
            return true;
        const TypedNumber typed = ReadFilterNumber(edit->text());
        if (typed.refused) {
            platform::ui::Messages::warning(platform::ui::notDigitsRefusal(platform::ui::fieldCaption(edit)));
            platform::ui::focusField(edit);
            return false;
        }
        *out = typed.number;
        return true;
    };
    // Because || short-circuits, Lokasi is checked only after Nomor Pokok passed, so only the
    // first bad field is reported.
    if (!number(edtnopok, &f.nopok) || !number(edtlokasi, &f.location))
        return std::nullopt;
    if (cbjenis) {
        const TypedKind typed = ReadBillboardKind(cbjenis->currentText());
        if (!typed.refusal.isEmpty()) {
            platform::ui::Messages::warning(typed.refusal);
            platform::ui::focusField(cbjenis);
            return std::nullopt;
        }
        f.kind = typed.kind;
    }
    return f;
}

void LetterFilterWindow::printList(const BoundStatement &rows, bool small, const QString &templateName)
{
    ShellHost *main = ShellHost::instance();
    // With small the window's own queries are used, otherwise the main window's report queries.
    // Without a ShellHost instance those are null and nothing prints.
    Query *list = small ? ZQDotReport : (main ? main->ZQreport : nullptr);
    Query *header = small ? ZQvDotreport : (main ? main->ZQvreport : nullptr);
    if (!list || !header)
        return;
    const DateHeader h = date.year ? HeaderOfTickedDate(date.picked()) : DateHeader();
    // Each query is closed before its statement is applied and reopened after, so the new rows and
    // header replace the previous ones.
    list->close();
    rows.applyTo(*list);
    list->open();
    header->close();
    // nomorsurat is always empty. The date parts come from the second picker row, or stay empty
    // when the window has none.
    HeaderRow(
        {QStringLiteral("nomorsurat"), QStringLiteral("tanggal"), QStringLiteral("bulan"), QStringLiteral("tahun")},
        {QString(), h.tanggal, h.bulan, h.tahun})
        .applyTo(*header);
    header->open();
    if (small) {
        // The dot-matrix path is handed NotFound for its empty case, while the report path checks
        // for an empty list itself below.
        PrintDotMatrix(this, {templateName, list, header, NotFound});
        return;
    }
    if (list->isEmpty()) {
        platform::ui::Messages::information(NotFound);
        return;
    }
    PrintTemplate(templateName);
}

void LetterFilterWindow::openLetters(const BoundStatement &list, const QString &table)
{
    // ShowLetterGrid fills its grid from this shared query, so the query must be open on the list
    // before the grid is shown.
    Query *found = Tdm::instance()->Qpenetapanview;
    found->close();
    list.applyTo(*found);
    found->open();
    ShowLetterGrid(list, table);
    closeWindow();
}

} // namespace bank
