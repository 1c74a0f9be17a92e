#pragma once

#include "collection/rules/PanelRules.h"
#include "platform/db/BoundStatement.h"

#include <QDate>
#include <QDateTime>
#include <QVariant>

#include <optional>

namespace collection {

// The account parts of a "tblrek" row (the restriction of a list to a tax kind).
struct AccountParts {
    QVariant pend, pad, pjk, ayt, jen;
};

// The tax kind chosen in the panel: its name, its AYT and its account parts.
struct ChosenKind {
    QString name;
    int ayt = 0;
};

// What the panel's controls hold when a print is asked for. A hidden control
// reads empty, so it never filters.
struct PanelInputs {
    TypedDate period; // Edit13, Edit14, Edit15
    TypedDate dates;  // thetahun, bletahun, hretahun
    // The names of those edits in messages (fieldCaption of each).
    PartCaptions periodCaptions = CaptionsOfParts(QStringLiteral("Masa Pajak"));
    PartCaptions dateCaptions = CaptionsOfParts(QStringLiteral("Tgl.Entry SPT"));
    std::optional<ChosenKind> kind;      // DBLookupComboBox1; none when nothing is chosen
    std::optional<AccountParts> subKind; // the current row of the sub-kind list; none when it is empty
    bool subKindChosen = false;          // DBLookupComboBox2 shows a text
    QString cara;                        // Edit16
    QVariant street, district;           // KODE and KEC of the chosen street and district; NULL for none
    QString kdre;                        // Edit17
    QString sizeClass;                   // ComboBox1
    QDate shownOn;                       // dateentryspt: the server's date when the window was shown
    QDateTime now;                       // the server's time of the print
};

// The one-row header of a panel print (PanelHeaderFields), its values as texts.
struct PanelHeader {
    QString judul, tglspt, thesptstr, blesptstr, hrespt, petugas, nip, tahun, bulan, tglcetak, tglcetakPanjang, cara1,
        cara2;
    // The header row, every value bound (HeaderRow); eleven columns without the print dates.
    platform::db::BoundStatement statement(bool withPrintDates = true) const;
};

// A print of the panel, planned from its inputs: the steps of "&Cetak" turn
// the inputs into bound conditions and header values; the window only runs
// what comes out. Each step that can refuse returns false with `refusal` set,
// and nothing may then be run.
class PanelPlan {
public:
    explicit PanelPlan(const PanelInputs &inputs);

    // The tax kind is chosen ("Jenis Pajak Harus di Tentukan   !!!"); the header's JUDUL is its name.
    bool requireKind();
    // The typed period (tahun and bulan of the header) and the typed date
    // filter on the three columns given, a refusal naming the edits by the
    // inputs' captions (or, for the dates, by the parts of `label` when given).
    bool readPeriod(MonthNaming naming = MonthNaming::ShortAsTyped);
    bool readDates(const QStringList &columns = {QStringLiteral("THESPT"), QStringLiteral("BLESPT"),
                                                 QStringLiteral("HRESPT")},
                   const QString &label = QString());
    // The return table of the kind and the sub-kind row whose account parts
    // restrict the list; `notFound` when either is missing.
    bool requireTable(const QString &notFound = QStringLiteral("Data Tidak Ditemukan...!!!"));
    // Refuses with the text; always false.
    bool refuse(const QString &text);

    const QString &table() const { return m_table; }
    int taxKind() const { return m_inputs.kind ? m_inputs.kind->ayt : 0; }
    const PanelInputs &inputs() const { return m_inputs; }
    // A column of the return table: "t".COLUMN.
    QString t(const QString &column) const;

    // The fragments, each " AND ..." with its values bound into `rows`, or
    // empty when its input is not set.
    QString kindRestriction(); // PEND, PAD, PJK and AYT of the sub-kind row
    QString periodFragment();  // from readPeriod
    // The year typed (two digits, as stored) after readPeriod; none without one.
    std::optional<int> periodYear() const;
    QString datesFragment();                   // from readDates
    QString caraFragment(const QString &cara); // sets CARA1
    QString streetFragment();
    QString districtFragment();
    QString kdreFragment();    // on "sptre"; sets CARA2
    QString sizeFragment();    // on "sptre"
    QString subKindFragment(); // JEN of the sub-kind, when one is chosen
    // The CARA, street and district fragments (CARA from the typed text), then KDRE.
    QString filterText();
    QString filterText(const QString &cara, bool withSubKind = false);

    // The officer of the report group for the kind, into the header.
    void sign(const QString &group);

    QString refusal;
    platform::db::BoundStatement rows; // the list's statement; fragments bind into it
    PanelHeader header;
    bool printDates = true; // the header's tglcetak and tglcetak_pnjng
    // A header of the member's own columns, instead of the panel's.
    std::optional<platform::db::BoundStatement> ownHeader;
    platform::db::BoundStatement headerRow() const { return ownHeader ? *ownHeader : header.statement(printDates); }
    QString templateName;
    QString status; // a line for the status bar after the print (empty clears it)

private:
    const PanelInputs m_inputs;
    QString m_table;
    PeriodSelection m_period, m_dates;
    QString conditions(const QList<Condition> &conditions);
};

// The account name of a return row, joined once per account so that a row
// stays one row when two accounts share a code: "LEFT JOIN (...) <alias> ON
// ..." over the table's PEND, PAD, PJK, AYT and JEN; <alias>.NMREK is the name.
QString AccountNameJoin(const QString &table, const QString &alias);

// The select list of columns named as in DataCardLayout: "wpr.X" of the
// register, "=X" an empty text named X, any other of the return table.
QString SelectList(const QStringList &columns, const QString &table);

// The data-card rows of a kind: the account name as NMREKening, then the
// layout's columns, from the register joined with the kind's table and the
// account names; the caller appends " WHERE ...".
QString DataCardSelect(const QStringList &columns, const QString &table);

// The day a billboard's display ends as one number, exactly as the schema's
// index on "sptre" writes it, and the test that the three columns hold a real date.
QString DisplayEndKey();
QString DisplayEndIsRealDate();
// The same day as a number from a date: (year - 2000) * 10000 + month * 100 + day.
int StoredDateKey(const QDate &date);

} // namespace collection
