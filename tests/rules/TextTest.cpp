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

} // namespace
