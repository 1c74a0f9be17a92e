/*
 * Runs LoadReferenceFile against the DbTest database. Each file is written into a temporary
 * directory and loaded, and table rows and tblhistoriproses audit rows are compared before and
 * after. Refused files, an unreadable path, a failing write and files that drop codes still
 * referenced elsewhere must leave the tables and the audit untouched. A good file replaces only
 * the tables it has sections for and adds an audit entry. InstallStarterReferenceIfNew fills an
 * empty database once, and its set is checked to cover each table the computations read, with
 * enough data for sample groundwater, duty and billboard figures.
 */
#include "support/Fixtures.h"

#include "ReferenceRows.h"
#include "office/ReferenceLoad.h"
#include "office/rules/ReferenceFile.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "rules/Money.h"

#include <QSet>
#include <QSqlDatabase>
#include <QTemporaryDir>

namespace {

const char *const AccountHeader = "URS;PEM;ORG;PRG;KGT;DIN;BID;PEND;PAD;PJK;AYT;JEN;SUB;NMREK;PCT;NOPD;SATUAN";
const char *const TypeHeader = "KDBU;NMBU;GOL;PEND;PAD;PJK;AYAT;JENIS";
// Kind and Sub differ only in JEN (0 and 1) and in name. Type's PEND, PAD, PJK, AYAT and JENIS
// (4.1.1.1.1) point at Sub's account.
const char *const Kind = "1;20;1;20;26;0;0;4;1;1;1;0;0;Pajak Hotel;10;;";
const char *const Sub = "1;20;1;20;26;0;0;4;1;1;1;1;0;Hotel Bintang;10;;";
const char *const Type = "H1;Hotel Bintang;3;4;1;1;1;1";

// Puts a newline after each item. An item may itself hold several lines, as the prebuilt tabbdu
// section does below.
QByteArray lines(std::initializer_list<QByteArray> list)
{
    QByteArray text;
    for (const QByteArray &l : list)
        text += l + '\n';
    return text;
}

class ReferenceLoadTest : public testsupport::DbTest {
protected:
    // Writes the text as the office's file "kantor.txt" and loads it.
    QString load(const QByteArray &text)
    {
        const QString path = m_files.filePath(QStringLiteral("kantor.txt"));
        testsupport::writeFile(path, text);
        // The display name, not the full path, prefixes every problem in the returned text. An
        // empty result means the load went through.
        return LoadReferenceFile(path, QStringLiteral("kantor.txt"));
    }
    QStringList rows(const char *table) { return testsupport::tableRows(table); }
    int count(const char *table) { return testsupport::rowCount(table); }
    // Audit rows as keterangan|jenisproses, used as whole lists or by size, to show whether a load
    // wrote an entry.
    QStringList audit()
    {
        platform::db::Query q;
        q.setSql(QStringLiteral(
            "SELECT \"tblhistoriproses_keterangan\", \"tblhistoriproses_jenisproses\" FROM \"tblhistoriproses\""));
        q.open();
        QStringList result;
        for (int r = 0; r < q.recordCount(); ++r)
            result << q.valueAt(r, 0).toString() + QLatin1Char('|') + q.valueAt(r, 1).toString();
        return result;
    }

