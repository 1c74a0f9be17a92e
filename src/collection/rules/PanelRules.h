#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

// The rules of the report filter panel that the arrears, receivables, due
// and data-card lists share: what the typed period and dates select, the
// header texts they give, the size classes of billboards and the data-card
// column lists of each tax kind. Plain values in, plain values out; the
// panel's plan binds them into its statement.
namespace collection {

// A column and the number it must equal.
using Condition = QPair<QString, int>;

// How the header names the month of a period of year and month only.
enum class MonthNaming {
    ShortAsTyped, // a one-character month reads "0" and the month ("05"), two characters the month's name
    AlwaysName,   // the month's name, however it was typed
};

// A period or a date typed as year (two digits, the year minus 2000), month
// and day into three small edits.
struct TypedDate {
    QString year, month, day;
};

// The names messages give the three small edits of a typed date: "Tahun
// <label>", "Bulan <label>" and "Tanggal <label>", the label being the caption
// beside them ("Tahun MASA PAJAK").
struct PartCaptions {
    QString year, month, day;
};
PartCaptions CaptionsOfParts(const QString &label);

// A year edit holds the year's last two digits (25 for 2025), as the columns
// store it: the refusal of anything longer, a four-digit year above all.
QString TwoDigitYearRefusal(const QString &caption);

// What a typed period selects: a refusal (nothing may run), or the
// conditions on the three columns given and the header's tahun and bulan.
struct PeriodSelection {
    QString refusal;
    QList<Condition> conditions;
    QString tahun, bulan;
};

// The tax period (THP, BLP, HRP): year, month and day all given select the
// day, year and month the month, the year alone the year; without a year
// nothing is selected (a month or a day without what stands before it is
// ignored). tahun is 2000 + the year ("2013"); bulan is empty for a year
// alone, else the month's Indonesian name, except that a period of year and
// month typed with a one-character month reads "0" and the month under
// ShortAsTyped. A used part that is not a whole number, a year of more than
// two digits, a month outside 1 to 12 or a day outside 1 to 31 is refused
// with a message naming its edit by `captions`.
PeriodSelection ReadPeriod(const TypedDate &typed, MonthNaming naming = MonthNaming::ShortAsTyped,
                           const PartCaptions &captions = CaptionsOfParts(QStringLiteral("Masa Pajak")));

// The entry date (THESPT, BLESPT, HRESPT) or the assessment date of the
// data-card lists: year, month and day, year and month, or the year alone;
// without a year nothing. Refusals as for the period.
PeriodSelection ReadDateFilter(const TypedDate &typed, const QStringList &columns, const PartCaptions &captions);

// Header CARA1 of a typed assessment way: "SELF ASSESMENT" for exactly "S",
// "OFFICIAL ASSESMENT" for any other text, empty for none.
QString AssessmentWayLabel(const QString &cara);
// Header CARA2 of a typed billboard kind: "INSIDENTAL" for exactly "I",
// "TETAP" for any other text, empty for none.
QString BillboardKindLabel(const QString &kdre);

// The billboard area (length times width in square metres) of a size class:
// "Mini" below 4, "Midi" from 4 to below 24, "Maxi" 24 and more; no limits
// (nothing) for any other text.
struct AreaRange {
    std::optional<int> atLeast; // area >= atLeast
    std::optional<int> below;   // area < below
};
std::optional<AreaRange> BillboardSizeClass(const QString &text);

// Which data-card list asks.
enum class DataCardList {
    Panel,      // the data-card list of the panel ("Cetak Kartu Data")
    DueList,    // the billboard due list: its own template and the display period for billboards
    Assessment, // the assessment data cards: their own templates for groundwater and billboards
};

// What a data-card list of a tax kind (AYT) prints: the template, the
// columns after the account name (a column "wpr.X" of the register, "=X" an
// empty text named X, any other one of the kind's return table; a column may
// come twice and then arrives twice; the last ones, PR and GOL of the return
// where the register's GOL is not taken, complete the registration
// identifier), and the assessment way it writes into
// the panel's CARA edit before the filters are read.
struct DataCardLayout {
    QString templateName;
    QStringList columns;
    enum class Cara { Keep, Set, Clear } cara = Cara::Keep;
    QString caraValue; // with Set
};
DataCardLayout DataCardColumns(int ayt, DataCardList list = DataCardList::Panel);
// The CARA text after the layout of the kind was applied to what was typed.
QString DataCardCara(const DataCardLayout &layout, const QString &typed);

// The one-row header of the panel prints: JUDUL, TGLSPT, thesptstr,
// blesptstr, hrespt, petugas, nip, tahun, bulan, tglcetak, tglcetak_pnjng,
// CARA1, CARA2; without the two print dates the eleven others.
QStringList PanelHeaderFields(bool withPrintDates = true);

// The Indonesian month names in lower case, "januari" to "desember", each
// after the prefix: the column names of the month pivots ("tungakan_januari").
QStringList MonthColumns(const QString &prefix);

} // namespace collection
