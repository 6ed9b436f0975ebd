/*
 * Checks how a batch script's text becomes numbered action lines, and how values and row numbers
 * within them are read. Splitting and unescaping are tested apart, because the splitter hands
 * values on with their escapes still written out.
 */
#include "ui/batch_script.h"

#include <gtest/gtest.h>

namespace polozkar::ui {
namespace {

TEST(BatchScript, ActionLinesKeepTheirNumbersAndParts) {
    // Comment and blank lines yield no entry but still count, so click, after three of them, is
    // number 4. CR LF and bare LF both end a line.
    const QList<ScriptLine> lines = scriptLines(QStringLiteral(
        "# comment\r\n\r\n  \nclick Command3\r\ntext Text2 a  b\\n\ndump items Combo1\n#x y"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].number, 4);
    EXPECT_EQ(lines[0].action, QStringLiteral("click"));
    EXPECT_EQ(lines[0].rest, QStringLiteral("Command3"));
    EXPECT_EQ(lines[0].value, QString());
    EXPECT_EQ(lines[1].number, 5);
    EXPECT_EQ(lines[1].name, QStringLiteral("Text2"));
    EXPECT_EQ(lines[1].value, QStringLiteral("a  b\\n"));
    EXPECT_EQ(lines[2].rest, QStringLiteral("items Combo1"));
}

TEST(BatchScript, EscapesComeBackAndUnknownOnesStay) {
    // An escaped backslash is taken first: backslash, backslash, n gives a backslash and an n, not
    // a line feed.
    const struct {
        const char* written;
        const char* meant;
    } cases[] = {
        {"a\\tb\\r\\n", "a\tb\r\n"},
        {"C:\\Tabulky\\x.tab", "C:\\Tabulky\\x.tab"},
        {"\\\\n", "\\n"},
        {"end\\", "end\\"},
    };
    for (const auto& c : cases) {
        const QString meant = QString::fromUtf8(c.meant);
        EXPECT_EQ(unescapeValue(QString::fromUtf8(c.written)), meant) << c.written;
        EXPECT_EQ(unescapeValue(escapeValue(meant)), meant) << c.written;
    }
}

TEST(BatchScript, RowNumbersInRange) {
    EXPECT_EQ(scriptRowNumber(QStringLiteral(" 3 "), 3), 3);
    // Passing true as the third argument admits 0; without it the range is 1 to the count, both
    // ends included.
    EXPECT_EQ(scriptRowNumber(QStringLiteral("0"), 3, true), 0);
    for (const char* bad : {"0", "4", "-1", "x", "", "1.0"})
        EXPECT_FALSE(scriptRowNumber(QString::fromUtf8(bad), 3)) << bad;
}

} // namespace
} // namespace polozkar::ui
