#include "support/Fixtures.h"

#include "ReferenceRows.h"
#include "office/ReferenceLoad.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include <QTemporaryDir>

namespace {

const char *const AccountHeader = "URS;PEM;ORG;PRG;KGT;DIN;BID;PEND;PAD;PJK;AYT;JEN;SUB;NMREK;PCT;NOPD;SATUAN";
const char *const TypeHeader = "KDBU;NMBU;GOL;PEND;PAD;PJK;AYAT;JENIS";
const char *const Kind = "1;20;1;20;26;0;0;4;1;1;1;0;0;Pajak Hotel;10;;";
const char *const Sub = "1;20;1;20;26;0;0;4;1;1;1;1;0;Hotel Bintang;10;;";
const char *const Type = "H1;Hotel Bintang;3;4;1;1;1;1";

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
        return LoadReferenceFile(path, QStringLiteral("kantor.txt"));
    }
    QStringList rows(const char *table) { return testsupport::tableRows(table); }
    int count(const char *table) { return testsupport::rowCount(table); }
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

    QTemporaryDir m_files;
};

TEST_F(ReferenceLoadTest, AMalformedFileIsRefusedWholeWithItsLinesAndReasons)
{
    ASSERT_TRUE(InstallStarterReferenceIfNew());
    const QStringList accountsBefore = rows("tblrek"), typesBefore = rows("tabbdu"), auditBefore = audit();
    ASSERT_FALSE(accountsBefore.isEmpty());

    const QByteArray header = QByteArray(AccountHeader);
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
        {"no business types", lines({"[tblrek]", header, Sub}), "kantor.txt: bagian [tabbdu] tidak ada"},
        {"a section without rows", lines({"[tblrek]", header, Sub, "[tabbdu]", TypeHeader}),
         "kantor.txt:4: bagian [tabbdu] tidak berisi satu baris pun"},
        {"a section without header", lines({"[tabbdu]", "[tblrek]", header, Sub}),
         "kantor.txt:1: bagian [tabbdu] tidak punya baris judul"},
        {"an unknown section", lines({"[tblrek]", header, Sub, types + "[tabjalan]", "KODE;NMJLN", "1;Jl. Mawar"}),
         "kantor.txt:7: bagian [tabjalan] tidak dikenal; yang dikenal [tblrek] atau [tabbdu]"},
        {"a section twice", lines({"[tblrek]", header, Sub, types + "[tblrek]", header, Kind}),
         "kantor.txt:7: bagian [tblrek] sudah ada di baris 1"},
        {"rows before any section", lines({header, Sub, "[tblrek]", header, Sub, types}),
         "kantor.txt:1: baris di luar bagian; sebuah bagian dimulai dengan [tblrek] atau [tabbdu]"},
        {"a quote left open", lines({"[tblrek]", header, "1;20;1;20;26;0;0;4;1;1;1;1;0;\"Hotel Bintang;10;;", types}),
         "kantor.txt:3: tanda kutip tidak ditutup"},
        {"a text after a closing quote",
         lines({"[tblrek]", header, "1;20;1;20;26;0;0;4;1;1;1;1;0;\"Hotel\" Bintang;10;;", types}),
         "kantor.txt:3: ada teks sesudah tanda kutip penutup"},
        {"a line not in UTF-8", lines({"[tblrek]", header, "1;20;1;20;26;0;0;4;1;1;1;1;0;Caf\xE9;10;;", types}),
         "kantor.txt:3: baris ini bukan teks UTF-8; simpan berkas sebagai UTF-8"},
        {"an empty file", QByteArray(), "kantor.txt: bagian [tblrek] tidak ada\nkantor.txt: bagian [tabbdu] tidak ada"},
        {"every problem at once",
         lines({"[tblrek]", header, Kind, "1;20;1;20;26;0;0;4;1;1;1;1;0;Hotel Bintang;sepuluh;;",
                types + "H2;;3;4;1;1;1;1"}),
         "kantor.txt:4: kolom PCT berisi \"sepuluh\", bukan angka (pecahan ditulis dengan titik, misalnya 2.5)\n"
         "kantor.txt:8: kolom NMBU kosong, harus diisi"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(load(c.text), QString::fromUtf8(c.refusal)) << c.what;
        EXPECT_EQ(rows("tblrek"), accountsBefore) << c.what;
        EXPECT_EQ(rows("tabbdu"), typesBefore) << c.what;
    }
    EXPECT_EQ(audit(), auditBefore);

    const QString unreadable =
        LoadReferenceFile(m_files.filePath(QStringLiteral("tidak-ada.txt")), QStringLiteral("tidak-ada.txt"));
    EXPECT_TRUE(unreadable.startsWith(QStringLiteral("tidak-ada.txt: berkas tidak dapat dibaca")))
        << unreadable.toStdString();
    EXPECT_EQ(rows("tblrek"), accountsBefore);
}