    // Every file a test writes goes here, and the directory is removed with the fixture.
    QTemporaryDir m_files;
};

TEST_F(ReferenceLoadTest, AMalformedFileIsRefusedWholeWithItsLinesAndReasons)
{
    // The starter set gives both tables rows first, so each refusal has something it must leave
    // unchanged.
    ASSERT_TRUE(InstallStarterReferenceIfNew());
    const QStringList accountsBefore = rows("tblrek"), typesBefore = rows("tabbdu"), auditBefore = audit();
    ASSERT_FALSE(accountsBefore.isEmpty());

    const QByteArray header = QByteArray(AccountHeader);
    // A complete tabbdu section ending in a newline, so lines() puts it after the account rows as
    // one item.
    const QByteArray types = QByteArray("[tabbdu]\n") + TypeHeader + '\n' + Type + '\n';
    const struct {
        const char *what;
        QByteArray text;
        const char *refusal;
    } cases[] = {
        {"a missing column",
         lines({"[tblrek]", "URS;PEM;ORG;PRG;KGT;DIN;BID;PEND;PAD;PJK;AYT;JEN;SUB;NMREK;NOPD;SATUAN",
                "1;20;1;20;26;0;0;4;1;1;1;1;0;Hotel Bintang;;", types}),
         "kantor.txt:2: kolom PCT tidak ada di baris judul bagian [tblrek]"},
        {"an unknown column", lines({"[tblrek]", header + ";TARIF", QByteArray(Sub) + ";5", types}),
         "kantor.txt:2: kolom TARIF tidak dikenal di bagian [tblrek]"},
        {"a column named twice", lines({"[tblrek]", header + ";NMREK", QByteArray(Sub) + ";Hotel", types}),
         "kantor.txt:2: kolom NMREK tertulis dua kali"},
        {"a duplicate account code",
         lines({"[tblrek]", header, Kind, Sub, "1;20;1;20;26;0;0;4;1;1;1;0;0;Hotel Lagi;5;;", types}),
         "kantor.txt:5: kode rekening 1.20.1.20.26.0.0.4.1.1.1.0.0 sudah ada di baris 3"},
        {"a duplicate business-type code", lines({"[tblrek]", header, Kind, Sub, types + "H1;Hotel Lain;3;4;1;1;1;0"}),
         "kantor.txt:8: kode jenis usaha H1 sudah ada di baris 7"},
        {"a word in a number column",
         lines({"[tblrek]", header, Kind, "1;20;1;20;26;0;0;4;1;1;satu;1;0;Hotel Bintang;10;;", types}),
         "kantor.txt:4: kolom AYT berisi \"satu\", bukan bilangan bulat"},
        {"a per-cent sign in the rate",
         lines({"[tblrek]", header, "1;20;1;20;26;0;0;4;1;1;1;1;0;Hotel Bintang;10%;;", types}),
         "kantor.txt:3: kolom PCT berisi \"10%\", bukan angka (pecahan ditulis dengan titik, misalnya 2.5)"},
        {"a decimal comma", lines({"[tblrek]", header, "1;20;1;20;26;0;0;4;1;1;1;1;0;Hotel Bintang;2,5;;", types}),
         "kantor.txt:3: kolom PCT berisi \"2,5\", bukan angka (pecahan ditulis dengan titik, misalnya 2.5)"},
        {"a rate finer than the column",
         lines({"[tblrek]", header, "1;20;1;20;26;0;0;4;1;1;1;1;0;Hotel Bintang;2.12345;;", types}),
         "kantor.txt:3: kolom PCT berisi \"2.12345\", paling banyak 4 angka di belakang titik"},
        {"a rate larger than the column",
         lines({"[tblrek]", header, "1;20;1;20;26;0;0;4;1;1;1;1;0;Hotel Bintang;123456;;", types}),
         "kantor.txt:3: kolom PCT berisi \"123456\", terlalu besar (paling banyak 5 angka sebelum titik)"},
        {"a code larger than the column",
         lines({"[tblrek]", header, Sub, "1;20;1;20;26;0;0;4;1;1;1;1234567890;0;Hotel;10;;", types}),
         "kantor.txt:4: kolom JEN berisi \"1234567890\", terlalu besar"},
        {"an empty account part", lines({"[tblrek]", header, ";20;1;20;26;0;0;4;1;1;1;1;0;Hotel Bintang;10;;", types}),
         "kantor.txt:3: kolom URS kosong, harus diisi"},
        {"a business type without code",
         lines({"[tblrek]", header, Sub, "[tabbdu]", TypeHeader, " ;Hotel Bintang;3;4;1;1;1;1"}),
         "kantor.txt:6: kolom KDBU kosong, harus diisi"},
        {"a name longer than the column",
         lines({"[tblrek]", header, Sub, "[tabbdu]", TypeHeader, "H1;" + QByteArray(101, 'x') + ";3;4;1;1;1;1"}),
         "kantor.txt:6: kolom NMBU lebih dari 100 karakter"},
        {"a value too few", lines({"[tblrek]", header, "1;20;1;20;26;0;0;4;1;1;1;1;0;Hotel Bintang;10;", types}),
         "kantor.txt:3: ada 16 nilai, baris judul bagian [tblrek] punya 17 kolom"},
        {"a business type whose account is not in the file",
         lines({"[tblrek]", header, Kind, Sub, types + "R1;Rumah Makan;3;4;1;1;2;1"}),
         "kantor.txt:8: rekening 4.1.1.2.1 tidak ada di bagian [tblrek]"},
        {"a section without rows", lines({"[tblrek]", header, Sub, "[tabbdu]", TypeHeader}),
         "kantor.txt:4: bagian [tabbdu] tidak berisi satu baris pun"},
        {"a section without header", lines({"[tabbdu]", "[tblrek]", header, Sub}),
         "kantor.txt:1: bagian [tabbdu] tidak punya baris judul"},
        {"an unknown section", lines({"[tblrek]", header, Sub, types + "[tabkec]", "KEC;NMKEC", "1;Utara"}),
         "kantor.txt:7: bagian [tabkec] tidak dikenal; yang dikenal: [tblrek], [tabbdu], [tabjalan], [refbphtbtarif], "
         "[tblrnd], [tblrnd_baru], [refjenisreklametarif], [refjenisposisi], [refkawasan], [refsudutpandang], "
         "[refketinggian], [refbobotreklame], [refjabongreklame], [refairtanahharga], [refairtanahbobot], "
         "[refairtanahsda], "
         "[refairtanahpemakai], [refairtanahpemulihan], [refairtanahvolume]"},
        {"a section twice", lines({"[tblrek]", header, Sub, types + "[tblrek]", header, Kind}),
         "kantor.txt:7: bagian [tblrek] sudah ada di baris 1"},
        {"rows before any section", lines({header, Sub, "[tblrek]", header, Sub, types}),
         "kantor.txt:1: baris di luar bagian; sebuah bagian dimulai dengan nama tabelnya dalam kurung siku, misalnya "
         "[tblrek]"},
        {"a quote left open", lines({"[tblrek]", header, "1;20;1;20;26;0;0;4;1;1;1;1;0;\"Hotel Bintang;10;;", types}),
         "kantor.txt:3: tanda kutip tidak ditutup"},
        {"a text after a closing quote",
         lines({"[tblrek]", header, "1;20;1;20;26;0;0;4;1;1;1;1;0;\"Hotel\" Bintang;10;;", types}),
         "kantor.txt:3: ada teks sesudah tanda kutip penutup"},
        {"a line not in UTF-8", lines({"[tblrek]", header, "1;20;1;20;26;0;0;4;1;1;1;1;0;Caf\xE9;10;;", types}),
         "kantor.txt:3: baris ini bukan teks UTF-8; simpan berkas sebagai UTF-8"},
        {"an empty file", QByteArray(),
         "kantor.txt: berkas tidak berisi satu bagian pun; sebuah bagian dimulai dengan nama tabelnya dalam kurung "
         "siku, misalnya [tblrek]"},
        {"every problem at once",
         lines({"[tblrek]", header, Kind, "1;20;1;20;26;0;0;4;1;1;1;1;0;Hotel Bintang;sepuluh;;",
                types + "H2;;3;4;1;1;1;1"}),
         "kantor.txt:4: kolom PCT berisi \"sepuluh\", bukan angka (pecahan ditulis dengan titik, misalnya 2.5)\n"
         "kantor.txt:8: kolom NMBU kosong, harus diisi"},
    };
    // Each refusal must match word for word and leave tblrek and tabbdu as they were before the
    // case.
    for (const auto &c : cases) {
        EXPECT_EQ(load(c.text), QString::fromUtf8(c.refusal)) << c.what;
        EXPECT_EQ(rows("tblrek"), accountsBefore) << c.what;
        EXPECT_EQ(rows("tabbdu"), typesBefore) << c.what;
    }
    // No refused file wrote to the audit either.
    EXPECT_EQ(audit(), auditBefore);

    // A path that cannot be opened is reported under its display name, with no line, and the
    // tables stay as they were.
    const QString unreadable =
        LoadReferenceFile(m_files.filePath(QStringLiteral("tidak-ada.txt")), QStringLiteral("tidak-ada.txt"));
    EXPECT_TRUE(unreadable.startsWith(QStringLiteral("tidak-ada.txt: berkas tidak dapat dibaca")))
        << unreadable.toStdString();
    EXPECT_EQ(rows("tblrek"), accountsBefore);
}

TEST_F(ReferenceLoadTest, AGoodFileReplacesEveryRowOfBothTables)
{
    ASSERT_TRUE(InstallStarterReferenceIfNew());
    // The sections are in reverse order, one name is quoted with a doubled quote and a semicolon,
    // and the rate is written 02.50.
    const QByteArray office = lines({
        "# Bagan rekening Kantor Pajak Bentaran",
        "[tabbdu]",
        TypeHeader,
        "H1;\"Hotel \"\"Bintang\"\"; Lima\";3;4;1;1;1;1",
        "H0;Pajak Hotel;2;4;1;1;1;0",
        "[tblrek]",
        AccountHeader,
        Kind,
        "1;20;1;20;26;0;0;4;1;1;1;1;0;Hotel Bintang;02.50;;",
        "1;20;1;20;26;0;0;4;1;1;4;63;0;Reklame Papan;25;11;M2/TH",
    });
    EXPECT_EQ(load(office), QString());

    // All three accounts replace the starter rows, so none of the starter accounts remain.
    EXPECT_EQ(count("tblrek"), 3);
    // The rate 02.50 is stored as a number, so the SQL comparison PCT = 2.5 finds it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT NMREK FROM \"tblrek\" WHERE AYT = 1 AND JEN = 1 AND PCT = 2.5")).toString(),
              QStringLiteral("Hotel Bintang"));
    // An empty NOPD is stored as NULL, not as an empty value.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT NOPD FROM \"tblrek\" WHERE AYT = 1 AND JEN = 0")).isNull());
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT SATUAN FROM \"tblrek\" WHERE AYT = 4 AND JEN = 63 AND NOPD = 11")).toString(),
        QStringLiteral("M2/TH"));
    EXPECT_EQ(rows("tabbdu"), (QStringList{QStringLiteral("H0|Pajak Hotel|2|4|1|1|1|0"),
                                           QStringLiteral("H1|Hotel \"Bintang\"; Lima|3|4|1|1|1|1")}));
    // After the starter install and this load there are two audit rows. The load's own entry names
    // the file and the row count of each table it replaced.
    EXPECT_EQ(audit().size(), 2);
    EXPECT_TRUE(audit().contains(
        QStringLiteral("Tabel referensi diganti dari berkas kantor.txt: tblrek 3 baris, tabbdu 2 baris|Referensi")));
    // tblrek and tabbdu now hold the office's rows, so the starter set is not installed again and
    // the count stays 3.
    EXPECT_FALSE(InstallStarterReferenceIfNew()) << "the office's own set stays at the next start";
    EXPECT_EQ(count("tblrek"), 3);
}

