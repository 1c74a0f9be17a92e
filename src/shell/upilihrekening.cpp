/*
 * Provides the account pick window used by return entry and target entry. AccountPicker fills a
 * query from the named rows of "tblrek", adding the dotted "rekening" and "ayat" texts as columns,
 * and narrows it by the caller's AccountChoice and an optional name search. Activation or "Pilih"
 * hands the current row to the subclass's pick(). Tformpilihrekening::pick copies the account's
 * parts and rate into the data module's ZQpendataan row, then serves each open calling window in
 * the order of the Callers table, with extra steps chosen by the account's JEN. OpenAccountPicker
 * opens nothing unless ZQpendataan has a current row; otherwise it gets the window through
 * OpenChildWindow and calls setChoice, which reloads the list.
 */
#include "upilihrekening.h"

#include "OpenChildWindow.h"
#include "ShellServices.h"
#include "udatamodul.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using platform::db::Query;
using platform::ui::Messages;

// The order of this list is relied on in three places: dotted() joins the parts in this order,
// pick() copies them to the return row one by one, and AccountAyatSql takes positions 7 to 11. The
// static list is built once and the reference stays valid for the rest of the program.
const QStringList &AccountParts()
{
    static const QStringList parts = {
        QStringLiteral("URS"), QStringLiteral("PEM"), QStringLiteral("ORG"), QStringLiteral("PRG"), QStringLiteral("KGT"),
        QStringLiteral("DIN"), QStringLiteral("BID"), QStringLiteral("PEND"), QStringLiteral("PAD"), QStringLiteral("PJK"),
        QStringLiteral("AYT"), QStringLiteral("JEN"), QStringLiteral("SUB")};
    return parts;
}

namespace {
// Joins one CAST per part with a dot, for example parts {PEND, PAD} and table tblrek give
// CAST("tblrek".PEND AS VARCHAR(10)) || '.' || CAST("tblrek".PAD AS VARCHAR(10)). The table name
// goes inside the double quotes as given, and an empty part list gives an empty string.
QString dotted(const QStringList &parts, const QString &table)
{
    QStringList casts;
    for (const QString &part : parts)
        casts << QStringLiteral("CAST(\"%1\".%2 AS VARCHAR(10))").arg(table, part);
    return casts.join(QStringLiteral(" || '.' || "));
}
} // namespace

QString AccountCodeSql(const QString &table) { return dotted(AccountParts(), table); }

// mid(7, 5) takes indexes 7 to 11, which are PEND, PAD, PJK, AYT and JEN, and leaves SUB out. An
// account 1.20.5.1.0.0.0.4.1.1.4.63.0 therefore has the ayat 4.1.1.4.63.
QString AccountAyatSql(const QString &table) { return dotted(AccountParts().mid(7, 5), table); }

AccountChoice AccountsLike(const QString &ayatPattern)
{
    // Keeps the default orderBy. The key "ayat" matches the :ayat placeholder in the condition,
    // and load() binds every key of values.
    AccountChoice choice;
    choice.condition = QStringLiteral("ayat like :ayat");
    choice.values.insert(QStringLiteral("ayat"), ayatPattern);
    return choice;
}

