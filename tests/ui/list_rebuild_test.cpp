#include "support/form_fixture.h"
#include "support/grid_menu.h"
#include "support/view_input.h"
#include "support/window_reading.h"
#include "ui/comparison_window.h"
#include "ui/grid_view.h"
#include "ui/parts_list_model.h"
#include "ui/summary_model.h"
#include "ui/tree_model.h"

#include <QColor>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

namespace polozkar::ui::test {
namespace {

PartsRow part(std::string name, std::string position, std::string count, std::string sheet = "",
              std::string material = "", std::string size = "", std::string note = "") {
    PartsRow r;
    r.cells = {std::move(name),     std::move(position), std::move(count), sheet,
               std::move(material), std::move(size),     std::move(note)};
    r.checked = !sheet.empty();
    return r;
}

// The list as the user left it: Part 46 and Stary with a sheet each, work typed into three
// rows, Part 87 missing and Stary not in the tree.
const PartsList kEarlier = {
    part("Part 77", "0001", "1"), part("Part 46", "0002", "4", "2", "S235", "M8", "lak"),
    part("Stary", "0003", "1", "3", "Al"), part("Part 12", "0004", "9", "", "", "", "x")};
// From the sample tree with Part 77 unticked: the build's counts and positions, the work
// carried over, Part 46 on the first sheet.
const PartsList kRebuilt = {part("Part 46", "0001", "9", "2", "S235", "M8", "lak"),
                            part("Part 12", "0002", "9", "", "", "", "x"),
                            part("Part 87", "0003", "8")};

QStringList items(const ComparisonWindow& window, ComparisonWindow::List which) {
    QStringList out;
    const QAbstractItemModel* list = window.list(which)->model();
    for (int i = 0; i < list->rowCount(); ++i)
        out << list->index(i, 0).data().toString();
    return out;
}

class ListRebuildTest : public FormFixture {
protected:
    // The sample tree shown with Part 77 unticked by the user, the grid holding kEarlier.
    Form1& prepared() {
        Form1& f = shown();
        f.findChild<QPushButton*>("Command5")->click();
        auto* tree = f.findChild<QTreeView*>("TreeView1");
        const int part77 = treeModel(f).tree().nodesNamed("Part 77").front();
        tick(tree, treeModel(f).indexOfNode(part77));
        EXPECT_FALSE(treeModel(f).tree().node(part77).ticked);
        partsList(f).replaceRows(kEarlier);
        return f;
    }
};

enum class Way { Button, GridMenu, TreeMenu };

TEST_F(ListRebuildTest, KeepsTheWorkMarksNewPartsListsThoseThatLeftAndUndoesInOneStep) {
    for (Way way : {Way::Button, Way::GridMenu, Way::TreeMenu}) {
        SCOPED_TRACE(static_cast<int>(way));
        restart();
        Form1& f = prepared();
        auto* grid = f.findChild<GridView*>("ListView1");
        auto* tree = f.findChild<QTreeView*>("TreeView1");
        auto* tabs = f.findChild<QTabWidget*>("SSTab1");
        QUndoStack& history = partsList(f).history();
        const int steps = history.count();
        switch (way) {
        case Way::Button:
            QTest::mouseClick(f.findChild<QPushButton*>("Command36"), Qt::LeftButton);
            break;
        case Way::GridMenu:
            tabs->setCurrentIndex(1);
            chooseFromMenu(f, grid, partsList(f).index(1, 0), "m_Tabulka", "m_Aktualizovat");
            break;
        case Way::TreeMenu:
            chooseFromMenu(f, tree, treeModel(f).index(0, 0), "m_Strom", "m_Aktualizovat_strom");
            break;
        }

        EXPECT_EQ(partsList(f).rows(), kRebuilt);
        EXPECT_EQ(history.count(), steps + 1);
        EXPECT_EQ(rowCountText(f), "Pozic: 3");
        ASSERT_EQ(summary(f).rows().size(), 3u);
        EXPECT_EQ(summary(f).rows()[2], (SummaryRow{"Part 87", "8"}));
        EXPECT_EQ(statusText(f).toStdString(), "Aktualizace listu ok: pridano 1, odebrano 2, "
                                               "zmeneno 2");

        // The new part is marked as an added row, kept parts show what moved.
        const QVariant added = partsList(f).index(2, ColNote).data(Qt::BackgroundRole);
        ASSERT_TRUE(added.isValid());
        EXPECT_EQ(partsList(f).index(2, ColName).data(Qt::ToolTipRole).toString(),
                  QString::fromUtf8("Přidaný díl: v porovnané tabulce není"));
        EXPECT_EQ(partsList(f).index(0, ColPosition).data(Qt::ToolTipRole).toString(),
                  QString::fromUtf8("Dříve: „0002“"));
        EXPECT_EQ(partsList(f).index(0, ColCount).data(Qt::ToolTipRole).toString(),
                  QString::fromUtf8("Dříve: „4“"));
        EXPECT_NE(partsList(f).index(0, ColMaterial).data(Qt::BackgroundRole), added);

        auto* w = f.findChild<ComparisonWindow*>("Porovnani");
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->source(),
                  QString::fromUtf8("Seznam aktualizován ze stromu, porovnán s předchozím "
                                    "seznamem"));
        EXPECT_EQ(items(*w, ComparisonWindow::Removed),
                  (QStringList{"Part 77 (Poz. 0001)", "Stary (Poz. 0003)"}));
        EXPECT_EQ(items(*w, ComparisonWindow::Added), QStringList{"Part 87 (Poz. 0003)"});
        EXPECT_EQ(items(*w, ComparisonWindow::Changed).size(), 2);

        // Ctrl+Z takes the whole rebuild back, Ctrl+Y does it again.
        w->close();
        tabs->setCurrentIndex(1);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(partsList(f).rows(), kEarlier);
        EXPECT_FALSE(partsList(f).index(2, ColNote).data(Qt::BackgroundRole).isValid());
        QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(partsList(f).rows(), kRebuilt);
    }
}

TEST_F(ListRebuildTest, NaplnListStillDropsTheWork) {
    Form1& f = prepared();
    QTest::mouseClick(f.findChild<QPushButton*>("Command4"), Qt::LeftButton);
    for (const PartsRow& r : partsList(f).rows()) {
        EXPECT_FALSE(r.checked);
        EXPECT_EQ(r.cells[ColMaterial] + r.cells[ColNote] + r.cells[ColSheet], "");
    }
    EXPECT_EQ(partsList(f).rows().size(), 3u);
}

TEST_F(ListRebuildTest, WithoutATreeNothingChanges) {
    Form1& f = shown();
    partsList(f).replaceRows(kEarlier);
    const int steps = partsList(f).history().count();
    const QString status = statusText(f);
    QTest::mouseClick(f.findChild<QPushButton*>("Command36"), Qt::LeftButton);
    EXPECT_EQ(partsList(f).rows(), kEarlier);
    EXPECT_EQ(partsList(f).history().count(), steps);
    EXPECT_EQ(statusText(f), status);
    auto* w = f.findChild<ComparisonWindow*>("Porovnani");
    EXPECT_TRUE(w == nullptr || !w->isVisible());
}

TEST_F(ListRebuildTest, ButtonStandsBesideNaplnListAndTakesItsTurnInTheTabOrder) {
    Form1& f = shown();
    auto* rebuild = f.findChild<QPushButton*>("Command36");
    auto* command3 = f.findChild<QPushButton*>("Command3");
    auto* command4 = f.findChild<QPushButton*>("Command4");
    ASSERT_TRUE(rebuild && command3 && command4);
    EXPECT_TRUE(rebuild->isVisible());
    EXPECT_EQ(rebuild->geometry().top(), command4->geometry().top());
    EXPECT_LT(command3->geometry().right(), rebuild->geometry().left());
    EXPECT_LT(rebuild->geometry().right(), command4->geometry().left());
    // Its caption is not cut, where the fonts are those the layout was made for: those in
    // which "Naplň list" fits its button (not the stand-in fonts of a display without any).
    auto fits = [](const QPushButton* b) {
        return b->fontMetrics().horizontalAdvance(b->text()) + 8 <= b->contentsRect().width();
    };
    if (fits(command4)) {
        EXPECT_TRUE(fits(rebuild));
    }
    EXPECT_EQ(command3->nextInFocusChain(), rebuild);
    EXPECT_EQ(rebuild->nextInFocusChain(), command4);
}

} // namespace
} // namespace polozkar::ui::test