TEST_F(ReferenceLoadTest, AFailingWriteLeavesBothTablesAsTheyWere)
{
    ASSERT_TRUE(InstallStarterReferenceIfNew());
    const QStringList accountsBefore = rows("tblrek"), typesBefore = rows("tabbdu");
    const int auditBefore = audit().size();
    // failWritesTo makes writes to tabbdu fail. The error comes out of LoadReferenceFile as a
    // DbError exception, not as returned text.
    failWritesTo(QStringLiteral("tabbdu"));
    EXPECT_THROW(load(lines({"[tblrek]", AccountHeader, Kind, Sub, "[tabbdu]", TypeHeader, Type})),
                 platform::db::DbError);
    // tblrek, tabbdu and the audit must all match the state before the load, so the replacements
    // and the audit entry commit together or not at all.
    EXPECT_EQ(rows("tblrek"), accountsBefore) << "the accounts were replaced before the business types failed";
    EXPECT_EQ(rows("tabbdu"), typesBefore);
    EXPECT_EQ(audit().size(), auditBefore);
}

// The thirteen parts of a starter account ending in AYT.JEN, as bound values.
QVariantList account(int pjk, int ayt, int jen) { return {1, 20, 1, 20, 26, 0, 0, 4, 1, pjk, ayt, jen, 0}; }

