#include "core/tree.h"
#include "core/tree_text.h"
#include "support/form_fixture.h"
#include "support/grid_menu.h"
#include "support/view_input.h"
#include "support/window_reading.h"
#include "ui/exact_text_edit.h"
#include "ui/grid_view.h"
#include "ui/parts_list_model.h"
#include "ui/summary_model.h"
#include "ui/tree_model.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <algorithm>

namespace polozkar::ui::test {
namespace {

using TreeTabTest = FormFixture;

QStringList gridRows(Form1& f) {
    QStringList out;
    for (const PartsRow& r : partsList(f).rows())
        out << QString::fromStdString(r.cells[ColName] + "/" + r.cells[ColPosition] + "/" +
                                      r.cells[ColCount]);
    return out;
}

void click(Form1& f, const char* name) {
    f.findChild<QPushButton*>(name)->click();
}

TEST_F(TreeTabTest, SampleTreeGivesTheFourRows) {
    Form1& f = form();
    click(f, "Command5");
    EXPECT_EQ(treeModel(f).tree().size(), 32u);
    click(f, "Command4");
    EXPECT_EQ(gridRows(f), QStringList({"Part 77/0001/1", "Part 46/0002/9", "Part 12/0003/9",
                                        "Part 87/0004/8"}));
    ASSERT_EQ(summary(f).rows().size(), 4u);
    EXPECT_EQ(summary(f).rows()[1].name, "Part 46");
    EXPECT_EQ(summary(f).rows()[1].count, "9");
    EXPECT_EQ(rowCountText(f), "Pozic: 4");
}

TEST_F(TreeTabTest, NaplnListAgainDropsTheGridEditsSinceTheFirstRun) {
    Form1& f = form();
    click(f, "Command5");
    click(f, "Command4");
    const PartsList first = partsList(f).rows();
    const std::vector<SummaryRow> firstSummary = summary(f).rows();
    // Edits of a person: a row ticked for a sheet of its own, a row added from the popup menu.
    tickRow(f.findChild<GridView*>("ListView1"), 1);
    chooseFromGridMenu(f, "m_Pridat");
    ASSERT_NE(partsList(f).rows(), first);

    click(f, "Command4");
    EXPECT_EQ(partsList(f).rows(), first);
    EXPECT_EQ(summary(f).rows(), firstSummary);
    EXPECT_EQ(rowCountText(f), "Pozic: 4");
}

TEST_F(TreeTabTest, UntickingProduct22SpreadsAndReordersTheList) {
    Form1& f = form();
    click(f, "Command5");
    TreeModel& model = treeModel(f);
    int product22 = -1;
    for (std::size_t i = 0; i < model.tree().size(); ++i)
        if (model.tree().nodes()[i].name == "Product2.2") {
            product22 = static_cast<int>(i);
            break;
        }
    ASSERT_GE(product22, 0);
    tick(f.findChild<QTreeView*>("TreeView1"), model.indexOfNode(product22));
    // Every node was ticked by the build; the untick spreads to 24.
    EXPECT_EQ(std::count_if(model.tree().nodes().begin(), model.tree().nodes().end(),
                            [](const Node& n) { return !n.ticked; }),
              24);
    click(f, "Command4");
    EXPECT_EQ(gridRows(f), QStringList({"Part 77/0001/1", "Part 46/0002/9", "Part 87/0003/8",
                                        "Part 12/0004/9"}));
}

TEST_F(TreeTabTest, TreeTextCases) {
    struct Case {
        const char* text;
        int nodesAfter; // nodes after "naplneni tree" on a tree of 32
        bool errorShown;
    };
    const Case cases[] = {
        {"", 32, false},                       // empty Text1 keeps the tree
        {"   ", 0, false},                     // only blanks empties it
        {"\r\n\r\n", 0, false},                // only line ends too
        {"\r\n0\tA\r\n1\tB\tA\r\n", 2, false}, // a small valid tree
        {"\r\n0\tA\r\n1\tB\tX\r\n", 1, true},  // unknown parent: stops at that line
        {"\r\n0\tA\r\n0\tA\r\n", 1, true},     // key used twice
    };
    Form1& f = form();
    for (const Case& c : cases) {
        setTreeText(f, QString::fromStdString(sampleTreeText()));
        click(f, "Command5");
        f.statusPanels().stat("-");
        setTreeText(f, QString::fromUtf8(c.text));
        click(f, "Command5");
        EXPECT_EQ(static_cast<int>(treeModel(f).tree().size()), c.nodesAfter) << c.text;
        EXPECT_EQ(statusText(f) != "-", c.errorShown)
            << c.text << " " << statusText(f).toStdString();
    }
}

TEST_F(TreeTabTest, TreeBuildErrorNamesTheLineAndKeepsNodesUnticked) {
    Form1& f = form();
    setTreeText(f, "\r\n0\tA\r\n1\tB\tA\r\n1\tC\tNobody");
    click(f, "Command5");
    EXPECT_TRUE(statusText(f).contains("4")) << statusText(f).toStdString();
    EXPECT_TRUE(statusText(f).contains("Nobody")) << statusText(f).toStdString();
    ASSERT_EQ(treeModel(f).tree().size(), 2u);
    EXPECT_FALSE(treeModel(f).tree().node(0).ticked);
}

TEST_F(TreeTabTest, NaplnListWithoutNodesChangesNothing) {
    Form1& f = form();
    click(f, "Command1"); // generator rows A..J
    f.statusPanels().stat("before");
    click(f, "Command4");
    EXPECT_EQ(partsList(f).rowCount(), 10);
    EXPECT_EQ(statusText(f), "before");
}

TEST_F(TreeTabTest, GeneratorAndTestRovnani) {
    Form1& f = form();
    click(f, "Command2");
    ASSERT_EQ(partsList(f).rowCount(), 10);
    EXPECT_EQ(partsList(f).rows()[0].cells[ColName], "A");
    EXPECT_EQ(partsList(f).rows()[9].cells[ColPosition], "0010");
    EXPECT_TRUE(partsList(f).rows()[9].cells[ColCount].empty());
    EXPECT_EQ(statusText(f), "6");
    EXPECT_EQ(rowCountText(f), "3");
}

} // namespace
} // namespace polozkar::ui::test
