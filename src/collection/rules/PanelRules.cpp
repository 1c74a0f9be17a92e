/*
 * Turns the panel's small date edits into column conditions and header texts, and supplies the
 * fixed labels, billboard size classes and data-card column lists the panel's prints need.
 * ReadPeriod and ReadDateFilter both go through select. It takes the used parts in order via
 * partsUsed, checks each with partRefusal, and stops at the first refusal. ReadPeriod then derives
 * tahun and bulan from the accepted conditions. DataCardColumns picks a layout by list and tax
 * kind, and DataCardCara applies that layout's CARA rule to the typed text.
 */
#include "collection/rules/PanelRules.h"

#include "rules/Dates.h"

namespace collection {

namespace {

// Digits alone, at least one.
bool digits(const QString &text)
{
    // An empty edit is not digits, so a used part never reaches toInt empty.
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The parts used, in order: year; year and month; year, month and day. A
// part after an empty one is not used.
int partsUsed(const TypedDate &typed)
{
    if (typed.year.isEmpty())
        return 0;
    if (typed.month.isEmpty())
        return 1;
    return typed.day.isEmpty() ? 2 : 3;
}

// The refusal of a used part, empty when it holds a value the column can hold.
QString partRefusal(int part, const QString &text, const QString &caption)
{
    // A year accepts any run of one or two digits, so "7" and "25" pass and "025" or "2025" get
    // the two-digit refusal. A sign or a space makes it the "harus angka" refusal.
    if (part == 0) {
        if (!digits(text))
            return QStringLiteral("%1 harus angka   !!!").arg(caption);
        // "2025" is no year of two digits, and never the year 4025.
        return text.size() > 2 ? TwoDigitYearRefusal(caption) : QString();
    }
    const int last = part == 1 ? 12 : 31;
    // Text that is not digits, or longer than two characters, becomes 0 and falls outside the
    // range. So "005", "1a" and "13" as a month are all refused with the same 1-to-last message.
    const int value = digits(text) && text.size() <= 2 ? text.toInt() : 0;
    return value >= 1 && value <= last ? QString()
                                       : QStringLiteral("%1 harus angka 1 sampai %2   !!!").arg(caption).arg(last);
}

PeriodSelection select(const TypedDate &typed, const QStringList &columns, const PartCaptions &captions)
{
    PeriodSelection s;
    const int used = partsUsed(typed);
    const QString texts[] = {typed.year, typed.month, typed.day};
    const QString names[] = {captions.year, captions.month, captions.day};
    // On a refusal the conditions gathered so far are cleared, so a refusal never carries partial
    // conditions. `columns` must hold at least as many names as parts are used.
    for (int i = 0; i < used; ++i) {
        s.refusal = partRefusal(i, texts[i], names[i]);
        if (!s.refusal.isEmpty()) {
            s.conditions.clear();
            return s;
        }
        s.conditions.append({columns.at(i), texts[i].toInt()});
    }
    return s;
}

} // namespace

PartCaptions CaptionsOfParts(const QString &label)
{
    return {QStringLiteral("Tahun ") + label, QStringLiteral("Bulan ") + label, QStringLiteral("Tanggal ") + label};
}

QString TwoDigitYearRefusal(const QString &caption)
{
    return QStringLiteral("%1 diisi dua angka saja, misalnya 25 untuk tahun 2025...!!!").arg(caption);
}

PeriodSelection ReadPeriod(const TypedDate &typed, MonthNaming naming, const PartCaptions &captions)
{
    PeriodSelection s = select(typed, {QStringLiteral("THP"), QStringLiteral("BLP"), QStringLiteral("HRP")}, captions);
    if (!s.refusal.isEmpty() || s.conditions.isEmpty())
        return s;
    // A year typed "13" gives tahun "2013". A year-only period leaves bulan empty.
    s.tahun = QString::number(2000 + s.conditions.at(0).second);
    if (s.conditions.size() >= 2) {
        const int month = s.conditions.at(1).second;
        // Only a period of exactly year and month with a one-character month keeps the typed form:
        // "5" reads "05". "05", or any period with a day, uses the MonthName of the number.
        const bool asTyped = naming == MonthNaming::ShortAsTyped && s.conditions.size() == 2 && typed.month.size() == 1;
        s.bulan = asTyped ? QLatin1Char('0') + typed.month : MonthName(month);
    }
    return s;
}

PeriodSelection ReadDateFilter(const TypedDate &typed, const QStringList &columns, const PartCaptions &captions)
{
    return select(typed, columns, captions);
}

QString AssessmentWayLabel(const QString &cara)
{
    if (cara.isEmpty())
        return QString();
    // The match is exact, so a lower-case "s" labels as OFFICIAL.
    return cara == QLatin1String("S") ? QStringLiteral("SELF ASSESMENT") : QStringLiteral("OFFICIAL ASSESMENT");
}

QString BillboardKindLabel(const QString &kdre)
{
    if (kdre.isEmpty())
        return QString();
    // As with CARA1, only an exact upper-case "I" labels as INSIDENTAL.
    return kdre == QLatin1String("I") ? QStringLiteral("INSIDENTAL") : QStringLiteral("TETAP");
}

std::optional<AreaRange> BillboardSizeClass(const QString &text)
{
    // The bounds meet without overlap: an area of exactly 4 is Midi and exactly 24 is Maxi. The
    // texts match case-sensitively.
    if (text == QLatin1String("Mini"))
        return AreaRange{std::nullopt, 4};
    if (text == QLatin1String("Midi"))
        return AreaRange{4, 24};
    if (text == QLatin1String("Maxi"))
        return AreaRange{24, std::nullopt};
    return std::nullopt;
}

namespace {

// Splits on spaces and drops empty pieces, so repeated spaces in a column list add no blank
// column.
QStringList words(const char *text) { return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// The billboard card up to its location scores and sizes, the tariff and the period.
const char *const BillboardCard = "wpr.GOL wpr.NOPOK KEC KEL wpr.BNAMA KE KTRE1 KTRE2 KE JUMREK JAM KAW FJ ST SP "
                                  "PANJANG LEBAR JUHR NITI IDX TARIFRP HARGA THP BLP HRP PAJAK";

// Every card list prints the registration identifier under NPWPD: after the
// layout's columns the return's PR, and its GOL where the register's is not
// taken already.
DataCardLayout layout(const char *templateName, QStringList columns, DataCardLayout::Cara cara, const char *value = "")
{
    // PR is always appended. The billboard layouts already hold wpr.GOL through BillboardCard, so
    // they end with PR alone, while every other layout ends with PR and GOL.
    columns << QStringLiteral("PR");
    if (!columns.contains(QStringLiteral("wpr.GOL")))
        columns << QStringLiteral("GOL");
    return {QString::fromLatin1(templateName), columns, cara, QString::fromLatin1(value)};
}

} // namespace

DataCardLayout DataCardColumns(int ayt, DataCardList list)
{
    using Cara = DataCardLayout::Cara;
    // The DueList and Assessment cases are checked before the switch and so take precedence. For
    // any other tax kind those lists fall through to the switch's plain layouts, so DueList with
    // AYT 8 prints the plain groundwater card.
    if (list == DataCardList::DueList && ayt == 4)
        return layout("DaftarJatuhTempo.fr3",
                      words(BillboardCard) + words("THSPT BLSPT HRSPT THMRE BLMRE HRMRE THARE BLARE HRARE"), Cara::Set,
                      "O");
    if (list == DataCardList::Assessment && ayt == 8)
        return layout("daftar kartu data penetapan pajak aittanah.fr3",
                      words("wpr.BNAMA wpr.PNAMA wpr.NOPOK KEC KEL wpr.BAL wpr.PAL JEN THP BLP HRP RPOMZ THSPT BLSPT "
                            "HRSPT PAJAK VOL"),
                      Cara::Set, "O");
    if (list == DataCardList::Assessment && ayt == 4)
        return layout("DAFTAR KARTU DATA PENETAPAN PAJAK REKLAME.fr3",
                      words(BillboardCard) + words("THSKP BLSKP HRSKP THBSKP BLBSKP HRBSKP KDRE"), Cara::Set, "O");
    switch (ayt) {
    case 11:
        return layout("daftar kartu data pajak BPHTB.fr3",
                      words("wpr.BNAMA wpr.NOPOK KEC KEL wpr.BNAMA wpr.PNAMA JEN THP BLP HRP RPOMZ THSPT BLSPT HRSPT "
                            "PAJAK"),
                      Cara::Keep);
    case 8:
        return layout("daftar kartu data pajak aittanah.fr3",
                      words("wpr.BNAMA wpr.NOPOK KEC KEL wpr.BNAMA JEN THP BLP HRP RPOMZ THSPT BLSPT HRSPT PAJAK VOL"),
                      Cara::Set, "O");
    case 23:
        return layout("daftar kartu data pajak hotel.fr3",
                      words("wpr.BNAMA wpr.NOPOK KEC KEL wpr.BNAMA JEN THP BLP HRP =RPOMZ THSPT BLSPT HRSPT"),
                      Cara::Keep);
    case 4:
        return layout("DAFTAR KARTU DATA PAJAK REKLAME.fr3", words(BillboardCard) + words("THSPT BLSPT HRSPT"),
                      Cara::Set, "O");
    // Every AYT not named above uses the hotel template. AYT 3 clears CARA, and the others set it
    // to "S".
    default:
        // Entertainment lists every assessment way; the other monthly taxes the self-assessed returns.
        return layout("daftar kartu data pajak hotel.fr3",
                      words("wpr.BNAMA wpr.NOPOK KEC KEL wpr.BNAMA JEN THP BLP HRP RPOMZ THSPT BLSPT HRSPT THESPT "
                            "BLESPT HRESPT"),
                      ayt == 3 ? Cara::Clear : Cara::Set, ayt == 3 ? "" : "S");
    }
}

QString DataCardCara(const DataCardLayout &layout, const QString &typed)
{
    // Keep leaves the typed text as it is. Set and Clear ignore it.
    switch (layout.cara) {
    case DataCardLayout::Cara::Set:
        return layout.caraValue;
    case DataCardLayout::Cara::Clear:
        return QString();
    case DataCardLayout::Cara::Keep:
        break;
    }
    return typed;
}

QStringList PanelHeaderFields(bool withPrintDates)
{
    // Nine fields always, then the two print dates when asked, then CARA1 and CARA2: thirteen or
    // eleven in all.
    QStringList fields = words("JUDUL TGLSPT thesptstr blesptstr hrespt petugas nip tahun bulan");
    if (withPrintDates)
        fields << QStringLiteral("tglcetak") << QStringLiteral("tglcetak_pnjng");
    return fields << QStringLiteral("CARA1") << QStringLiteral("CARA2");
}

QStringList MonthColumns(const QString &prefix)
{
    QStringList columns;
    // Twelve columns, January first, each lower-cased from MonthName. With prefix "tungakan_", the
    // first is "tungakan_januari".
    for (int month = 1; month <= 12; ++month)
        columns << prefix + MonthName(month).toLower();
    return columns;
}

} // namespace collection