// Same order as account()'s values, so the bound :p0 to :p12 line up with these columns.
const char *const AccountColumns = "URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, JEN, SUB";

TEST_F(ReferenceLoadTest, AFileThatDropsCodesStillInUseIsRefusedNamingEachOne)
{
    ASSERT_TRUE(InstallStarterReferenceIfNew());
    // A hotel return and its receipt, the late interest of another receipt, a
    // parking payment order, and two taxpayers: one a guesthouse owner, one a
    // restaurant business.
    const QString values = QStringLiteral(":p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9, :p10, :p11, :p12, :p13");
    // Inserts one row into `table` with the given 13-part code and NOPOK 10.
    const auto add = [&](const char *table, const QVariantList &code) {
        exec(QStringLiteral("INSERT INTO \"%1\" (%2, NOPOK) VALUES (%3)")
                 .arg(QString::fromLatin1(table), QString::fromLatin1(AccountColumns), values),
             code + QVariantList{10});
    };
    add("sptht", account(1, 1, 1));
    add("seto", account(1, 1, 1));
    add("seto", account(4, 6, 1));
    add("setbpd", account(1, 7, 1));
    // Taxpayers refer to business types through PBU and BBU. RM1 is kept by the file below, but
    // HTL3 is dropped.
    exec(QStringLiteral("INSERT INTO \"wpr\" (NOPOK, PBU) VALUES (10, 'HTL3')"));
    exec(QStringLiteral("INSERT INTO \"wpr\" (NOPOK, BBU) VALUES (11, 'RM1')"));
    const QStringList accountsBefore = rows("tblrek"), typesBefore = rows("tabbdu");
    const int auditBefore = audit().size();

    // The office's own chart keeps the restaurant and the hotel kind, and drops the rest.
    const QByteArray restaurant = "1;20;1;20;26;0;0;4;1;1;2;1;0;Restoran;10;;";
    // The file keeps Kind, the restaurant account and RM1. The refusal names each dropped account
    // still referenced, together with every table that uses it, and then the dropped type HTL3
    // still used in wpr. These problems carry the file name but no line, since they come from the
    // database, not the text.
    EXPECT_EQ(
        load(lines({"[tblrek]", AccountHeader, Kind, restaurant, "[tabbdu]", TypeHeader, "RM1;Restoran;3;4;1;1;2;1"})),
        QStringLiteral("kantor.txt: kode rekening 1.20.1.20.26.0.0.4.1.1.1.1.0 masih dipakai oleh SPT (sptht), "
                       "penerimaan (seto), tetapi tidak ada di bagian [tblrek]\n"
                       "kantor.txt: kode rekening 1.20.1.20.26.0.0.4.1.1.7.1.0 masih dipakai oleh surat setoran "
                       "(setbpd), tetapi tidak ada di bagian [tblrek]\n"
                       "kantor.txt: kode rekening 1.20.1.20.26.0.0.4.1.4.6.1.0 masih dipakai oleh penerimaan "
                       "(seto), tetapi tidak ada di bagian [tblrek]\n"
                       "kantor.txt: kode jenis usaha HTL3 masih dipakai oleh wajib pajak (wpr), tetapi tidak ada "
                       "di bagian [tabbdu]"));
    EXPECT_EQ(rows("tblrek"), accountsBefore);
    EXPECT_EQ(rows("tabbdu"), typesBefore);
    EXPECT_EQ(audit().size(), auditBefore);

    // Keeping what is used, the office drops the rest.
    EXPECT_EQ(load(lines({"[tblrek]", AccountHeader, Kind, Sub, restaurant, "1;20;1;20;26;0;0;4;1;1;7;1;0;Parkir;20;;",
                          "1;20;1;20;26;0;0;4;1;4;6;1;0;Bunga Pajak Hotel;;;", "[tabbdu]", TypeHeader,
                          "RM1;Restoran;3;4;1;1;2;1", "HTL3;Losmen;3;4;1;1;1;1"})),
              QString());
    // Kind, Sub, the restaurant, parking and interest accounts: 5 rows.
    EXPECT_EQ(count("tblrek"), 5);
    EXPECT_EQ(count("tabbdu"), 2);
}

