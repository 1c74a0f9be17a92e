/*
 * Shows the returns found by the search in a grid over the data module's view and acts on the
 * current line. The search passes the table through showResult, and currentKey turns the selected
 * row into a return key using that table. Editing and deleting both start from that key. After a
 * delete, the view is run again when the delete succeeded or when the return was already gone.
 */
#include "returns/pendataangrid.h"

#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Messages.h"
#include "returns/DeleteReturn.h"
#include "returns/OpenReturnForEdit.h"
#include "returns/ReturnStatements.h"
#include "returns/SaveReturn.h"
#include "returns/pendataancari.h"
#include "returns/rules/ReturnTables.h"
#include "services/ShellServices.h"
#include "services/udatamodul.h"

#include <QLabel>

using platform::db::Query;
using platform::ui::GridColumn;
using platform::ui::Messages;
using platform::ui::named;

namespace {

// Builds a grid column whose caption defaults to the field name, for example column("THP") is
// captioned THP and shown plain.
GridColumn column(const char *field, const char *caption = nullptr,
                  GridColumn::Format format = GridColumn::Format::Plain)
{
    return {QString::fromLatin1(field), QString::fromLatin1(caption ? caption : field), format};
}

} // namespace

// Without a data module, the grid is built over a null query.
Tfpendataangrid::Tfpendataangrid(QWidget *parent)
    : ResultGrid(QStringLiteral("fpendataangrid"), dm() ? dm()->ZQpendataanview : nullptr,
                 QStringLiteral("&Hapus Data"), parent)
{
    gridpendaftaran = named<platform::ui::DataGrid>(nullptr, "gridpendaftaran");
    gridpendaftaran->setQuery(
        m_found, {RegistrationIdentifierColumn(), column("THP"), column("BLP"), column("HRP"), column("GOL"),
                  column("KE", "LOKASI"), column("NOPOK"), column("BKEL", "KELURAHAN"), column("BKEC", "KECAMATAN"),
                  column("BNAMA", "NAMA USAHA"), column("BAL", "ALAMAT USAHA"), column("PNAMA", "NAMA PEMILIK"),
                  column("PAL", "ALAMAT PEMILIK"), column("HRESPT", "TGL ESPT"), column("BLESPT", "BL ESPT"),
                  column("THESPT", "TH ESPT"), column("PAJAK", "PAJAK", GridColumn::Format::Money), column("NOSKP"),
                  column("RPSKP", "RP SKP", GridColumn::Format::Money)});
    // The print and the confirmation of the taxpayer grid stay hidden here.
    btcetak->hide();
    btcari->hide();
    layOut(gridpendaftaran);

    connect(cxButton3, &QPushButton::clicked, this, &Tfpendataangrid::cariLagi);
    connect(btnedit, &QPushButton::clicked, this, &Tfpendataangrid::ubahData);
    connect(cxButton1, &QPushButton::clicked, this, &Tfpendataangrid::hapusData);
}

void Tfpendataangrid::showResult(const returns::ReturnTable &table)
{
    // Only the table's name is kept, and it is resolved again on each edit or delete.
    m_table = table.table;
    btcari->hide();
    btcetak->setText(QStringLiteral("Cetak Daftar"));
    btnedit->show();
    lblpenanda->setText(QStringLiteral("0"));
    platform::ui::fitColumnsToContents(gridpendaftaran);
    updateEmptyText();
}

std::optional<ReturnKey> Tfpendataangrid::currentKey() const
{
    const Query *view = m_found;
    // Refuses with a message when no search has set a table, the view is closed, or no row is
    // current (recNo below 0).
    if (m_table.isEmpty() || !view->isOpen() || view->recNo() < 0) {
        Messages::warning(QStringLiteral("Belum ada data SPT yang dipilih...!!!"));
        return std::nullopt;
    }
    const returns::ReturnTable *table = returns::ReturnTableNamed(m_table);
    // A table name that ReturnTableNamed does not know gives nothing, and no message is shown.
    if (!table)
        return std::nullopt;
    return returns::KeyOfRow(*table, *view);
}

void Tfpendataangrid::ubahData()
{
    const std::optional<ReturnKey> key = currentKey();
    if (!key)
        return;
    // An empty refusal means the return was opened for editing; any other text is shown as a
    // warning.
    if (const QString refusal = OpenReturnForEdit(*key); !refusal.isEmpty())
        Messages::warning(refusal);
}

void Tfpendataangrid::hapusData()
{
    const std::optional<ReturnKey> key = currentKey();
    if (!key)
        return;
    // Any refusal text is shown, but only an empty text or ReturnNotFound refreshes the view, so
    // other refusals leave the lines as they were.
    const QString refusal = returns::DeleteReturn(*key);
    if (!refusal.isEmpty())
        Messages::warning(refusal);
    // The search runs again: without the deleted return, or the one gone meanwhile.
    if (refusal.isEmpty() || refusal == returns::ReturnNotFound)
        m_found->refresh();
}

// Goes through OpenReturnSearch, which first calls CloseOtherForms with the search's name and then
// opens the search.
void Tfpendataangrid::cariLagi() { OpenReturnSearch(); }
