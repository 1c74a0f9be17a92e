/*
 * Builds SQL for the dotted account texts from the thirteen part columns of "tblrek", and provides
 * a modal window where the clerk filters and picks an account. setChoice stores the condition and
 * callback, then load rebuilds and reopens the query. choose asks take whether the pick may go on,
 * calls the callback and closes. Tformpilihrekening's take writes the account's parts and rate
 * into the shared ZQpendataan row. OpenAccountPicker refuses to open unless that row has a current
 * record.
 */
#include "services/upilihrekening.h"

#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Messages.h"
#include "services/OpenChildWindow.h"
#include "services/ShellServices.h"
#include "services/udatamodul.h"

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
using platform::ui::named;
using platform::ui::namedButton;
using platform::ui::namedEdit;

const QStringList &AccountParts()
{
    static const QStringList parts = {QStringLiteral("URS"), QStringLiteral("PEM"),  QStringLiteral("ORG"),
                                      QStringLiteral("PRG"), QStringLiteral("KGT"),  QStringLiteral("DIN"),
                                      QStringLiteral("BID"), QStringLiteral("PEND"), QStringLiteral("PAD"),
                                      QStringLiteral("PJK"), QStringLiteral("AYT"),  QStringLiteral("JEN"),
                                      QStringLiteral("SUB")};
    return parts;
}

namespace {
// Each part is cast and joined with a dot. For example, parts URS and PEM on table t give
// CAST("t".URS AS VARCHAR(10)) || '.' || CAST("t".PEM AS VARCHAR(10)).
QString dotted(const QStringList &parts, const QString &table)
{
    QStringList casts;
    for (const QString &part : parts)
        casts << QStringLiteral("CAST(\"%1\".%2 AS VARCHAR(10))").arg(table, part);
    return casts.join(QStringLiteral(" || '.' || "));
}
} // namespace

QString AccountCodeSql(const QString &table) { return dotted(AccountParts(), table); }

// mid(7, 5) takes indexes 7 to 11 of AccountParts: PEND, PAD, PJK, AYT and JEN.
QString AccountAyatSql(const QString &table) { return dotted(AccountParts().mid(7, 5), table); }

AccountChoice AccountsLike(const QString &ayatPattern)
{
    AccountChoice choice;
    choice.condition = QStringLiteral("ayat like :ayat");
    choice.values.insert(QStringLiteral("ayat"), ayatPattern);
    return choice;
}

AccountPicker::AccountPicker(const QString &name, QWidget *parent)
    : WorkWindow(name, platform::ui::WindowKind::ModalDialog, parent)
{
    setWindowTitle(QStringLiteral("PILIH REKENING LALU TEKAN ENTER"));
    // Without the close button, the window is left only through "Keluar" or a pick.
    setWindowFlags((windowFlags() & ~Qt::WindowCloseButtonHint) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinMaxButtonsHint);

    m_accounts = named<Query>(this, "refrekening");

    edcari = namedEdit(this, "edcari");
    edcari->setPlaceholderText(QStringLiteral("< Tekan ENTER >"));
    keepEnter(edcari);

    grid = named<platform::ui::DataGrid>(this, "grid");
    // Only these six fields are shown, each captioned with its own name.
    grid->setQuery(m_accounts, {{QStringLiteral("PEND"), QStringLiteral("PEND")},
                                {QStringLiteral("PAD"), QStringLiteral("PAD")},
                                {QStringLiteral("PJK"), QStringLiteral("PJK")},
                                {QStringLiteral("AYT"), QStringLiteral("AYT")},
                                {QStringLiteral("JEN"), QStringLiteral("JEN")},
                                {QStringLiteral("NMREK"), QStringLiteral("NMREK")}});
    keepEnter(grid);

    memo = named<QPlainTextEdit>(this, "memorekening");
    memo->setReadOnly(true);
    memo->setMaximumHeight(60);

    btpilih = namedButton(this, "btpilih", QStringLiteral("Pilih"));
    cxButton1 = namedButton(this, "cxButton1", QStringLiteral("Keluar"));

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

    // The memo shows the full name of the current account. Row -1 (no current row) empties it.
    connect(m_accounts, &Query::currentRowChanged, this, [this](int row) {
        memo->setPlainText(row >= 0 ? m_accounts->asString(QStringLiteral("NMREK")) : QString());
    });
    connect(m_accounts, &Query::closed, memo, &QPlainTextEdit::clear);
    connect(grid, &platform::ui::DataGrid::rowActivated, this, &AccountPicker::choose);
    connect(btpilih, &QPushButton::clicked, this, &AccountPicker::choose);
    connect(cxButton1, &QPushButton::clicked, this, &AccountPicker::closeWindow);
    connect(edcari, &QLineEdit::returnPressed, this, &AccountPicker::load);
}