TEST_F(ReferenceLoadTest, ASectionAloneMeetsTheTablesTheFileLeavesAsTheyAre)
{
    ASSERT_TRUE(InstallStarterReferenceIfNew());
    const QStringList accountsBefore = rows("tblrek"), typesBefore = rows("tabbdu"),
                      tiersBefore = rows("refairtanahvolume");

    // Streets alone: the accounts, business types and every other table stay.
    QString loaded;
    const QString path = m_files.filePath(QStringLiteral("jalan.txt"));
    testsupport::writeFile(path, lines({"[tabjalan]", "KODE;NMJLN", "7;Jl. Kenanga", "8;Jl. Flamboyan"}));
    // The optional third argument receives a summary of the replaced tables with their row counts.
    EXPECT_EQ(LoadReferenceFile(path, QStringLiteral("jalan.txt"), &loaded), QString());
    EXPECT_EQ(loaded, QStringLiteral("tabjalan 2 baris"));
    EXPECT_EQ(rows("tabjalan"), (QStringList{QStringLiteral("7|Jl. Kenanga"), QStringLiteral("8|Jl. Flamboyan")}));
    EXPECT_EQ(rows("tblrek"), accountsBefore);
    EXPECT_EQ(rows("tabbdu"), typesBefore);
    EXPECT_EQ(rows("refairtanahvolume"), tiersBefore);
    EXPECT_TRUE(
        audit().contains(QStringLiteral("Tabel referensi diganti dari berkas jalan.txt: tabjalan 2 baris|Referensi")));

    // Business types alone find their accounts in the database.
    EXPECT_EQ(load(lines({"[tabbdu]", TypeHeader, "HTL1;Hotel;3;4;1;1;1;1", "X9;Usaha Lain;3;4;1;1;2;9"})),
              QStringLiteral("kantor.txt:4: rekening 4.1.1.2.9 tidak ada di tabel tblrek (berkas ini tidak memuat "
                             "bagian [tblrek])"));
    // Accounts alone leave no business type of the database without its account.
    EXPECT_EQ(load(lines({"[tblrek]", AccountHeader, Kind, Sub})).section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("kantor.txt: kode jenis usaha AIR di tabel tabbdu memakai rekening 4.1.1.8.1, yang tidak "
                             "ada di bagian [tblrek]"));
    EXPECT_EQ(rows("tblrek"), accountsBefore);
    EXPECT_EQ(rows("tabbdu"), typesBefore);
    // Order matters here. Once tabbdu holds only HTL1, which uses Sub's account 4.1.1.1.1, the
    // same tblrek file of Kind and Sub passes.
    EXPECT_EQ(load(lines({"[tabbdu]", TypeHeader, "HTL1;Hotel;3;4;1;1;1;1"})), QString());
    EXPECT_EQ(load(lines({"[tblrek]", AccountHeader, Kind, Sub})), QString());
    EXPECT_EQ(rows("tabbdu"), QStringList{QStringLiteral("HTL1|Hotel|3|4|1|1|1|1")});
}

// Exact arithmetic on the stored decimals, in units of 1/10000.
qint64 units(const QVariant &stored)
{
    // Reads a stored decimal through Money and scales its decimal text by 10000, padding the
    // fraction to four digits. For example, 2.5 becomes 25000 and 2000 becomes 20000000. A value
    // Money cannot read records a failure and yields 0.
    const std::optional<Money> m = Money::fromVariant(stored);
    EXPECT_TRUE(m.has_value()) << stored.toString().toStdString();
    const QString text = m ? m->toDecimal() : QString();
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    QString digits = point < 0 ? text + QStringLiteral("0000")
                               : text.left(point) + text.mid(point + 1).leftJustified(4, QLatin1Char('0'));
    return digits.toLongLong();
}