AccountPicker::AccountPicker(const QString &name, QWidget *parent)
    : WorkWindow(name, platform::ui::WindowKind::ModalDialog, parent)
{
    setWindowTitle(QStringLiteral("PILIH REKENING LALU TEKAN ENTER"));
    // Clears the close-button hint, so the title bar offers no close button and "Keluar"
    // (closeWindow) is the button that leaves.
    setWindowFlags((windowFlags() & ~Qt::WindowCloseButtonHint) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinMaxButtonsHint);

    m_accounts = new Query(this);
    m_accounts->setObjectName(QStringLiteral("refrekening"));

    edcari = new QLineEdit(this);
    edcari->setObjectName(QStringLiteral("edcari"));
    edcari->setPlaceholderText(QStringLiteral("< Tekan ENTER >"));
    keepEnter(edcari);

    grid = new platform::ui::DataGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    // The grid shows only the five ayat parts and the name. The other parts stay in the query,
    // where pick() reads them.
    grid->setQuery(m_accounts, {{QStringLiteral("PEND"), QStringLiteral("PEND")},
                                {QStringLiteral("PAD"), QStringLiteral("PAD")},
                                {QStringLiteral("PJK"), QStringLiteral("PJK")},
                                {QStringLiteral("AYT"), QStringLiteral("AYT")},
                                {QStringLiteral("JEN"), QStringLiteral("JEN")},
                                {QStringLiteral("NMREK"), QStringLiteral("NMREK")}});
    keepEnter(grid);

    memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("memorekening"));
    memo->setReadOnly(true);
    memo->setMaximumHeight(60);

    btpilih = new QPushButton(QStringLiteral("Pilih"), this);
    btpilih->setObjectName(QStringLiteral("btpilih"));
    cxButton1 = new QPushButton(QStringLiteral("Keluar"), this);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));

    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Cari"), this));
    search->addWidget(edcari);
    auto *buttons = platform::ui::buttonRow({btpilih, cxButton1});
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(grid, 1);
    layout->addWidget(memo);
    layout->addLayout(buttons);
    resize(640, 420);

    // Keeps the memo on the current account's name. A row of -1 means no current row and clears
    // it.
    connect(m_accounts, &Query::currentRowChanged, this, [this](int row) {
        memo->setPlainText(row >= 0 ? m_accounts->asString(QStringLiteral("NMREK")) : QString());
    });
    // Clears the memo when the query closes, so a closed list never shows an old name.
    connect(m_accounts, &Query::closed, memo, &QPlainTextEdit::clear);
    // Activating a row and "Pilih" both go through choose(), so both get the same empty-list
    // guard. Enter in the search box reloads the list instead.
    connect(grid, &platform::ui::DataGrid::rowActivated, this, &AccountPicker::choose);
    connect(btpilih, &QPushButton::clicked, this, &AccountPicker::choose);
    connect(cxButton1, &QPushButton::clicked, this, &AccountPicker::closeWindow);
    connect(edcari, &QLineEdit::returnPressed, this, &AccountPicker::load);
}

void AccountPicker::setChoice(const AccountChoice &choice)
{
    m_choice = choice;
    // Clears the name search before loading, so a filter typed for the previous choice does not
    // narrow the new one.
    edcari->clear();
    load();
}

void AccountPicker::load()
{
    const QString rekening = AccountCodeSql(QStringLiteral("tblrek"));
    const QString ayat = AccountAyatSql(QStringLiteral("tblrek"));
    // The inner select names the computed texts "rekening" and "ayat", so the outer WHERE can use
    // them. An empty condition becomes 1 = 1 so that " AND ..." can still follow. With
    // AccountsLike("4.1.1.%") and a name typed the text is: ... acc WHERE (ayat like :ayat) AND
    // UPPER(NMREK) LIKE :cari ORDER BY URS, PEM, ...
    QString sql = QStringLiteral("SELECT * FROM (SELECT \"tblrek\".*, %1 AS rekening, %2 AS ayat FROM \"tblrek\" "
                                 "WHERE \"tblrek\".NMREK IS NOT NULL) acc WHERE (%3)")
                      .arg(rekening, ayat, m_choice.condition.isEmpty() ? QStringLiteral("1 = 1") : m_choice.condition);
    // A search box that is blank or holds only spaces adds no name filter.
    const QString name = edcari->text().trimmed();
    if (!name.isEmpty())
        sql += QStringLiteral(" AND UPPER(NMREK) LIKE :cari");
    // orderBy is appended as written, so it must hold a column list.
    sql += QStringLiteral(" ORDER BY ") + m_choice.orderBy;
    m_accounts->setSql(sql);
    // Binds the values after setSql and before open().
    for (auto it = m_choice.values.cbegin(); it != m_choice.values.cend(); ++it)
        m_accounts->bind(it.key(), it.value());
    if (!name.isEmpty())
        m_accounts->bind(QStringLiteral("cari"), QLatin1Char('%') + name.toUpper() + QLatin1Char('%'));
    m_accounts->open();
}

void AccountPicker::choose()
{
    // A closed or empty list, or one with no current row, does nothing and leaves the window open.
    // When pick() returns false the window also stays open.
    if (!m_accounts->isOpen() || m_accounts->isEmpty() || m_accounts->recNo() < 0)
        return;
    if (pick())
        closeWindow();
}