void AccountPicker::setChoice(const AccountChoice &choice, Picked picked)
{
    m_choice = choice;
    m_picked = std::move(picked);
    edcari->clear();
    load();
}

void AccountPicker::load()
{
    const QString rekening = AccountCodeSql(QStringLiteral("tblrek"));
    const QString ayat = AccountAyatSql(QStringLiteral("tblrek"));
    // The inner select adds rekening and ayat as columns, so the caller's condition can filter on
    // them through the alias acc. An empty condition becomes 1 = 1, which keeps the WHERE valid
    // for the AND of the name filter.
    QString sql = QStringLiteral("SELECT * FROM (SELECT \"tblrek\".*, %1 AS rekening, %2 AS ayat FROM \"tblrek\" "
                                 "WHERE \"tblrek\".NMREK IS NOT NULL) acc WHERE (%3)")
                      .arg(rekening, ayat, m_choice.condition.isEmpty() ? QStringLiteral("1 = 1") : m_choice.condition);
    const QString name = edcari->text().trimmed();
    if (!name.isEmpty())
        sql += QStringLiteral(" AND UPPER(NMREK) LIKE :cari");
    sql += QStringLiteral(" ORDER BY ") + m_choice.orderBy;
    m_accounts->setSql(sql);
    // Every value of the choice is bound after setSql, under its own key.
    for (auto it = m_choice.values.cbegin(); it != m_choice.values.cend(); ++it)
        m_accounts->bind(it.key(), it.value());
    if (!name.isEmpty())
        m_accounts->bind(QStringLiteral("cari"), QLatin1Char('%') + name.toUpper() + QLatin1Char('%'));
    m_accounts->open();
}

void AccountPicker::choose()
{
    // With no open list, an empty one, or no current row, choosing does nothing.
    if (!m_accounts->isOpen() || m_accounts->isEmpty() || m_accounts->recNo() < 0)
        return;
    // When take refuses, the window stays open and the callback is not called.
    if (!take(*m_accounts))
        return;
    if (m_picked)
        m_picked(*m_accounts);
    closeWindow();
}

bool AccountPicker::take(const Query &) { return true; }

void AccountPicker::closeEvent(QCloseEvent *event)
{
    // closed is emitted after the base close handling, both after a pick and after "Keluar".
    WorkWindow::closeEvent(event);
    emit closed();
}

void AccountPicker::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    // The picker is centred only when a main window exists and is visible.
    if (QMainWindow *main = platform::ui::Frame::mainWindow(); main && main->isVisible())
        platform::ui::Frame::centreOnMainWindow(this);
}

// ---------------------------------------------------------------------------

namespace {

const QString NoReturnRow = QStringLiteral("Data pendataan belum ada, rekening tidak dapat dipilih...!!!");

bool hasReturnRow()
{
    Query *row = dm() ? dm()->ZQpendataan : nullptr;
    // A return row counts as present only when ZQpendataan is open and has a current record (recNo
    // 0 or more).
    return row && row->isOpen() && row->recNo() >= 0;
}

} // namespace

Tformpilihrekening::Tformpilihrekening(QWidget *parent) : AccountPicker(QStringLiteral("formpilihrekening"), parent) {}

bool Tformpilihrekening::take(const Query &account)
{
    // The check is repeated here because the return row can change while the picker is open.
    if (!hasReturnRow()) {
        Messages::show(NoReturnRow);
        return false;
    }
    Query *row = dm()->ZQpendataan;
    // Edit mode is entered only from Browse; a row already in edit or insert keeps its state.
    if (row->state() == Query::State::Browse)
        row->edit();
    // All thirteen parts are copied as strings, under the same field names.
    for (const QString &part : AccountParts())
        row->setValue(part, account.asString(part));
    // The account's PCT value becomes the return row's TARIFPC.
    row->setValue(QStringLiteral("TARIFPC"), account.value(QStringLiteral("PCT")));
    return true;
}

Tformpilihrekening *OpenAccountPicker(const AccountChoice &choice, AccountPicker::Picked picked)
{
    if (!hasReturnRow()) {
        Messages::show(NoReturnRow);
        return nullptr;
    }
    auto *picker = qobject_cast<Tformpilihrekening *>(OpenChildWindow(
        QStringLiteral("formpilihrekening"), [] { return new Tformpilihrekening; }, {}, false));
    if (picker)
        picker->setChoice(choice, std::move(picked));
    return picker;
}