TEST_F(ReferenceLoadTest, ANewDatabaseComputesAGroundwaterDutyAndBillboardTaxFromTheStarterSet)
{
    ASSERT_TRUE(InstallStarterReferenceIfNew());

    // Groundwater, period 2013: 120 m3 over the tiers with the first class of
    // each kind, at the rate of the groundwater account and the taxpayer's
    // starting price of 2,000 rupiah.
    const qint64 sdaWeight = units(scalar(QStringLiteral(
        "SELECT \"refairtanahbobot_sda\" FROM \"refairtanahbobot\" WHERE \"refairtanahbobot_periode\" = 2013")));
    // Here and above, the weights of the 2013 period and the first source and recovery classes are
    // in units of 1/10000. Their products are in 1/10^8.
    const qint64 compWeight =
        units(scalar(QStringLiteral("SELECT \"refairtanahbobot_kompensasi\" FROM "
                                    "\"refairtanahbobot\" WHERE \"refairtanahbobot_periode\" = 2013")));
    const qint64 recWeight = units(scalar(QStringLiteral(
        "SELECT \"refairtanahbobot_pemulihan\" FROM \"refairtanahbobot\" WHERE \"refairtanahbobot_periode\" = 2013")));
    const qint64 source =
        units(scalar(QStringLiteral("SELECT \"refairtanahsda_bobot\" FROM \"refairtanahsda\" WHERE "
                                    "\"refairtanahsda_periode\" = 2013 AND \"refairtanahsda_urut\" = 1")));
    const qint64 recovery =
        units(scalar(QStringLiteral("SELECT \"refairtanahpemulihan_bobot\" FROM "
                                    "\"refairtanahpemulihan\" WHERE \"refairtanahpemulihan_periode\" "
                                    "= 2013 AND \"refairtanahpemulihan_urut\" = 1")));
    // The raw-water price of 2000 rupiah in units is 2000 × 10000.
    EXPECT_EQ(units(scalar(QStringLiteral("SELECT \"refairtanahharga_rupiah\" FROM \"refairtanahharga\" WHERE "
                                          "\"refairtanahharga_periode\" = 2013"))),
              2000 * 10000);
    platform::db::Query tiers;
    tiers.setSql(QStringLiteral("SELECT * FROM \"refairtanahvolume\" ORDER BY \"refairtanahvolume_batasbawah\""));
    tiers.open();
    ASSERT_EQ(tiers.recordCount(), 3);
    // left is the volume still to place, starting from 120 m3. npa sums price × fna × volume for
    // each tier.
    qint64 left = 120, npa = 0; // npa in 1/10^8 rupiah
    QList<qint64> volumes;
    for (int i = 0; i < tiers.recordCount(); ++i) {
        const QString column = tiers.valueAt(i, QStringLiteral("refairtanahvolume_field")).toString();
        const qint64 user = units(scalar(QStringLiteral("SELECT \"%1\" FROM \"refairtanahpemakai\" WHERE "
                                                        "\"refairtanahpemakai_periode\" = 2013 AND "
                                                        "\"refairtanahpemakai_urut\" = 1")
                                             .arg(column)));
        // Weighted sum of the source, user and recovery class values for this tier's user column,
        // in 1/10^8.
        const qint64 fna = sdaWeight * source + compWeight * user + recWeight * recovery; // 1/10^8
        // The width in units is divided by 10000 to get whole m3; fractional widths are cut off.
        const qint64 width = units(tiers.valueAt(i, QStringLiteral("refairtanahvolume_bobot"))) / 10000;
        // A width of 0 marks the open top tier, and a width larger than what is left takes only
        // the rest. With 120 m3, the first two tiers take 50 each and the third the remaining 20.
        const qint64 volume = width == 0 || width > left ? left : width;
        volumes << volume;
        npa += 2000 * fna * volume;
        left -= width;
    }
    EXPECT_EQ(volumes, (QList<qint64>{50, 50, 20}));
    // The sum must be a whole number of rupiah before it becomes Money; the expected base is
    // 475000.
    ASSERT_EQ(npa % 100000000, 0);
    const Money base = Money::rupiah(npa / 100000000);
    EXPECT_EQ(base, Money::rupiah(475000));
    // The groundwater account: PJK 1, AYT 8, JEN 1.
    const QVariantList groundwater = account(1, 8, 1);
    // A column of the row of an account in a table kept per account.
    const auto ofAccount = [&](const char *column, const char *table, const QVariantList &code) {
        return *Money::fromVariant(
            scalar(QStringLiteral("SELECT %1 FROM \"%2\" WHERE URS = :p0 AND PEM = :p1 AND "
                                  "ORG = :p2 AND PRG = :p3 AND KGT = :p4 AND DIN = :p5 AND BID = "
                                  ":p6 AND PEND = :p7 AND PAD = :p8 AND PJK = :p9 AND AYT = :p10 "
                                  "AND JEN = :p11 AND SUB = :p12")
                       .arg(QString::fromLatin1(column), QString::fromLatin1(table)),
                   code));
    };
    const auto rate = [&](const char *table, const QVariantList &code) {
        // The rate goes through its decimal text into Rate, so no binary floating point is
        // involved.
        return *Rate::fromDecimal(ofAccount("PCT", table, code).toDecimal());
    };
    // 95000 is 20 per cent of the 475000 base, rounded half-even.
    EXPECT_EQ(base.percent(rate("tblrek", groundwater), Rounding::HalfEven), Money::rupiah(95000));

    // The duty of a sale for 500,000,000 rupiah: its account's rate less the non-taxable value.
    const QVariantList sale = account(1, 11, 1);
    const Money npoptkp = ofAccount("NPOPTKP", "refbphtbtarif", sale);
    // The acquisition duty is the refbphtbtarif rate applied to the sale price less that account's
    // NPOPTKP, and here it must be 22000000.
    EXPECT_EQ((Money::rupiah(500000000) - npoptkp).percent(rate("refbphtbtarif", sale), Rounding::HalfEven),
              Money::rupiah(22000000));

    // A billboard on a collector road, seen from one side, up to 15 metres high:
    // the strategic value 8 x 50 % + 10 x 25 % + 5 x 25 % = 7.75.
    const qint64 road = units(scalar(QStringLiteral("SELECT \"refkawasan_skor\" FROM \"refkawasan\" WHERE "
                                                    "\"refkawasan_id\" = 2")));
    // Road class 2 gives the billboard kind. MIN then takes that kind's lowest angle and height
    // scores.
    const QVariant kind =
        scalar(QStringLiteral("SELECT \"refjenis_reklame\" FROM \"refkawasan\" WHERE \"refkawasan_id\" = 2"));
    const qint64 angle = units(scalar(QStringLiteral("SELECT MIN(\"refsudutpandang_skor\") FROM \"refsudutpandang\" "
                                                     "WHERE \"refjenis_reklame\" = :p0"),
                                      {kind}));
    const qint64 height = units(scalar(QStringLiteral("SELECT MIN(\"refketinggian_skor\") FROM \"refketinggian\" WHERE "
                                                      "\"refjenis_reklame\" = :p0"),
                                       {kind}));
    platform::db::Query weights;
    weights.setSql(QStringLiteral("SELECT * FROM \"refbobotreklame\""));
    weights.open();
    ASSERT_EQ(weights.recordCount(), 1);
    // Each score times its weight, both in 1/10000, gives 1/10^8. So 775 × 10^8 stands for 775
    // score-per-cent, that is 7.75.
    const qint64 ns = road * units(weights.valueAt(0, QStringLiteral("refbobotreklame_kjalan"))) +
                      angle * units(weights.valueAt(0, QStringLiteral("refbobotreklame_sudutpandang"))) +
                      height * units(weights.valueAt(0, QStringLiteral("refbobotreklame_ketinggian")));
    EXPECT_EQ(ns, qint64(775) * 100000000) << "(8 x 50 + 10 x 25 + 5 x 25) / 100 = 7.75";
    // Every billboard account has a base price and a rate under both rules, and
    // every tariff kind names a price column that its accounts fill.
    EXPECT_EQ(count("tblrnd"), scalar(QStringLiteral("SELECT COUNT(*) FROM \"tblrek\" WHERE NOPD = 11")).toInt());
    EXPECT_EQ(count("tblrnd_baru"), count("tblrnd"));
    platform::db::Query kinds;
    kinds.setSql(QStringLiteral("SELECT REFJENISREKLAMETARI_FIELDTARIF FROM \"refjenisreklametarif\""));
    kinds.open();
    ASSERT_GT(kinds.recordCount(), 0);
    // For each tariff kind, the price column it names must be positive in as many tblrnd_baru rows
    // as tblrnd has, which is every row of tblrnd_baru.
    for (int i = 0; i < kinds.recordCount(); ++i)
        EXPECT_EQ(
            scalar(
                QStringLiteral("SELECT COUNT(*) FROM \"tblrnd_baru\" WHERE %1 > 0").arg(kinds.valueAt(i, 0).toString()))
                .toInt(),
            count("tblrnd"));
    EXPECT_GT(count("tabjalan"), 0);
}