void AccountPicker::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    // Centres on the main window only when one exists and is visible; otherwise the position is
    // left as it is. This runs after the base show handling.
    if (QMainWindow *main = platform::ui::Frame::mainWindow(); main && main->isVisible())
        move(main->geometry().center() - rect().center());
}

// ---------------------------------------------------------------------------

namespace {

// The same message is shown by pick() and by OpenAccountPicker.
const QString NoReturnRow = QStringLiteral("Data pendataan belum ada, rekening tidak dapat dipilih...!!!");

bool hasReturnRow()
{
    // A missing data module, a closed ZQpendataan and a query with no current row all count as no
    // return row.
    Query *row = dm() ? dm()->ZQpendataan : nullptr;
    return row && row->isOpen() && row->recNo() >= 0;
}

// Sets the dynamic "text" property, so the helper works with any widget that has one, such as a
// QLabel or a QLineEdit. findChild searches all descendants, and a missing child is ignored.
void setText(QWidget *window, const char *name, const QString &text)
{
    if (QWidget *w = window->findChild<QWidget *>(QString::fromLatin1(name)))
        w->setProperty("text", text);
}

void focus(QWidget *window, const char *name)
{
    if (QWidget *w = window->findChild<QWidget *>(QString::fromLatin1(name)))
        w->setFocus();
}

// Returns an invalid QDate when the child is missing or has no "date" property.
QDate dateOf(QWidget *window, const char *name)
{
    QWidget *w = window->findChild<QWidget *>(QString::fromLatin1(name));
    return w ? w->property("date").toDate() : QDate();
}

void setDate(QWidget *window, const char *name, const QDate &date)
{
    if (QWidget *w = window->findChild<QWidget *>(QString::fromLatin1(name)))
        w->setProperty("date", date);
}

// What picking does to a calling window besides its caption and account field.
enum class Extra { None, FocusArea, IncidentalTariff, OtherMedia };

// Pairs a window's object name with the extra step that pick() performs for it.
struct Caller {
    const char *name;
    Extra extra;
};

// The windows that show the picked account themselves, in the order they are served.
const Caller Callers[] = {
    {"FormPendataanHotel", Extra::None},
    {"FormPendataanparkir", Extra::None},
    {"FormPendataanRumahmakan", Extra::None},
    {"Formpendataanreklame", Extra::FocusArea},
    {"FormpendataanreklameInsidentil", Extra::FocusArea},
    {"Formpendataanreklame2016", Extra::FocusArea},
    {"FormpendataanreklameInsidentil2016", Extra::IncidentalTariff},
    {"FormpendataanreklameLainlain", Extra::OtherMedia},
    {"Formpendataanbphtb", Extra::None},
    {"FormPendataanhiburan", Extra::None},
    {"formperhitunganairtanah", Extra::None},
};

} // namespace

// Works on groups of three JEN values, for example 80 gives tariffType "3" and placement "2". JEN
// 94 to 96 set only the placement. Any other JEN returns both fields empty, so pick() changes
// neither column.
IncidentalTariff IncidentalTariffOfJen(int jen)
{
    IncidentalTariff t;
    switch (jen) {
    case 77: case 78: case 79:
        t = {QStringLiteral("1"), QStringLiteral("1")};
        break;
    case 91: case 92: case 93:
        t = {QStringLiteral("1"), QStringLiteral("2")};
        break;
    case 80: case 81: case 82:
        t = {QStringLiteral("3"), QStringLiteral("2")};
        break;
    case 94: case 95: case 96:
        t.placement = QStringLiteral("2");
        break;
    default:
        break;
    }
    return t;
}

// JEN 85 covers the whole calendar year. Any other JEN covers the given month from its first day
// to the day before the next month's first, so year 2024 and month 2 give 1 to 29 February.
// QHash::value returns an empty string for a JEN not in the table, such as 83.
OtherMediaTerms OtherMediaTermsOfJen(int jen, int year, int month)
{
    OtherMediaTerms terms;
    if (jen == 85) {
        terms.from = QDate(year, 1, 1);
        terms.to = QDate(year, 12, 31);
    } else {
        terms.from = QDate(year, month, 1);
        terms.to = terms.from.addMonths(1).addDays(-1);
    }
    static const QHash<int, QString> kdre = {
        {85, QStringLiteral("B")}, {86, QStringLiteral("U")}, {84, QStringLiteral("M")}, {90, QStringLiteral("A")}};
    terms.kdre = kdre.value(jen);
    return terms;
}

