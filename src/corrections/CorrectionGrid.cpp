/*
 * A correction grid showing the return rows a correction search found, with the hooks its members
 * use to act on the focused row. The constructor binds the grid to the found query, hides printing
 * and searching, and re-evaluates the member's buttons whenever the query opens, closes or moves.
 * focusedKey turns the focused row into a key through the table recorded by showResult. correct
 * asks each question, runs the member's correction and refreshes the rows. ubahData and cariLagi
 * hand off to the return entry and search windows.
 */
#include "corrections/CorrectionGrid.h"

#include "corrections/rules/CorrectionRules.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Messages.h"
#include "returns/OpenReturnForEdit.h"
#include "returns/ReturnStatements.h"
#include "returns/pendataancari.h"
#include "returns/rules/ReturnTables.h"
#include "services/ShellServices.h"
#include "services/udatamodul.h"

#include <QLabel>
#include <QPushButton>

using platform::db::Query;
using platform::ui::GridColumn;
using platform::ui::Messages;
using platform::ui::named;
using platform::ui::namedButton;

namespace {

GridColumn column(const char *field, const char *caption = nullptr,
                  GridColumn::Format format = GridColumn::Format::Plain)
{
    // Without a caption the column's heading is the field name itself, as for THP or NOSKP.
    return {QString::fromLatin1(field), QString::fromLatin1(caption ? caption : field), format};
}

const QString NothingShown = QStringLiteral("Tidak Ada Data Yang Ditampilkan...!!!");

} // namespace

CorrectionGrid::CorrectionGrid(const QString &name, const QString &cxButton1Text, QWidget *parent)
    : ResultGrid(name, dm() ? dm()->ZQpendataanview : nullptr, cxButton1Text, parent)
{
    gridpendaftaran = named<platform::ui::DataGrid>(nullptr, "gridpendaftaran");
    gridpendaftaran->setQuery(
        m_found, {column("PR", "NPWPD"), column("THP"), column("BLP"), column("HRP"), column("GOL"),
                  column("KE", "LOKASI"), column("NOPOK"), column("BKEL", "KELURAHAN"), column("BKEC", "KECAMATAN"),
                  column("BNAMA", "NAMA USAHA"), column("BAL", "ALAMAT USAHA"), column("PNAMA", "NAMA PEMILIK"),
                  column("PAL", "ALAMAT PEMILIK"), column("HRESPT", "TGL ESPT"), column("BLESPT", "BL ESPT"),
                  column("THESPT", "TH ESPT"), column("PAJAK", "PAJAK", GridColumn::Format::Money), column("NOSKP"),
                  column("RPSKP", "RP SKP", GridColumn::Format::Money)});
    cxButton4 = namedButton(nullptr, "cxButton4", QString());
    cxButton5 = namedButton(nullptr, "cxButton5", QString());
    cxButton6 = namedButton(nullptr, "cxButton6", QString());
    btcetak->setText(QStringLiteral("&Cetak Daftar"));
    btcetak->hide();
    btcari->hide();
    layOut(gridpendaftaran, {cxButton4, cxButton5, cxButton6});

    connect(cxButton3, &QPushButton::clicked, this, &CorrectionGrid::cariLagi);
    connect(btnedit, &QPushButton::clicked, this, &CorrectionGrid::ubahData);
    // Any change of row, opening or closing re-evaluates the member's buttons, so they never act
    // on a row that is no longer focused.
    if (m_found) {
        connect(m_found, &Query::currentRowChanged, this, [this] { updateButtons(); });
        connect(m_found, &Query::opened, this, [this] { updateButtons(); });
        connect(m_found, &Query::closed, this, [this] { updateButtons(); });
    }
}

void CorrectionGrid::showResult(const returns::ReturnTable &table)
{
    // The table name is kept because the grid's rows carry no table of their own; focusedKey needs
    // it to build keys.
    m_table = table.table;
    btcari->hide();
    btnedit->show();
    lblpenanda->setText(QStringLiteral("0"));
    platform::ui::fitColumnsToContents(gridpendaftaran);
    updateEmptyText();
    updateButtons();
}

std::optional<ReturnKey> CorrectionGrid::focusedKey(bool tell) const
{
    const returns::ReturnTable *table = returns::ReturnTableNamed(m_table);
    // Nothing is focused when the table name is unknown, or the query is missing, closed, empty or
    // has no current row. Each case returns nothing, with the message only when `tell` is set.
    if (!table || !m_found || !m_found->isOpen() || m_found->isEmpty() || m_found->recNo() < 0) {
        if (tell)
            Messages::show(NothingShown);
        return std::nullopt;
    }
    return returns::KeyOfRow(*table, *m_found);
}

std::optional<corrections::Correction> CorrectionGrid::focusedCorrection() const
{
    std::optional<ReturnKey> key = focusedKey();
    if (!key)
        return std::nullopt;
    // Cells are taken as display text, so the audit text shows a value the way the grid shows it.
    auto cell = [this](const char *field) {
        return platform::db::displayText(m_found->value(QString::fromLatin1(field)));
    };
    const corrections::CorrectedRow row{cell("NMREK"), cell("THP"),   cell("BLP"), cell("HRP"), cell("KE"),
                                        cell("GOL"),   cell("NOPOK"), cell("KEC"), cell("KEL")};
    return corrections::Correction{*key, corrections::CorrectedRowText(row)};
}

void CorrectionGrid::correct(const QStringList &questions,
                             const std::function<QString(const corrections::Correction &)> &run)
{
    // The focus is checked before any question, so no question is asked when nothing is shown.
    if (!focusedKey())
        return;
    for (const QString &question : questions)
        if (!Messages::ask(question))
            return;
    // The correction is read after the questions have been answered.
    const std::optional<corrections::Correction> c = focusedCorrection();
    const QString refusal = run(*c);
    if (!refusal.isEmpty()) {
        Messages::warning(refusal);
        // A RowGone refusal still refreshes the rows so the vanished row disappears. Any other
        // refusal leaves the grid as it was.
        if (refusal != corrections::RowGone)
            return;
    }
    m_found->refresh();
}

void CorrectionGrid::ubahData()
{
    const std::optional<ReturnKey> key = focusedKey();
    if (!key)
        return;
    // A refusal from opening the row for edit is shown, and the grid stays as it is.
    if (const QString refusal = OpenReturnForEdit(*key); !refusal.isEmpty())
        Messages::show(refusal);
}

void CorrectionGrid::cariLagi() { OpenReturnSearch(); }