// The reference tables that the computations and the entry windows read, with
// what reads them. A new office finds each filled by the starter set, and an
// office replaces each with its own file.
const struct {
    // table is both the schema table and the section name. reader only explains a failure message.
    const char *table, *reader;
} ReadByComputations[] = {
    {"tblrek", "every tax: the account, its name and its rate"},
    {"tabbdu", "the tax account of a taxpayer's business type"},
    {"tabjalan", "the street of a billboard"},
    {"refbphtbtarif", "the acquisition duty's rate and non-taxable value"},
    {"tblrnd", "the base price of a billboard"},
    {"tblrnd_baru", "the base price of a billboard under the 2016 rules"},
    {"refjenisreklametarif", "the price column of a tariff kind of the 2016 rules"},
    {"refjenisposisi", "the placement of a billboard under the 2016 rules"},
    {"refkawasan", "the road-class score of a billboard"},
    {"refsudutpandang", "the viewing-angle score of a billboard"},
    {"refketinggian", "the height score of a billboard"},
    {"refbobotreklame", "the weights of the billboard scores"},
    {"refjabongreklame", "the dismantling guarantee: the class's price and difficulty index"},
    {"refairtanahharga", "the groundwater raw-water price"},
    {"refairtanahbobot", "the groundwater component weights"},
    {"refairtanahsda", "the groundwater source classes"},
    {"refairtanahpemakai", "the groundwater user classes"},
    {"refairtanahpemulihan", "the groundwater recovery classes"},
    {"refairtanahvolume", "the groundwater volume tiers"},
};

// Every other table of the schema: what the program writes, and what only
// lists, prints and the menu read.
const char *const OtherTables[] = {
    // returns, their parts and histories, payments, instalments, guarantees
    "sptht", "sptrm", "spthi", "sptpk", "sptbr", "sptibt", "spttb", "sptre", "sptaset", "sptlayout", "tbair",
    "tblairtanahdetil", "refhistkeringanan", "refhistskpdkhusus", "reflebihbayar", "angsur", "setbpd", "seto", "jabpd",
    "jator", "bankbkp", "historypenghapusansetoran",
    // the register and what the office edits in the program, the audit, the schema's own record
    "wpr", "tabkec", "tabkel", "tblrektarget", "tblpengguna", "tblmenu", "tblhistoriproses", "tavelka_schema",
    // read by lists, prints and the operator editor alone; the stages of
    // incidental billboards are a pick list that no computation reads
    "BULAN", "variable", "refrekening", "REFREKENINGPAD", "tblkendalibloksistem", "tblpenandatangan", "refpanggung"};

