#include "core/grid_ops.h"
#include "core/parts_list_builder.h"
#include "core/sheet_list.h"
#include "core/tree.h"
#include "core/tree_text.h"
#include "ui/parts_list_model.h"
#include "ui/sheet_list_model.h"
#include "ui/summary_model.h"
#include "ui/tree_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>

namespace polozkar::ui::test {
namespace {

// Qt's own checks of the model contracts, run through the changes the window makes.
TEST(ItemModelsTest, ModelsKeepTheirContracts) {
    TreeModel tree;
    QAbstractItemModelTester treeTester(&tree,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
    tree.setTree(buildTree(sampleTreeText()).tree);
    tree.setData(tree.indexOfNode(5), Qt::Unchecked, Qt::CheckStateRole);
    tree.setTree(Tree{});

    PartsListModel grid;
    QAbstractItemModelTester gridTester(&grid,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
    PartsListBuild built = buildPartsList(buildTree(sampleTreeText()).tree);
    grid.replaceRows(built.rows);
    grid.appendWith([](PartsList& rows) { addRow(rows); });
    grid.setData(grid.index(1, 0), Qt::Checked, Qt::CheckStateRole);
    grid.removeRowWith(0, [](PartsList& rows) { deleteRow(rows, 0); });
    grid.editRows([](PartsList& rows) { rows.pop_back(); });

    SummaryModel summary;
    QAbstractItemModelTester summaryTester(&summary,
                                           QAbstractItemModelTester::FailureReportingMode::Fatal);
    summary.replaceRows(built.summary);
    EXPECT_EQ(summary.rowCount(), 4);
    EXPECT_EQ(grid.rowCount(), 3);

    SheetListModel sheets;
    QAbstractItemModelTester sheetsTester(&sheets,
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    sheets.editRows([](SheetList& list) { fillTestRows(list); });
    sheets.setData(sheets.index(2, 0), Qt::Checked, Qt::CheckStateRole);
    sheets.editCells([](SheetList& list) { list.rows[3].newName = "x"; });
    sheets.editRows([](SheetList& list) { addNewSheetRow(list); });
    sheets.replaceList(SheetList{});
    EXPECT_EQ(sheets.rowCount(), 0);
}

// An edit that throws still ends the reset it began: the views are told the rows are back.
TEST(ItemModelsTest, ThrowingEditEndsTheReset) {
    PartsListModel grid;
    SheetListModel sheets;
    const std::pair<QAbstractItemModel*, std::function<void()>> edits[] = {
        {&grid, [&] { grid.editRows([](PartsList&) { throw std::runtime_error("edit"); }); }},
        {&sheets, [&] { sheets.editRows([](SheetList&) { throw std::runtime_error("edit"); }); }},
    };
    for (const auto& [model, edit] : edits) {
        QSignalSpy ended(model, &QAbstractItemModel::modelReset);
        EXPECT_THROW(edit(), std::runtime_error);
        EXPECT_EQ(ended.count(), 1) << model->metaObject()->className();
    }
}

} // namespace
} // namespace polozkar::ui::test