Tformpilihrekening::Tformpilihrekening(QWidget *parent) : AccountPicker(QStringLiteral("formpilihrekening"), parent) {}

// Returns false only when there is no return row, which keeps the picker open. Otherwise it writes
// the thirteen parts and PCT (as TARIFPC) into the row, then serves the windows.
bool Tformpilihrekening::pick()
{
    if (!hasReturnRow()) {
        Messages::show(NoReturnRow);
        return false;
    }
    Query *account = refrekening();
    Query *row = dm()->ZQpendataan;
    // Only a row in Browse state is put into edit. A row already being edited or inserted is
    // written as it is.
    if (row->state() == Query::State::Browse)
        row->edit();
    for (const QString &part : AccountParts())
        row->setValue(part, account->asString(part));
    row->setValue(QStringLiteral("TARIFPC"), account->asDouble(QStringLiteral("PCT")));

    const QString nmrek = account->asString(QStringLiteral("NMREK"));
    const QString rekening = account->asString(QStringLiteral("rekening"));
    const int jen = int(account->asInteger(QStringLiteral("JEN")));
    bool hotelOpen = false;
    // Each entry is looked up by object name and skipped when that window is not open, so every
    // open window in the table is served, in table order.
    for (const Caller &caller : Callers) {
        const QString name = QString::fromLatin1(caller.name);
        // The parking window shares the hotel window's entry and is served only without it.
        if (name == QStringLiteral("FormPendataanparkir") && hotelOpen)
            continue;
        QWidget *window = platform::ui::Frame::find(name);
        if (!window)
            continue;
        // The hotel window comes first in Callers, so this flag is already set by the time the
        // parking entry is reached.
        if (name == QStringLiteral("FormPendataanHotel"))
            hotelOpen = true;
        // Every served window gets the account name as its caption and the dotted code in
        // cxButtonEdit1.
        setText(window, "lblrekening", nmrek);
        setText(window, "cxButtonEdit1", rekening);
        switch (caller.extra) {
        case Extra::None:
            break;
        case Extra::FocusArea:
            focus(window, "cxDBTextEdit13");
            break;
        // These rules write to the return row, not to the window. Only the 2016 incidental window
        // has this step.
        case Extra::IncidentalTariff: {
            const IncidentalTariff t = IncidentalTariffOfJen(jen);
            if (!t.tariffType.isEmpty())
                row->setValue(QStringLiteral("REFJENISREKLAMETARIF_ID"), t.tariffType);
            if (!t.placement.isEmpty())
                row->setValue(QStringLiteral("REFJENISPOSISI_ID"), t.placement);
            focus(window, "cxDBTextEdit13");
            break;
        }
        case Extra::OtherMedia: {
            // The year comes from the window's datetahun and the month from its datebulan. The
            // period goes into the window's display dates, and KDRE into the row.
            const OtherMediaTerms terms =
                OtherMediaTermsOfJen(jen, dateOf(window, "datetahun").year(), dateOf(window, "datebulan").month());
            setDate(window, "datepasangawal", terms.from);
            setDate(window, "datepasangakhir", terms.to);
            if (!terms.kdre.isEmpty())
                row->setValue(QStringLiteral("KDRE"), terms.kdre);
            break;
        }
        }
    }
    return true;
}

Tformpilihrekening *OpenAccountPicker(const AccountChoice &choice)
{
    // Checks before any window is created, so no picker appears without a return row.
    if (!hasReturnRow()) {
        Messages::show(NoReturnRow);
        return nullptr;
    }
    // qobject_cast gives nullptr if the window returned is not a Tformpilihrekening; in that case
    // no choice is set. A picker that is returned gets setChoice, which reloads its list.
    auto *picker = qobject_cast<Tformpilihrekening *>(OpenChildWindow(
        QStringLiteral("formpilihrekening"), [] { return new Tformpilihrekening; }, {}, false));
    if (picker)
        picker->setChoice(choice);
    return picker;
}
