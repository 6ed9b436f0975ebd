/*
 * Checks that a text field gives back its text with the original line ends, although the widget's
 * own document knows only plain line feeds. It covers text set while hidden, while visible, and
 * then edited by key presses.
 */
#include "ui/exact_text_edit.h"

#include <QTest>
#include <gtest/gtest.h>

namespace polozkar::ui {
namespace {

// Mixes CR LF with one bare LF before the x, so rebuilding the text with uniform line ends would
// not match.
const QString kText = QStringLiteral("\r\n0\tProduct1\r\n1\tPart 1\nx");

TEST(ExactTextEdit, HiddenFieldShowsItsTextOnceShownAndKeepsItExact) {
    ExactTextEdit edit;
    edit.setExactText(kText);
    EXPECT_EQ(edit.exactText(), kText);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("\n0\tProduct1\n1\tPart 1\nx"));
    EXPECT_EQ(edit.exactText(), kText);
}

TEST(ExactTextEdit, VisibleFieldTakesTheTextAtOnceAndTheUsersTypingEndsLinesWithCrLf) {
    ExactTextEdit edit;
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    edit.setExactText(QStringLiteral("a\r\nb"));
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("a\nb"));

    // A text given while hidden is in the document before the user's first key.
    edit.hide();
    edit.setExactText(QStringLiteral("c\r\nd"));
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    // Typing goes in at the cursor, so it must first stand after the d.
    edit.moveCursor(QTextCursor::End);
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClick(&edit, Qt::Key_E);
    EXPECT_EQ(edit.exactText(), QStringLiteral("c\r\nd\r\ne"));
}

} // namespace
} // namespace polozkar::ui
