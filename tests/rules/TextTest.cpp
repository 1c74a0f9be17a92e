#include "rules/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(PadZeroTest, FillsToWidthAndNeverCuts)
{
    const struct {
        const char *text;
        int width;
        const char *expected;
    } cases[] = {
        {"123", 7, "0000123"}, {"12345678", 7, "12345678"}, {"1234567", 7, "1234567"}, {"", 3, "000"}, {"5", 2, "05"},
        {"12", 0, "12"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PadZero(QString::fromLatin1(c.text), c.width), QString::fromLatin1(c.expected)) << c.text;
}

TEST(ForbiddenCharacterTest, ControlsAndDirectionMarksAreFoundAndEverythingElseStands)
{
    const struct {
        const char16_t *text;
        bool lineBreaks;
        char16_t found; // 0: none
    } cases[] = {
        {u"Budi Santoso", false, 0},
        {u"Jl. Merdeka No. 5, RT 01/02", false, 0},
        {u"Café Ñusantara – 2º", false, 0},            // letters and dashes beyond ASCII are text
        {u"\u0627\u0644\u0646\u0648\u0631", false, 0}, // so is a right-to-left script itself
        {u"Budi\u0007", false, 0x0007},                // BEL
        {u"Budi\tSantoso", false, 0x0009},             // TAB
        {u"Budi\tSantoso", true, 0x0009},              // not even in a memo
        {u"Jl. Merdeka\nNo. 5", true, 0},              // a memo keeps its lines
        {u"Jl. Merdeka\nNo. 5", false, 0x000A},        // a line edit does not
        {u"Jl. Merdeka\r\nNo. 5", true, 0x000D},
        {u"Budi\u007F", false, 0x007F},
        {u"Budi\u0085", false, 0x0085}, // a C1 control
        {u"Budi\u2028", true, 0x2028},  // line separator
        {u"Budi\u200F", false, 0x200F}, // right-to-left mark
        {u"Budi\u200E", false, 0x200E},
        {u"\u202Eotnas", false, 0x202E},    // right-to-left override
        {u"a\u2066b\u2069", false, 0x2066}, // isolates
        {u"a\u061Cb", false, 0x061C},
        {u"", false, 0},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const auto found = ForbiddenCharacter(text, c.lineBreaks);
        EXPECT_EQ(found.value_or(0), c.found) << text.toStdString() << " lineBreaks=" << c.lineBreaks;
    }
    EXPECT_EQ(CharacterCode(0x0007), QStringLiteral("U+0007"));
    EXPECT_EQ(CharacterCode(0x202E), QStringLiteral("U+202E"));
}

} // namespace
