#include "office/rules/ReferenceFile.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace referencefile;

namespace {

const char *const AccountHeader = "URS;PEM;ORG;PRG;KGT;DIN;BID;PEND;PAD;PJK;AYT;JEN;SUB;NMREK;PCT;NOPD;SATUAN";
const char *const TypeHeader = "KDBU;NMBU;GOL;PEND;PAD;PJK;AYAT;JENIS";

// A file of one hotel account (its PCT given) and one business type of it.
QByteArray oneAccount(const QByteArray &pct, const QByteArray &name = "Hotel Melati")
{
    return QByteArray("[tblrek]\n") + AccountHeader + "\n1;20;1;20;26;0;0;4;1;1;1;2;0;" + name + ";" + pct +
           ";;\n[tabbdu]\n" + TypeHeader + "\nHTL2;Hotel Melati;3;4;1;1;1;2\n";
}

QVariant value(const Contents &c, const QString &table, const char *column, int row = 0)
{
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
    for (const auto &c : cases) {
        const Contents parsed = Parse(oneAccount(c.typed));
        ASSERT_TRUE(parsed.problems.isEmpty())
            << c.typed << ": " << Describe(QStringLiteral("f"), parsed.problems).toStdString();
        const QVariant pct = value(parsed, QStringLiteral("tblrek"), "PCT");
        EXPECT_EQ(pct.typeId(), QMetaType::QString) << c.typed << ": never a binary floating-point number";
        EXPECT_EQ(pct.toString(), QString::fromLatin1(c.stored)) << c.typed;
    }
    const Contents empty = Parse(oneAccount(""));
    ASSERT_TRUE(empty.problems.isEmpty());
    EXPECT_TRUE(value(empty, QStringLiteral("tblrek"), "PCT").isNull()) << "an empty rate is no rate";
    EXPECT_TRUE(value(empty, QStringLiteral("tblrek"), "NOPD").isNull());
    EXPECT_EQ(value(empty, QStringLiteral("tblrek"), "JEN"), QVariant(qlonglong(2)));
}

TEST(ReferenceFileTest, QuotedValuesMayHoldSeparatorsAndQuotes)
{
    const struct {
        const char *typed, *stored;
    } cases[] = {
        {"\"Hotel; Losmen\"", "Hotel; Losmen"}, {"\"Hotel \"\"Mawar\"\"\"", "Hotel \"Mawar\""},
        {"  Hotel Mawar  ", "Hotel Mawar"},     {" \"  Hotel  \" ", "  Hotel  "},
        {"Hotel \"Mawar\"", "Hotel \"Mawar\""}, // quotes inside an unquoted value stay as typed
    };
    for (const auto &c : cases) {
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
    const Contents parsed = Parse(text);
    ASSERT_TRUE(parsed.problems.isEmpty()) << Describe(QStringLiteral("f"), parsed.problems).toStdString();
    ASSERT_EQ(parsed.sections.size(), 2);
    EXPECT_EQ(parsed.sections[0].table->name, QStringLiteral("tblrek")) << "accounts first, as Tables() orders them";
    EXPECT_EQ(parsed.sections[0].rows.first().line, 9);
    EXPECT_EQ(value(parsed, QStringLiteral("tblrek"), "NMREK").toString(), QStringLiteral("Rumah Makan"));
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
    EXPECT_EQ(Describe(QStringLiteral("kantor.txt"), parsed.problems),
              QStringLiteral("kantor.txt: bagian [tabbdu] tidak ada\n"
                             "kantor.txt:3: kolom PCT berisi \"sepuluh\", bukan angka (pecahan ditulis dengan titik, "
                             "misalnya 2.5)\n"
                             "kantor.txt:4: kolom AYT berisi \"x\", bukan bilangan bulat"));
}

} // namespace
