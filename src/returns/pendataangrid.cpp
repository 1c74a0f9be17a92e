#include "returns/pendataangrid.h"

#include "office/rules/RegisterRules.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Messages.h"
#include "returns/DeleteReturn.h"
#include "returns/OpenReturnForEdit.h"
#include "returns/SaveReturn.h"
#include "returns/pendataancari.h"
#include "returns/rules/ReturnTables.h"
#include "services/ShellServices.h"
#include "services/udatamodul.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using platform::db::Query;
using platform::ui::GridColumn;
using platform::ui::Messages;
using platform::ui::named;
using platform::ui::namedButton;

namespace {

QString cell(const Query &q, int row, const char *field)
{
    return platform::db::displayText(q.valueAt(row, QString::fromLatin1(field)));
}

// The registration identifier: the return's kind, group and number with the
// business's district and village of the register.
QString identifierOfRow(const Query &q, int row)
{
    return registerrules::RegistrationIdentifier(cell(q, row, "PR"), cell(q, row, "GOL"), cell(q, row, "NOPOK"),
                                                 cell(q, row, "BKEC"), cell(q, row, "BKEL"));
}

GridColumn column(const char *field, const char *caption = nullptr,
                  GridColumn::Format format = GridColumn::Format::Plain)
{
    return {QString::fromLatin1(field), QString::fromLatin1(caption ? caption : field), format};
}

} // namespace

Tfpendataangrid::Tfpendataangrid(QWidget *parent)
    : WorkWindow(QStringLiteral("fpendataangrid"), platform::ui::WindowKind::Working, parent)
{
    setWindowTitle(QStringLiteral("Data Pendaftaran WP/WR"));

    lblpenanda = named<QLabel>(this, "lblpenanda");
    lblpenanda->hide();

    gridpendaftaran = named<platform::ui::DataGrid>(nullptr, "gridpendaftaran");
    GridColumn npwpd = column("PR", "NPWPD");
    npwpd.text = identifierOfRow;
    gridpendaftaran->setQuery(
        dm() ? dm()->ZQpendataanview : nullptr,
        {npwpd, column("THP"), column("BLP"), column("HRP"), column("GOL"), column("KE", "LOKASI"), column("NOPOK"),
         column("BKEL", "KELURAHAN"), column("BKEC", "KECAMATAN"), column("BNAMA", "NAMA USAHA"),
         column("BAL", "ALAMAT USAHA"), column("PNAMA", "NAMA PEMILIK"), column("PAL", "ALAMAT PEMILIK"),
         column("HRESPT", "TGL ESPT"), column("BLESPT", "BL ESPT"), column("THESPT", "TH ESPT"),
         column("PAJAK", "PAJAK", GridColumn::Format::Money), column("NOSKP"),
         column("RPSKP", "RP SKP", GridColumn::Format::Money)});

    lblkosong = named<QLabel>(nullptr, "lblkosong");
    lblkosong->setText(QStringLiteral(":: Data tidak ada ::"));
    lblkosong->setAlignment(Qt::AlignCenter);
    lblkosong->hide();

    // The print and the confirmation of the taxpayer grid stay hidden here.
    btcetak = namedButton(nullptr, "btcetak", QStringLiteral("Cetak Daftar"));
    btcari = namedButton(nullptr, "btcari", QStringLiteral("&Pengukuhan WP"));
    btcetak->hide();
    btcari->hide();
    cxButton3 = namedButton(nullptr, "cxButton3", QStringLiteral("Cari"));
    btnedit = namedButton(nullptr, "btnedit", QStringLiteral("Ubah Data"));
    cxButton1 = namedButton(nullptr, "cxButton1", QStringLiteral("&Hapus Data"));
    cxButton2 = namedButton(nullptr, "cxButton2", QStringLiteral("&Keluar"));
    auto *buttons = platform::ui::buttonBar({btcetak, btcari, cxButton3, btnedit, cxButton1}, cxButton2);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gridpendaftaran);
    layout->addWidget(lblkosong);
    layout->addLayout(buttons);

    connect(cxButton3, &QPushButton::clicked, this, &Tfpendataangrid::cariLagi);
    connect(btnedit, &QPushButton::clicked, this, &Tfpendataangrid::ubahData);
    connect(cxButton1, &QPushButton::clicked, this, &Tfpendataangrid::hapusData);
    connect(cxButton2, &QPushButton::clicked, this, &Tfpendataangrid::closeWindow);
    if (dm()) {
        connect(dm()->ZQpendataanview, &Query::opened, this, &Tfpendataangrid::updateEmptyText);
        connect(dm()->ZQpendataanview, &Query::closed, this, &Tfpendataangrid::updateEmptyText);
    }
}

void Tfpendataangrid::showResult(const returns::ReturnTable &table)
{
    m_table = table.table;
    btcari->hide();
    btcetak->setText(QStringLiteral("Cetak Daftar"));
    btnedit->show();
    lblpenanda->setText(QStringLiteral("0"));
    platform::ui::fitColumnsToContents(gridpendaftaran);
    updateEmptyText();
}

void Tfpendataangrid::updateEmptyText()
{
    const Query *view = dm() ? dm()->ZQpendataanview : nullptr;
    lblkosong->setVisible(!view || !view->isOpen() || view->isEmpty());
}

std::optional<ReturnKey> Tfpendataangrid::currentKey() const
{
    const Query *view = dm()->ZQpendataanview;
    if (m_table.isEmpty() || !view->isOpen() || view->recNo() < 0) {
        Messages::warning(QStringLiteral("Belum ada data SPT yang dipilih...!!!"));
        return std::nullopt;
    }
    // The return row's own columns: of two columns of one name the first answers.
    ReturnKey key;
    key.table = m_table;
    key.nopok = view->asInteger(QStringLiteral("NOPOK"));
    key.thp = int(view->asInteger(QStringLiteral("THP")));
    key.blp = int(view->asInteger(QStringLiteral("BLP")));
    key.hrp = int(view->asInteger(QStringLiteral("HRP")));
    if (!view->isNull(QStringLiteral("KE")))
        key.ke = int(view->asInteger(QStringLiteral("KE")));
    return key;
}

void Tfpendataangrid::ubahData()
{
    const std::optional<ReturnKey> key = currentKey();
    if (!key)
        return;
    if (const QString refusal = OpenReturnForEdit(*key); !refusal.isEmpty())
        Messages::warning(refusal);
}

void Tfpendataangrid::hapusData()
{
    const std::optional<ReturnKey> key = currentKey();
    if (!key)
        return;
    const QString refusal = returns::DeleteReturn(*key);
    if (!refusal.isEmpty())
        Messages::warning(refusal);
    // The search runs again: without the deleted return, or the one gone meanwhile.
    if (refusal.isEmpty() || refusal == returns::ReturnNotFound)
        dm()->ZQpendataanview->refresh();
}

void Tfpendataangrid::cariLagi() { OpenReturnSearch(); }

void Tfpendataangrid::aboutToClose() { ShowStatus(QString()); }
