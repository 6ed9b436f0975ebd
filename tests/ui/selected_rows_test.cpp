#include "ui/selected_rows.h"

#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <functional>
#include <gtest/gtest.h>

namespace polozkar::ui::test {
namespace {

using Flags = QItemSelectionModel::SelectionFlags;
constexpr auto Select = QItemSelectionModel::Select;
constexpr auto Rows = QItemSelectionModel::Rows;

// Whole rows only, from whatever pieces the selection is made of, agreeing with Qt's own
// isRowSelected (which asks row by row).
TEST(SelectedRowsTest, WholeRowsAgreeWithQtsRowTest) {
    QStandardItemModel model(5, 3);
    auto cells = [&](int top, int left, int bottom, int right) {
        return QItemSelection(model.index(top, left), model.index(bottom, right));
    };
    struct Case {
        const char* name;
        std::function<void(QItemSelectionModel&)> make;
        std::vector<std::size_t> expected;
    };
    const Case cases[] = {
        {"nothing", [](QItemSelectionModel&) {}, {}},
        {"one block",
         [&](QItemSelectionModel& s) { s.select(cells(1, 0, 3, 0), Select | Rows); },
         {1, 2, 3}},
        {"row by row",
         [&](QItemSelectionModel& s) {
             for (int r : {4, 0, 2})
                 s.select(model.index(r, 0), Select | Rows);
         },
         {0, 2, 4}},
        {"one cell is no row",
         [&](QItemSelectionModel& s) { s.select(cells(1, 1, 1, 1), Select); },
         {}},
        {"a row in two pieces",
         [&](QItemSelectionModel& s) {
             s.select(cells(2, 0, 3, 1), Select);
             s.select(cells(2, 2, 2, 2), Select);
         },
         {2}},
        {"overlapping pieces made by hand",
         [&](QItemSelectionModel& s) {
             QItemSelection pieces = cells(0, 0, 2, 2);
             pieces.append(QItemSelectionRange(model.index(1, 0), model.index(3, 2)));
             s.select(pieces, Select);
         },
         {0, 1, 2, 3}},
        {"a deselection in progress",
         [&](QItemSelectionModel& s) {
             s.select(cells(0, 0, 4, 0), Select | Rows);
             s.select(model.index(2, 0), Flags(QItemSelectionModel::Deselect) | Rows);
         },
         {0, 1, 3, 4}},
        {"a toggle in progress",
         [&](QItemSelectionModel& s) {
             s.select(cells(0, 0, 2, 0), Select | Rows);
             s.select(cells(1, 0, 3, 0), Flags(QItemSelectionModel::Toggle) | Rows);
         },
         {0, 3}},
        {"a drag in progress after a click",
         [&](QItemSelectionModel& s) {
             s.select(model.index(0, 0), Select | Rows);
             s.select(model.index(2, 0), Select | Rows);
             s.select(cells(2, 0, 3, 0), Select | QItemSelectionModel::Current | Rows);
         },
         {0, 2, 3}},
    };
    for (const Case& c : cases) {
        QItemSelectionModel selection(&model);
        c.make(selection);
        std::vector<std::size_t> qtRows;
        for (int r = 0; r < model.rowCount(); ++r)
            if (selection.isRowSelected(r, {}))
                qtRows.push_back(static_cast<std::size_t>(r));
        const std::vector<std::size_t> rows = wholeSelectedRows(selection.selection(), 5, 3);
        EXPECT_EQ(rows, c.expected) << c.name;
        EXPECT_EQ(rows, qtRows) << c.name;
    }
}

} // namespace
} // namespace polozkar::ui::test