TEST_F(ReferenceLoadTest, AGoodFileReplacesEveryRowOfBothTables)
{
    ASSERT_TRUE(InstallStarterReferenceIfNew());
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

    EXPECT_EQ(count("tblrek"), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT NMREK FROM \"tblrek\" WHERE AYT = 1 AND JEN = 1 AND PCT = 2.5")).toString(),
              QStringLiteral("Hotel Bintang"));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT NOPD FROM \"tblrek\" WHERE AYT = 1 AND JEN = 0")).isNull());
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT SATUAN FROM \"tblrek\" WHERE AYT = 4 AND JEN = 63 AND NOPD = 11")).toString(),
        QStringLiteral("M2/TH"));
    EXPECT_EQ(rows("tabbdu"), (QStringList{QStringLiteral("H0|Pajak Hotel|2|4|1|1|1|0"),
                                           QStringLiteral("H1|Hotel \"Bintang\"; Lima|3|4|1|1|1|1")}));
    EXPECT_EQ(audit().size(), 2);
    EXPECT_TRUE(audit().contains(
        QStringLiteral("Tabel referensi diganti dari berkas kantor.txt: tblrek 3 baris, tabbdu 2 baris|Referensi")));
    EXPECT_FALSE(InstallStarterReferenceIfNew()) << "the office's own set stays at the next start";
    EXPECT_EQ(count("tblrek"), 3);
}

TEST_F(ReferenceLoadTest, AFailingWriteLeavesBothTablesAsTheyWere)
{
    ASSERT_TRUE(InstallStarterReferenceIfNew());
    const QStringList accountsBefore = rows("tblrek"), typesBefore = rows("tabbdu");
    const int auditBefore = audit().size();
    failWritesTo(QStringLiteral("tabbdu"));
    EXPECT_THROW(load(lines({"[tblrek]", AccountHeader, Kind, Sub, "[tabbdu]", TypeHeader, Type})),
                 platform::db::DbError);
    EXPECT_EQ(rows("tblrek"), accountsBefore) << "the accounts were replaced before the business types failed";
    EXPECT_EQ(rows("tabbdu"), typesBefore);
    EXPECT_EQ(audit().size(), auditBefore);
}

TEST_F(ReferenceLoadTest, TheStarterSetGoesIntoANewDatabaseOnly)
{
    const QString officeAccount = QStringLiteral(
        "INSERT INTO \"tblrek\" (URS, PEM, ORG, PRG, KGT, DIN, BID, PEND, PAD, PJK, AYT, JEN, SUB, NMREK) "
        "VALUES (9, 9, 9, 9, 9, 0, 0, 4, 1, 1, 1, 0, 0, 'Pajak Hotel Kantor')");
    const QString officeType =
        QStringLiteral("INSERT INTO \"tabbdu\" (KDBU, NMBU, GOL) VALUES ('X1', 'Usaha Kantor', 3)");
    const struct {
        const char *what;
        QStringList before;
        bool installed;
    } cases[] = {
        {"a new database", {}, true},
        {"an office's accounts without business types", {officeAccount}, false},
        {"an office's business types without accounts", {officeType}, false},
        {"an office's accounts and business types", {officeAccount, officeType}, false},
    };
    for (const auto &c : cases) {
        exec(QStringLiteral("DELETE FROM \"tblrek\""));
        exec(QStringLiteral("DELETE FROM \"tabbdu\""));
        for (const QString &sql : c.before)
            exec(sql);
        const QStringList accounts = rows("tblrek"), types = rows("tabbdu");
        EXPECT_EQ(InstallStarterReferenceIfNew(), c.installed) << c.what;
        if (c.installed) {
            EXPECT_GT(count("tblrek"), 50) << c.what;
            EXPECT_FALSE(InstallStarterReferenceIfNew()) << "a second start finds the set there";
        } else {
            EXPECT_EQ(rows("tblrek"), accounts) << c.what;
            EXPECT_EQ(rows("tabbdu"), types) << c.what;
        }
    }
}

} // namespace