// A table's section of the starter set, as an office copies it into its own file.
QByteArray starterSection(const char *table)
{
    // Copies the lines from [table] up to the next line starting with [. Trimmed lines are
    // compared exactly, so the name's case must match the starter file. An absent section gives an
    // empty text.
    QFile file(StarterReferenceFile());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray section;
    bool inside = false;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.trimmed().startsWith('['))
            inside = line.trimmed() == '[' + QByteArray(table) + ']';
        if (inside)
            section += line + '\n';
    }
    return section;
}

TEST_F(ReferenceLoadTest, EveryTableTheComputationsReadComesWithTheStarterSetAndLoadsFromAFile)
{
    ASSERT_TRUE(InstallStarterReferenceIfNew());
    QSet<QString> read, others;
    const QString path = m_files.filePath(QStringLiteral("kantor.txt"));
    for (const auto &[table, reader] : ReadByComputations) {
        const QString name = QString::fromLatin1(table);
        read.insert(name.toLower());
        // The table must be one of the sections the loader accepts.
        EXPECT_TRUE(std::any_of(referencefile::Tables().cbegin(), referencefile::Tables().cend(),
                                [&](const referencefile::Table &t) { return t.name == name; }))
            << table << " (" << reader << ") is no section the loader takes";
        const QStringList starter = rows(table);
        EXPECT_FALSE(starter.isEmpty()) << table << " (" << reader << ") is empty in a new office";

        // The office's file holding the starter's section alone replaces the table with the same rows.
        testsupport::writeFile(path, starterSection(table));
        QString loaded;
        EXPECT_EQ(LoadReferenceFile(path, QStringLiteral("kantor.txt"), &loaded), QString()) << table;
        EXPECT_EQ(loaded, QStringLiteral("%1 %2 baris").arg(name).arg(starter.size()));
        EXPECT_EQ(rows(table), starter) << table;
    }

    // The loader takes no table left out above, and each table of the schema
    // is in one of the two lists: a new table is placed by whoever adds it.
    for (const referencefile::Table &t : referencefile::Tables())
        EXPECT_TRUE(read.contains(t.name.toLower())) << t.name.toStdString();
    // Table names are compared in lower case, since the schema's spelling may differ in case from
    // these lists.
    for (const char *table : OtherTables)
        others.insert(QString::fromLatin1(table).toLower());
    // The tables of the test connection's database. More than 50 guards against comparing against
    // an empty or wrong schema.
    const QStringList schema = platform::db::Connection::record().database().tables();
    EXPECT_GT(schema.size(), 50);
    // Each schema table must sit in one of the two lists, so a new table makes this test fail
    // until it is placed.
    for (const QString &table : schema)
        EXPECT_TRUE(read.contains(table.toLower()) || others.contains(table.toLower()))
            << table.toStdString() << ": a reference table that a computation reads, or another table?";
}

TEST_F(ReferenceLoadTest, TheStarterSetGoesIntoANewDatabaseOnly)
{
    const QString officeAccount = QStringLiteral(
        "INSERT INTO \"tblrek\" (URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, JEN, SUB, NMREK) "
        "VALUES (9, 9, 9, 9, 9, 0, 0, 4, 1, 1, 1, 0, 0, 'Pajak Hotel Kantor')");
    const QString officeType =
        QStringLiteral("INSERT INTO \"tabbdu\" (KDBU, NMBU, GOL) VALUES ('X1', 'Usaha Kantor', 3)");
    // The starter set is expected only when no loader table holds a row. One office row in tblrek,
    // tabbdu or even tabjalan is enough to keep it out.
    const struct {
        const char *what;
        QStringList before;
        bool installed;
    } cases[] = {
        {"a new database", {}, true},
        {"an office's accounts without business types", {officeAccount}, false},
        {"an office's business types without accounts", {officeType}, false},
        {"an office's accounts and business types", {officeAccount, officeType}, false},
        {"an office's streets alone",
         {QStringLiteral("INSERT INTO \"tabjalan\" (KODE, NMJLN) VALUES (1, 'Jl. Mawar')")},
         false},
    };
    for (const auto &c : cases) {
        // Each case first empties every table the loader takes, so the cases do not see each
        // other's rows.
        for (const referencefile::Table &table : referencefile::Tables())
            exec(QStringLiteral("DELETE FROM \"%1\"").arg(table.name));
        for (const QString &sql : c.before)
            exec(sql);
        const QStringList accounts = rows("tblrek"), types = rows("tabbdu");
        EXPECT_EQ(InstallStarterReferenceIfNew(), c.installed) << c.what;
        if (c.installed) {
            EXPECT_GT(count("tblrek"), 50) << c.what;
            // After installing, the set is present, so a second call must return false.
            EXPECT_FALSE(InstallStarterReferenceIfNew()) << "a second start finds the set there";
        } else {
            // When the set is not installed, the office's own rows stay exactly as they were.
            EXPECT_EQ(rows("tblrek"), accounts) << c.what;
            EXPECT_EQ(rows("tabbdu"), types) << c.what;
        }
    }
}

} // namespace
