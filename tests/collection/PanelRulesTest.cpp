/*
 * Checks the pure rules behind the report panels without any window. A typed period or date is
 * read either into column conditions, a four-digit year and a month label, or into a refusal. The
 * tests also cover the labels for the assessment way and billboard kind, the billboard size
 * classes, and each tax kind's data-card template, columns and assessment way. They also check the
 * header and month column names the templates read. Every test is table-driven, and a failing row
 * names its input in the message.
 */
#include "collection/rules/PanelRules.h"

#include <gtest/gtest.h>

using namespace collection;

namespace {

// Renders the conditions as column=value pairs joined by spaces, so a whole list compares as one
// string; an empty list gives an empty string.
QString conditionsText(const QList<Condition> &list)
{
    QStringList out;
    for (const Condition &c : list)
        out << QStringLiteral("%1=%2").arg(c.first).arg(c.second);
    return out.join(QLatin1Char(' '));
}

TEST(PanelRulesTest, ThePeriodSelectsWhatIsTypedAndNamesItsMonth)
{
    const struct {
        const char *year, *month, *day;
        MonthNaming naming;
        // With ShortAsTyped the month label follows what was typed. A one-digit 5 gives the number
        // 05; a two-character 05 or 12 gives the month name, and so does any typed day. AlwaysName
        // turns 3 into Maret. The year label prefixes 20, so 99 becomes 2099, while the condition
        // keeps the number, so 05 gives THP=5.
        const char *conditions, *tahun, *bulan;
    } cases[] = {
        {"13", "", "", MonthNaming::ShortAsTyped, "THP=13", "2013", ""},
        {"13", "5", "", MonthNaming::ShortAsTyped, "THP=13 BLP=5", "2013", "05"},
        {"13", "05", "", MonthNaming::ShortAsTyped, "THP=13 BLP=5", "2013", "Mei"},
        {"13", "12", "", MonthNaming::ShortAsTyped, "THP=13 BLP=12", "2013", "Desember"},
        {"13", "5", "7", MonthNaming::ShortAsTyped, "THP=13 BLP=5 HRP=7", "2013", "Mei"},
        {"99", "1", "31", MonthNaming::ShortAsTyped, "THP=99 BLP=1 HRP=31", "2099", "Januari"},
        {"05", "1", "", MonthNaming::ShortAsTyped, "THP=5 BLP=1", "2005", "01"},
        // A day without a month, a month or a day without a year: ignored.
        {"13", "", "7", MonthNaming::ShortAsTyped, "THP=13", "2013", ""},
        {"", "5", "7", MonthNaming::ShortAsTyped, "", "", ""},
        // The data cards falling due always name the month.
        {"24", "3", "", MonthNaming::AlwaysName, "THP=24 BLP=3", "2024", "Maret"},
    };
    for (const auto &c : cases) {
        const PeriodSelection s = ReadPeriod(
            {QString::fromLatin1(c.year), QString::fromLatin1(c.month), QString::fromLatin1(c.day)}, c.naming);
        const QString which =
            QStringLiteral("%1/%2/%3")
                .arg(QString::fromLatin1(c.year), QString::fromLatin1(c.month), QString::fromLatin1(c.day));
        // None of these inputs is refused, not even those whose parts are ignored.
        EXPECT_TRUE(s.refusal.isEmpty()) << which.toStdString();
        EXPECT_EQ(conditionsText(s.conditions), QString::fromLatin1(c.conditions)) << which.toStdString();
        EXPECT_EQ(s.tahun, QString::fromLatin1(c.tahun)) << which.toStdString();
        EXPECT_EQ(s.bulan, QString::fromLatin1(c.bulan)) << which.toStdString();
    }
}

TEST(PanelRulesTest, APeriodOrDateThatIsNoNumberOrNoMonthIsRefusedBeforeAnyStatement)
{
    // The year must be plain digits: a letter, a leading space or a minus sign is refused. A
    // three- or four-digit year gets the two-digit message even when a month follows. Every
    // refusal comes with no conditions at all, so no statement is built from a partly valid
    // period.
    const struct {
        const char *year, *month, *day, *refusal;
    } cases[] = {
        {"1a", "", "", "Tahun Masa Pajak harus angka   !!!"},
        {" 3", "", "", "Tahun Masa Pajak harus angka   !!!"},
        {"-1", "", "", "Tahun Masa Pajak harus angka   !!!"},
        // A four-digit year is no year 2025 read as 4025, nor as year 20 and a month.
        {"2025", "", "", "Tahun Masa Pajak diisi dua angka saja, misalnya 25 untuk tahun 2025...!!!"},
        {"202", "5", "", "Tahun Masa Pajak diisi dua angka saja, misalnya 25 untuk tahun 2025...!!!"},
        {"13", "13", "", "Bulan Masa Pajak harus angka 1 sampai 12   !!!"},
        {"13", "0", "", "Bulan Masa Pajak harus angka 1 sampai 12   !!!"},
        {"13", "x", "", "Bulan Masa Pajak harus angka 1 sampai 12   !!!"},
        {"13", "5", "3'", "Tanggal Masa Pajak harus angka 1 sampai 31   !!!"},
        {"13", "5", "32", "Tanggal Masa Pajak harus angka 1 sampai 31   !!!"},
        {"13", "5", "0", "Tanggal Masa Pajak harus angka 1 sampai 31   !!!"},
    };
    for (const auto &c : cases) {
        const PeriodSelection s =
            ReadPeriod({QString::fromLatin1(c.year), QString::fromLatin1(c.month), QString::fromLatin1(c.day)});
        EXPECT_EQ(s.refusal, QString::fromLatin1(c.refusal)) << c.year << "/" << c.month << "/" << c.day;
        EXPECT_TRUE(s.conditions.isEmpty());
    }
    // ReadDateFilter maps the three parts onto the columns it is given and words its refusals with
    // the caption from CaptionsOfParts. Unlike ReadPeriod, it leaves tahun empty.
    const PeriodSelection entry =
        ReadDateFilter({QStringLiteral("24"), QStringLiteral("2"), QStringLiteral("9")},
                       {QStringLiteral("THSKP"), QStringLiteral("BLSKP"), QStringLiteral("HRSKP")},
                       CaptionsOfParts(QStringLiteral("TANGGAL TETAP")));
    EXPECT_EQ(conditionsText(entry.conditions), QStringLiteral("THSKP=24 BLSKP=2 HRSKP=9"));
    EXPECT_TRUE(entry.tahun.isEmpty());
    // A month of 14 is refused in the caption's own words.
    EXPECT_EQ(ReadDateFilter({QStringLiteral("24"), QStringLiteral("14"), QString()},
                             {QStringLiteral("THESPT"), QStringLiteral("BLESPT"), QStringLiteral("HRESPT")},
                             CaptionsOfParts(QStringLiteral("Tgl.Entry SPT")))
                  .refusal,
              QStringLiteral("Bulan Tgl.Entry SPT harus angka 1 sampai 12   !!!"));
}

TEST(PanelRulesTest, TheHeaderNamesTheAssessmentWayAndTheBillboardKind)
{
    const struct {
        const char *typed, *cara1, *cara2;
    } cases[] = {{"", "", ""},
                 {"S", "SELF ASSESMENT", "TETAP"},
                 {"s", "OFFICIAL ASSESMENT", "TETAP"},
                 {"O", "OFFICIAL ASSESMENT", "TETAP"},
                 {"I", "OFFICIAL ASSESMENT", "INSIDENTAL"},
                 {"B", "OFFICIAL ASSESMENT", "TETAP"}};
    for (const auto &c : cases) {
        EXPECT_EQ(AssessmentWayLabel(QString::fromLatin1(c.typed)), QString::fromLatin1(c.cara1)) << c.typed;
        EXPECT_EQ(BillboardKindLabel(QString::fromLatin1(c.typed)), QString::fromLatin1(c.cara2)) << c.typed;
    }
}

TEST(PanelRulesTest, TheSizeClassesMeetAtFourAndTwentyFourSquareMetres)
{
    // The class of an area: below 4 Mini, 4 to below 24 Midi, 24 and more Maxi.
    auto classOf = [](int area) {
        // Each class is an optional lower and upper bound, and the first class whose bounds hold
        // for the area names it; a bound that is absent does not limit. For 4, Mini's upper bound
        // excludes it and Midi's lower bound takes it.
        for (const char *name : {"Mini", "Midi", "Maxi"}) {
            const AreaRange r = *BillboardSizeClass(QString::fromLatin1(name));
            if ((!r.atLeast || area >= *r.atLeast) && (!r.below || area < *r.below))
                return QString::fromLatin1(name);
        }
        return QString();
    };
    EXPECT_EQ(classOf(3), QStringLiteral("Mini"));
    EXPECT_EQ(classOf(4), QStringLiteral("Midi"));
    EXPECT_EQ(classOf(23), QStringLiteral("Midi"));
    EXPECT_EQ(classOf(24), QStringLiteral("Maxi"));
    // The name must match exactly: empty, lower-case, unknown or padded names give no range.
    for (const char *other : {"", "mini", "Besar", "Maxi "})
        EXPECT_FALSE(BillboardSizeClass(QString::fromLatin1(other)).has_value()) << other;
}

TEST(PanelRulesTest, EachKindHasItsDataCardTemplateColumnsAndAssessmentWay)
{
    // Each row pairs a kind number and list with the template file, the first five columns, the
    // trailing columns, and what DataCardCara makes of a typed O. Kind 1 turns O into S and kind 3
    // into empty; the other kinds keep O.
    const struct {
        int ayt;
        DataCardList list;
        const char *templateName, *firstColumns, *lastColumns, *caraAfterO;
    } cases[] = {
        {1, DataCardList::Panel, "daftar kartu data pajak hotel.fr3", "wpr.BNAMA wpr.NOPOK KEC KEL wpr.BNAMA",
         "HRESPT PR GOL", "S"},
        {3, DataCardList::Panel, "daftar kartu data pajak hotel.fr3", "wpr.BNAMA wpr.NOPOK KEC KEL wpr.BNAMA",
         "HRESPT PR GOL", ""},
        {11, DataCardList::Panel, "daftar kartu data pajak BPHTB.fr3", "wpr.BNAMA wpr.NOPOK KEC KEL wpr.BNAMA",
         "PAJAK PR GOL", "O"},
        {23, DataCardList::Panel, "daftar kartu data pajak hotel.fr3", "wpr.BNAMA wpr.NOPOK KEC KEL wpr.BNAMA",
         "HRSPT PR GOL", "O"},
        {8, DataCardList::Panel, "daftar kartu data pajak aittanah.fr3", "wpr.BNAMA wpr.NOPOK KEC KEL wpr.BNAMA",
         "VOL PR GOL", "O"},
        {4, DataCardList::Panel, "DAFTAR KARTU DATA PAJAK REKLAME.fr3", "wpr.GOL wpr.NOPOK KEC KEL wpr.BNAMA",
         "HRSPT PR", "O"},
        {4, DataCardList::DueList, "DaftarJatuhTempo.fr3", "wpr.GOL wpr.NOPOK KEC KEL wpr.BNAMA", "HRARE PR", "O"},
        {1, DataCardList::DueList, "daftar kartu data pajak hotel.fr3", "wpr.BNAMA wpr.NOPOK KEC KEL wpr.BNAMA",
         "HRESPT PR GOL", "S"},
        {4, DataCardList::Assessment, "DAFTAR KARTU DATA PENETAPAN PAJAK REKLAME.fr3",
         "wpr.GOL wpr.NOPOK KEC KEL wpr.BNAMA", "KDRE PR", "O"},
        {8, DataCardList::Assessment, "daftar kartu data penetapan pajak aittanah.fr3",
         "wpr.BNAMA wpr.PNAMA wpr.NOPOK KEC KEL", "VOL PR GOL", "O"},
    };
    for (const auto &c : cases) {
        const DataCardLayout l = DataCardColumns(c.ayt, c.list);
        EXPECT_EQ(l.templateName, QString::fromLatin1(c.templateName)) << c.ayt;
        EXPECT_EQ(l.columns.mid(0, 5).join(QLatin1Char(' ')), QString::fromLatin1(c.firstColumns)) << c.ayt;
        // The layout's own last column, then the parts that complete the registration identifier.
        const QStringList last = QString::fromLatin1(c.lastColumns).split(QLatin1Char(' '));
        // Compares the tail of the column list that has the same length as the expected trailing
        // columns.
        EXPECT_EQ(l.columns.mid(l.columns.size() - last.size()), last) << c.ayt;
        // The operator typed "O".
        EXPECT_EQ(DataCardCara(l, QStringLiteral("O")), QString::fromLatin1(c.caraAfterO)) << c.ayt;
    }
    // The duplicated columns arrive twice; the kind 23 card has an empty turnover.
    EXPECT_EQ(DataCardColumns(4).columns.count(QStringLiteral("KE")), 2);
    EXPECT_TRUE(DataCardColumns(23).columns.contains(QStringLiteral("=RPOMZ")));
    // A typed S passes through for kind 11, and an empty typed value stays empty for kind 23.
    EXPECT_EQ(DataCardCara(DataCardColumns(11), QStringLiteral("S")), QStringLiteral("S"));
    EXPECT_EQ(DataCardCara(DataCardColumns(23), QString()), QString());
}

TEST(PanelRulesTest, TheHeaderAndTheMonthColumnsAreNamedAsTheTemplatesReadThem)
{
    // The thirteen names must come in this exact order and case; passing false leaves 11 of them.
    EXPECT_EQ(PanelHeaderFields().join(QLatin1Char(' ')),
              QStringLiteral("JUDUL TGLSPT thesptstr blesptstr hrespt petugas nip tahun bulan tglcetak "
                             "tglcetak_pnjng CARA1 CARA2"));
    EXPECT_EQ(PanelHeaderFields(false).size(), 11);
    // Each month column is the prefix followed by the lower-case month name, with January first.
    const QStringList months = MonthColumns(QStringLiteral("tungakan_"));
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months.first(), QStringLiteral("tungakan_januari"));
    EXPECT_EQ(months.at(4), QStringLiteral("tungakan_mei"));
    EXPECT_EQ(months.last(), QStringLiteral("tungakan_desember"));
}

} // namespace
