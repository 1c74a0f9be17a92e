/*
 * Builds the filter window of an arrears report: an account list with seven fixed entries, a year
 * picker and a month picker that both start on the server's date, and a district lookup. The
 * lookup reads its names from the ZQkecamatan query. The widgets sit in one group box above a
 * button row. The district query is not opened when the window is built but on its first showing,
 * and showEvent keeps it from being reopened each time the window is shown again.
 */
#include "books/FormPelaporanTunggakanPajak.h"

#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "services/SearchFilters.h"
#include "services/ShellServices.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::named;

TFormPelaporanTunggakanPajak::TFormPelaporanTunggakanPajak(QWidget *parent)
    : WorkWindow(QStringLiteral("FormPelaporanTunggakanPajak"), platform::ui::WindowKind::Report, parent)
{
    setWindowTitle(QStringLiteral("Form Pelaporan Tunggakan Pajak"));
    ZQkecamatan = ListQuery(this, "ZQkecamatan", QStringLiteral("SELECT * FROM \"tabkec\" ORDER BY KEC"));
    cbrekening =
        platform::ui::namedList(nullptr, "cbrekening",
                                {QStringLiteral("1. Hotel"), QStringLiteral("2. Restoran"),
                                 QStringLiteral("3. Hiburan"), QStringLiteral("4. Reklame"), QStringLiteral("5. PPJ"),
                                 QStringLiteral("6. Galian C"), QStringLiteral("7. Parkir")});
    // Today is taken from the server, not the local clock, so every client starts on the same
    // date.
    const QDate today = ServerNow().date();
    dttahun = named<QDateEdit>(nullptr, "dttahun");
    dttahun->setDisplayFormat(QStringLiteral("yyyy"));
    dtbulan = named<QDateEdit>(nullptr, "dtbulan");
    dtbulan->setDisplayFormat(QStringLiteral("MMMM"));
    // Both pickers share one range and start date; only their display formats differ, so one shows
    // the year and the other the month of the same date.
    for (QDateEdit *d : {dttahun, dtbulan}) {
        d->setDateRange(QDate(2000, 1, 1), QDate(2099, 12, 31));
        d->setDate(today);
    }
    // The lookup shows NMKEC from the rows of ZQkecamatan, so it lists nothing until that query is
    // opened in showEvent.
    cbkecamatan = ClearableLookup::over("cbkecamatan", ZQkecamatan, QStringLiteral("NMKEC"));
    btcari = platform::ui::namedButton(nullptr, "btcari", QStringLiteral("&Cari"));

    auto *group = platform::ui::namedGroup(nullptr, "cxGroupBox1", QStringLiteral("TUNGGAKAN PAJAK DAERAH"));
    auto *form = new QFormLayout(group);
    form->addRow(QStringLiteral("Rekening"), cbrekening);
    form->addRow(QStringLiteral("Tahun"), dttahun);
    form->addRow(QStringLiteral("Bulan"), dtbulan);
    form->addRow(QStringLiteral("Kecamatan"), cbkecamatan);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(platform::ui::buttonRow({btcari}));
    layout->addStretch();
}

void TFormPelaporanTunggakanPajak::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    // m_started keeps a later showing from reopening the district query and losing the lookup's
    // position.
    if (m_started)
        return;
    m_started = true;
    ZQkecamatan->open();
}
