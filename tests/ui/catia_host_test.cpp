#include "support/form_fixture.h"
#include "support/window_reading.h"
#include "ui/catia_host.h"
#include "ui/tree_text_buffer.h"

#include <QCheckBox>
#include <QListWidget>
#include <QTest>

namespace polozkar::ui::test {
namespace {

using catia::Answer;
using catia::Buttons;

class CatiaHostTest : public FormFixture {};

TEST_F(CatiaHostTest, QuestionsGoToTheDialogs) {
    struct Case {
        Buttons buttons;
        const char* reply;
        Answer answer;
    };
    const Case cases[] = {
        {Buttons::YesNoCancel, "yes", Answer::Yes},
        {Buttons::YesNoCancel, "no", Answer::No},
        {Buttons::YesNoCancel, "cancel", Answer::Cancel},
        {Buttons::YesNo, "yes", Answer::Yes},
        {Buttons::YesNo, "no", Answer::No},
        {Buttons::YesNo, "cancel", Answer::No},
    };
    CatiaHost& host = form().catiaHost();
    for (const Case& c : cases) {
        dialogs.queueAnswer(c.reply);
        EXPECT_EQ(host.ask("Je prvni sheet sestava?", c.buttons), c.answer) << c.reply;
        EXPECT_EQ(dialogs.asked().constLast(), "Je prvni sheet sestava?");
    }
    dialogs.queueAnswer("1-7");
    EXPECT_EQ(host.inputBox("Rozsah listu", "1-3"), "1-7");
    dialogs.queueAnswer("cancel");
    EXPECT_EQ(host.inputBox("Rozsah listu", "1-3"), "");
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

TEST_F(CatiaHostTest, TreeTextReachesText1WhenTheCommandEnds) {
    Form1& f = form();
    CatiaHost& host = f.catiaHost();
    TreeTextBuffer& walkText = f.treeTextBuffer();
    QString before = treeText(f);
    walkText.clearTreeText();
    walkText.zapsat("0\tP");
    walkText.zapsat("1\tA\tP");
    EXPECT_EQ(treeText(f), before); // set once, not per line
    host.commandEnded();
    EXPECT_EQ(treeText(f), "\r\n0\tP\r\n1\tA\tP");
    host.showRowCount(4);
    EXPECT_EQ(rowCountText(f), "Pozic: 4");
}

// The session test lists the titles it read in List1 and makes the window topmost again
// where On Top is ticked.
TEST_F(CatiaHostTest, SessionTestListsTheWindowsAndKeepsOnTop) {
    titles = catia::FixedTitleSource({"Editor", "CATIA V5 - [Product1]"});
    Form1& f = form();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    auto* onTop = f.findChild<QCheckBox*>("Check2");
    for (bool ticked : {true, false}) {
        if (onTop->isChecked() != ticked)
            QTest::mouseClick(onTop, Qt::LeftButton);
        f.findChild<QListWidget*>("List1")->clear();
        reassertedOnTop = 0;
        EXPECT_TRUE(f.catiaHost().Spusteni_Catie()) << ticked;
        EXPECT_EQ(statusText(f), "Zjistuju spusteni Catie") << ticked;
        EXPECT_EQ(f.findChild<QListWidget*>("List1")->count(), 2) << ticked;
        EXPECT_EQ(reassertedOnTop, ticked ? 1 : 0) << ticked;
        EXPECT_EQ(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint), ticked) << ticked;
    }
}

} // namespace
} // namespace polozkar::ui::test
