/*
 * Exercises referencefile::Parse and Describe on texts built in memory. A text has sections named
 * in square brackets, each with a semicolon-separated header and then rows whose values are
 * converted to the column's type. Helpers build a small two-section file and read back one cell of
 * a parsed section by table and column name. The tests cover exact decimal text, quoting, layout
 * freedoms, the order of sections and of problems, and values normalized to the reader's spelling.
 * A problem in one section leaves Contents with no sections at all.
 */
#include "office/rules/ReferenceFile.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace referencefile;

namespace {

// Header of the tblrek section: 17 column names, in the order the row in oneAccount follows.
const char *const AccountHeader = "URS;PEM;ORG;PRG;KGT;DIN;BID;PEND;PAD;PJK;AYT;JEN;SUB;NMREK;PCT;NOPD;SATUAN";
// Header of the tabbdu section: 8 column names, matching the 8 values of the type row in
// oneAccount.
const char *const TypeHeader = "KDBU;NMBU;GOL;PEND;PAD;PJK;AYAT;JENIS";

// A file of one hotel account (its PCT given) and one business type of it.
QByteArray oneAccount(const QByteArray &pct, const QByteArray &name = "Hotel Melati")
{
    // The type row's PEND, PAD, PJK, AYAT and JENIS (4.1.1.1.2) equal the account row's PEND, PAD,
    // PJK, AYT and JEN, so the type's account is in the same file. NOPD and SATUAN are left empty
    // after PCT.
    return QByteArray("[tblrek]\n") + AccountHeader + "\n1;20;1;20;26;0;0;4;1;1;1;2;0;" + name + ";" + pct +
           ";;\n[tabbdu]\n" + TypeHeader + "\nHTL2;Hotel Melati;3;4;1;1;1;2\n";
}

// Finds the first section whose table is named `table` and reads the cell through QList::value, so
// a row or index out of range yields an empty QVariant rather than a crash. A missing section
// records a test failure and also returns an empty QVariant.
QVariant value(const Contents &c, const QString &table, const char *column, int row = 0)
{
    // Table names are compared exactly, so callers pass the lower-case names the parser reports,
    // such as tblrek.
    for (const Section &s : c.sections)
        if (s.table->name == table)
            return s.rows.value(row).values.value(s.table->columnIndex(QString::fromLatin1(column)));
    ADD_FAILURE() << "no section " << table.toStdString();
    return {};
}

TEST(ReferenceFileTest, RatesAreKeptAsExactDecimalText)
{
    const struct {
        const char *typed, *stored;
    } cases[] = {{"10", "10"},   {"2.5", "2.5"}, {"02.50", "2.5"},
                 {"0.1", "0.1"}, {"0", "0"},     {"99999.9999", "99999.9999"},
                 {"7.000", "7"}};
    // Each rate goes through a whole file, so it is also validated against the other columns.
    // Leading zeros and trailing fraction zeros are dropped: 02.50 becomes 2.5 and 7.000 becomes
    // 7. The result stays text.
    for (const auto &c : cases) {
        const Contents parsed = Parse(oneAccount(c.typed));
        ASSERT_TRUE(parsed.problems.isEmpty())
            << c.typed << ": " << Describe(QStringLiteral("f"), parsed.problems).toStdString();
        const QVariant pct = value(parsed, QStringLiteral("tblrek"), "PCT");
        EXPECT_EQ(pct.typeId(), QMetaType::QString) << c.typed << ": never a binary floating-point number";
        EXPECT_EQ(pct.toString(), QString::fromLatin1(c.stored)) << c.typed;
    }
    // An empty PCT and the empty NOPD after it both parse to a null QVariant. The integer column
    // JEN in the same row comes back as qlonglong 2, not as text.
    const Contents empty = Parse(oneAccount(""));
    ASSERT_TRUE(empty.problems.isEmpty());
    EXPECT_TRUE(value(empty, QStringLiteral("tblrek"), "PCT").isNull()) << "an empty rate is no rate";
    EXPECT_TRUE(value(empty, QStringLiteral("tblrek"), "NOPD").isNull());
    EXPECT_EQ(value(empty, QStringLiteral("tblrek"), "JEN"), QVariant(qlonglong(2)));
}

TEST(ReferenceFileTest, QuotedValuesMayHoldSeparatorsAndQuotes)
{
    // A value wrapped in double quotes may hold the separator, and a doubled quote inside it
    // collapses to one. Spaces outside the quotes are trimmed, but those inside are kept. Quotes
    // in the middle of an unquoted value are taken literally.
    const struct {
        const char *typed, *stored;
    } cases[] = {
        {"\"Hotel; Losmen\"", "Hotel; Losmen"}, {"\"Hotel \"\"Mawar\"\"\"", "Hotel \"Mawar\""},
        {"  Hotel Mawar  ", "Hotel Mawar"},     {" \"  Hotel  \" ", "  Hotel  "},
        {"Hotel \"Mawar\"", "Hotel \"Mawar\""}, // quotes inside an unquoted value stay as typed
    };
    for (const auto &c : cases) {
        // Only the NMREK field changes between cases; the rate 10 keeps the rest of the file
        // valid.
        const Contents parsed = Parse(oneAccount("10", c.typed));
        ASSERT_TRUE(parsed.problems.isEmpty())
            << c.typed << ": " << Describe(QStringLiteral("f"), parsed.problems).toStdString();
        EXPECT_EQ(value(parsed, QStringLiteral("tblrek"), "NMREK").toString(), QString::fromUtf8(c.stored)) << c.typed;
    }
}

TEST(ReferenceFileTest, LayoutFreedomsOfAnEditedFile)
{
    // A byte-order mark, Windows line ends, comments, blank lines, the sections
    // in another order and a header in another order and case.
    const QByteArray text = "\xEF\xBB\xBF# kantor kami\r\n"
                            "[tabbdu]\r\n"
                            "kdbu;GOL;NMBU;PEND;PAD;PJK;AYAT;JENIS\r\n"
                            "\r\n"
                            "  # rumah makan di caf\xE9 (bukan UTF-8, tetapi hanya catatan)\r\n"
                            "RM1;3;Rumah Makan;4;1;1;2;1\r\n"
                            "[ TBLREK ]\r\n"
                            "NMREK;PCT;URS;PEM;ORG;PRG;KGT;DIN;BID;PEND;PAD;PJK;AYT;JEN;SUB;NOPD;SATUAN\r\n"
                            "Rumah Makan;10;1;20;1;20;26;0;0;4;1;1;2;1;0;;\r\n";
    // The text starts with a UTF-8 byte-order mark, uses CRLF line ends and has a comment holding
    // a Latin-1 byte. Parsing must still report no problem, so comment lines are skipped before
    // any UTF-8 check. The section name is trimmed and matched without regard to case, as are
    // header names such as kdbu.
    const Contents parsed = Parse(text);
    ASSERT_TRUE(parsed.problems.isEmpty()) << Describe(QStringLiteral("f"), parsed.problems).toStdString();
    ASSERT_EQ(parsed.sections.size(), 2);
    // Sections come back in the order of Tables(), so tblrek is first although the file writes it
    // second.
    EXPECT_EQ(parsed.sections[0].table->name, QStringLiteral("tblrek")) << "accounts first, as Tables() orders them";
    // Line numbers count every physical line, including the comment lines and the blank line: the
    // account row is the ninth line of the text.
    EXPECT_EQ(parsed.sections[0].rows.first().line, 9);
    EXPECT_EQ(value(parsed, QStringLiteral("tblrek"), "NMREK").toString(), QStringLiteral("Rumah Makan"));
    // Cells are found through the header, not by position: NMREK leads this header, yet AYT still
    // reads 2 and GOL reads 3.
    EXPECT_EQ(value(parsed, QStringLiteral("tblrek"), "AYT"), QVariant(qlonglong(2)));
    EXPECT_EQ(value(parsed, QStringLiteral("tabbdu"), "KDBU").toString(), QStringLiteral("RM1"));
    EXPECT_EQ(value(parsed, QStringLiteral("tabbdu"), "GOL"), QVariant(qlonglong(3)));
}

TEST(ReferenceFileTest, ProblemsComeInLineOrderWithTheFileName)
{
    const QByteArray text = QByteArray("[tblrek]\n") + AccountHeader +
                            "\n1;20;1;20;26;0;0;4;1;1;1;0;0;Pajak Hotel;sepuluh;;\n"
                            "1;20;1;20;26;0;0;4;1;1;x;1;0;Hotel;10;;\n";
    const Contents parsed = Parse(text);
    EXPECT_TRUE(parsed.sections.isEmpty()) << "a refused file offers nothing to load";
    // Describe prefixes each problem with the given file name and its line, and joins the problems
    // with newlines in line order.
    EXPECT_EQ(Describe(QStringLiteral("kantor.txt"), parsed.problems),
              QStringLiteral("kantor.txt:3: kolom PCT berisi \"sepuluh\", bukan angka (pecahan ditulis dengan titik, "
                             "misalnya 2.5)\n"
                             "kantor.txt:4: kolom AYT berisi \"x\", bukan bilangan bulat"));
}

QByteArray section(const char *name, std::initializer_list<const char *> lines)
{
    // Builds [name] followed by each given line with a newline. The lines are passed as they are,
    // so headers and rows must already hold their semicolons.
    QByteArray text = QByteArray("[") + name + "]\n";
    for (const char *l : lines)
        text += QByteArray(l) + '\n';
    return text;
}

// Volume tier header: the lower bound, the width (0 for the open top tier), the name of a column
// of refairtanahpemakai, and a note.
const char *const TierHeader =
    "refairtanahvolume_batasbawah;refairtanahvolume_bobot;refairtanahvolume_field;refairtanahvolume_keterangan";
// The three billboard score weights; the section allows one row only.
const char *const WeightHeader = "refbobotreklame_kjalan;refbobotreklame_sudutpandang;refbobotreklame_ketinggian";
// Dismantling class header: the class name, which is the key, its difficulty index and its price.
const char *const ClassHeader = "refjabongreklame_uraian;refjabongreklame_idxkesulitan;refjabongreklame_harga";

TEST(ReferenceFileTest, EachSectionStandsAloneAndReplacesOnlyItsTable)
{
    // Neither section needs tblrek or tabbdu, and each parses on its own. The quoted street name
    // keeps its semicolon.
    const Contents parsed = Parse(section("tabjalan", {"KODE;NMJLN", "1;Jl. Mawar", "2;\"Jl. Melati; Gang 2\""}) +
                                  section("refbobotreklame", {WeightHeader, "50;25;25.5"}));
    ASSERT_TRUE(parsed.problems.isEmpty()) << Describe(QStringLiteral("f"), parsed.problems).toStdString();
    ASSERT_EQ(parsed.sections.size(), 2);
    EXPECT_EQ(parsed.sections[0].table->name, QStringLiteral("tabjalan"));
    // Row index 1 is the second street, the quoted one.
    EXPECT_EQ(value(parsed, QStringLiteral("tabjalan"), "NMJLN", 1).toString(), QStringLiteral("Jl. Melati; Gang 2"));
    // ketinggian is a decimal column, so 25.5 is kept as the text 25.5.
    EXPECT_EQ(value(parsed, QStringLiteral("refbobotreklame"), "refbobotreklame_ketinggian").toString(),
              QStringLiteral("25.5"));
}

TEST(ReferenceFileTest, AColumnNamedByValueIsOneTheReaderHasInItsOwnSpelling)
{
    // Values of a column that names another column are rewritten in the reader's spelling. A
    // tariff kind's price column comes back upper case (tarif1 becomes TARIF1). A tier's
    // user-class column comes back lower case.
    const Contents parsed = Parse(section("refjenisreklametarif", {"REFJENISREKLAMETARIF_ID;REFJENISREKLAMETARIF_NAMA;"
                                                                   "REFJENISREKLAMETARI_FIELDTARIF",
                                                                   "1;Umum;tarif1", "2;Rokok;TARIF6"}) +
                                  section("refairtanahvolume", {TierHeader, "0;0;REFAIRTANAHPEMAKAI_VOL6;semua"}));
    ASSERT_TRUE(parsed.problems.isEmpty()) << Describe(QStringLiteral("f"), parsed.problems).toStdString();
    EXPECT_EQ(value(parsed, QStringLiteral("refjenisreklametarif"), "REFJENISREKLAMETARI_FIELDTARIF").toString(),
              QStringLiteral("TARIF1"));
    EXPECT_EQ(value(parsed, QStringLiteral("refairtanahvolume"), "refairtanahvolume_field").toString(),
              QStringLiteral("refairtanahpemakai_vol6"));
}

// A section with a missing column, a duplicate key, a non-number in a number
// column, or rows a computation cannot read is refused whole with the line
// and the reason.
TEST(ReferenceFileTest, ASectionAComputationCannotReadIsRefusedWithTheLineAndTheReason)
{
    const struct {
        const char *what;
        QByteArray text;
        const char *refusal;
    } cases[] = {
        {"a missing column",
         section("refairtanahsda", {"refairtanahsda_periode;refairtanahsda_urut;refairtanahsda_nama", "2013;1;Baik"}),
         "f:2: kolom refairtanahsda_bobot tidak ada di baris judul bagian [refairtanahsda]"},
        {"a duplicate key written another way",
         section("refairtanahvolume", {TierHeader, "0;50;refairtanahpemakai_vol1;", "50.00;0;refairtanahpemakai_vol2;",
                                       "050;0;refairtanahpemakai_vol3;"}),
         "f:5: batas bawah 50 sudah ada di baris 4"},
        {"a duplicate key of two columns",
         section("refsudutpandang",
                 {"refjenis_reklame;refsudutpandang_nama;refsudutpandang_skor", "1;Satu Arah;10", "1;Satu Arah;20"}),
         "f:4: jenis reklame dan sudut pandang 1.Satu Arah sudah ada di baris 3"},
        {"a word in a number column", section("refbobotreklame", {WeightHeader, "lima puluh;25;25"}),
         "f:3: kolom refbobotreklame_kjalan berisi \"lima puluh\", bukan angka (pecahan ditulis dengan titik, "
         "misalnya 2.5)"},
        {"a fraction in a whole price",
         section("tblrnd", {"URS;PEM;ORG;PRG;KGT;DIN;BID;PEND;PAD;PJK;AYT;JEN;SUB;NMREK;TARIF;PCT",
                            "1;20;1;20;26;0;0;4;1;1;4;63;0;Papan;150000.5;25"}),
         "f:3: kolom TARIF berisi \"150000.5\", bukan bilangan bulat"},
        {"a weight finer than the column",
         section("refairtanahbobot", {"refairtanahbobot_id;refairtanahbobot_periode;refairtanahbobot_sda;"
                                      "refairtanahbobot_kompensasi;refairtanahbobot_pemulihan",
                                      "1;2013;0.12345;0.25;0.25"}),
         "f:3: kolom refairtanahbobot_sda berisi \"0.12345\", paling banyak 4 angka di belakang titik"},
        {"a duty rate without its non-taxable value",
         section("refbphtbtarif", {"URS;PEM;ORG;PRG;KGT;DIN;BID;PEND;PAD;PJK;AYT;JEN;SUB;PCT;NPOPTKP",
                                   "1;20;1;20;26;0;0;4;1;1;11;1;0;5;"}),
         "f:3: kolom NPOPTKP kosong, harus diisi"},
        {"a price column the 2016 table does not have",
         section("refjenisreklametarif",
                 {"REFJENISREKLAMETARIF_ID;REFJENISREKLAMETARIF_NAMA;REFJENISREKLAMETARI_FIELDTARIF", "1;Umum;TARIF7"}),
         "f:3: kolom REFJENISREKLAMETARI_FIELDTARIF berisi \"TARIF7\"; yang boleh: TARIF, TARIF1, TARIF2, TARIF3, "
         "TARIF4, TARIF5, TARIF6"},
        {"a dismantling class twice",
         section("refjabongreklame", {ClassHeader, "Papan Kecil;1;10000", "Papan Kecil;2;20000"}),
         "f:4: kelas pembongkaran Papan Kecil sudah ada di baris 3"},
        {"a class price with thousands separators",
         section("refjabongreklame", {ClassHeader, "Papan Kecil;1;10.000,00"}),
         "f:3: kolom refjabongreklame_harga berisi \"10.000,00\", bukan angka (pecahan ditulis dengan titik, misalnya "
         "2.5)"},
        {"a class without its difficulty index", section("refjabongreklame", {ClassHeader, "Papan Kecil;;10000"}),
         "f:3: kolom refjabongreklame_idxkesulitan kosong, harus diisi"},
        {"a second weight row", section("refbobotreklame", {WeightHeader, "50;25;25", "40;30;30"}),
         "f:4: bagian [refbobotreklame] paling banyak berisi 1 baris"},
        {"a seventh tier",
         section("refairtanahvolume",
                 {TierHeader, "0;10;refairtanahpemakai_vol1;", "10;10;refairtanahpemakai_vol2;",
                  "20;10;refairtanahpemakai_vol3;", "30;10;refairtanahpemakai_vol4;", "40;10;refairtanahpemakai_vol5;",
                  "50;10;refairtanahpemakai_vol6;", "60;0;refairtanahpemakai_vol6;"}),
         "f:9: bagian [refairtanahvolume] paling banyak berisi 6 baris"},
        {"tiers from above 0", section("refairtanahvolume", {TierHeader, "10;0;refairtanahpemakai_vol1;"}),
         "f:3: tingkat volume terbawah harus mulai dari 0, bukan 10"},
        {"a gap between tiers, written out of order",
         section("refairtanahvolume", {TierHeader, "120;0;refairtanahpemakai_vol3;", "0;50;refairtanahpemakai_vol1;",
                                       "50;50.5;refairtanahpemakai_vol2;"}),
         "f:3: batas bawah 120 tidak menyambung: tingkat di bawahnya (baris 5) berakhir di 50 + 50.5"},
        {"an open tier below the top",
         section("refairtanahvolume", {TierHeader, "0;0;refairtanahpemakai_vol1;", "50;0;refairtanahpemakai_vol2;"}),
         "f:3: tingkat dengan batas bawah 0 berlebar 0 (terbuka), padahal hanya tingkat teratas yang terbuka"},
        {"a closed top tier",
         section("refairtanahvolume", {TierHeader, "0;50;refairtanahpemakai_vol1;", "50;50;refairtanahpemakai_vol2;"}),
         "f:4: tingkat teratas (batas bawah 50) harus terbuka: lebar 0"},
        {"notes only", "# belum ada isinya\n",
         "f: berkas tidak berisi satu bagian pun; sebuah bagian dimulai dengan nama tabelnya dalam kurung siku, "
         "misalnya [tblrek]"},
    };
    // Every refused case must also leave sections empty, so no half-checked data reaches a caller.
    for (const auto &c : cases) {
        const Contents parsed = Parse(c.text);
        EXPECT_EQ(Describe(QStringLiteral("f"), parsed.problems), QString::fromUtf8(c.refusal)) << c.what;
        EXPECT_TRUE(parsed.sections.isEmpty()) << c.what;
    }
    // Together with a good section: the whole file is refused.
    const Contents mixed = Parse(section("tabjalan", {"KODE;NMJLN", "1;Jl. Mawar"}) +
                                 section("refbobotreklame", {WeightHeader, "50;25;x"}));
    // The good tabjalan section does not save the file: the single problem, the x in a decimal
    // column, empties the whole result.
    EXPECT_EQ(mixed.problems.size(), 1);
    EXPECT_TRUE(mixed.sections.isEmpty());
}

} // namespace
