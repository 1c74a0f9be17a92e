/*
 * Builds the shared result window of the register searches. The constructor creates the labels and
 * the bottom-bar buttons, and a subclass passes its grid area to layOut, which places them. The
 * empty text follows the found query through its opened and closed signals. The NPWPD column
 * derives each row's registration identifier from its fields.
 */
#include "services/ResultGrid.h"

#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "rules/RegisterRules.h"
#include "services/ShellServices.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using platform::db::Query;
using platform::ui::named;
using platform::ui::namedButton;

ResultGrid::ResultGrid(const QString &name, Query *found, const QString &cxButton1Text, QWidget *parent)
    : WorkWindow(name, platform::ui::WindowKind::Working, parent), m_found(found)
{
    setWindowTitle(QStringLiteral("Data Pendaftaran WP/WR"));
    lblpenanda = named<QLabel>(this, "lblpenanda");
    lblpenanda->hide();
    // The empty text and the buttons are given no parent here, so they are placed only when layOut
    // adds them.
    lblkosong = named<QLabel>(nullptr, "lblkosong");
    lblkosong->setText(QStringLiteral(":: Data tidak ada ::"));
    lblkosong->setAlignment(Qt::AlignCenter);
    lblkosong->hide();

    btcetak = namedButton(nullptr, "btcetak", QStringLiteral("Cetak Daftar"));
    btcari = namedButton(nullptr, "btcari", QStringLiteral("&Pengukuhan WP"));
    cxButton3 = namedButton(nullptr, "cxButton3", QStringLiteral("Cari"));
    btnedit = namedButton(nullptr, "btnedit", QStringLiteral("Ubah Data"));
    cxButton1 = namedButton(nullptr, "cxButton1", cxButton1Text);
    cxButton2 = namedButton(nullptr, "cxButton2", QStringLiteral("&Keluar"));
    connect(cxButton2, &QPushButton::clicked, this, &ResultGrid::closeWindow);
    // With no query nothing is connected. The empty text stays hidden until a signal fires or a
    // subclass calls updateEmptyText.
    if (m_found) {
        connect(m_found, &Query::opened, this, &ResultGrid::updateEmptyText);
        connect(m_found, &Query::closed, this, &ResultGrid::updateEmptyText);
    }
}

void ResultGrid::layOut(QWidget *gridArea, const QList<QPushButton *> &ownButtons)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gridArea);
    layout->addWidget(lblkosong);
    QHBoxLayout *bar = platform::ui::buttonBar({btcetak, btcari, cxButton3, btnedit, cxButton1}, cxButton2);
    // Own buttons follow cxButton1 in their given order. If cxButton1 sits at index 4, buttons A
    // and B go to indexes 5 and 6.
    int at = bar->indexOf(cxButton1);
    for (QPushButton *b : ownButtons)
        bar->insertWidget(++at, b);
    layout->addLayout(bar);
}

// It is virtual, so a subclass can add its own conditions for showing the empty text.
bool ResultGrid::showsNothing() const { return !m_found || !m_found->isOpen() || m_found->isEmpty(); }

void ResultGrid::updateEmptyText() { lblkosong->setVisible(showsNothing()); }

// Clears the status line, which the search may have filled.
void ResultGrid::aboutToClose() { ShowStatus(QString()); }

// Reads the given row by field name, not the query's current row, and uses BKEC and BKEL only,
// without the KEC and KEL fallback of the report field.
QString RegistrationIdentifierOfRow(const Query &rows, int row)
{
    auto cell = [&](const char *field) {
        return platform::db::displayText(rows.valueAt(row, QString::fromLatin1(field)));
    };
    return registerrules::RegistrationIdentifier(cell("PR"), cell("GOL"), cell("NOPOK"), cell("BKEC"), cell("BKEL"));
}

// The column is keyed on field PR, titled NPWPD, and its text is computed per row.
platform::ui::GridColumn RegistrationIdentifierColumn()
{
    return {QStringLiteral("PR"), QStringLiteral("NPWPD"), platform::ui::GridColumn::Format::Plain,
            RegistrationIdentifierOfRow};
}
