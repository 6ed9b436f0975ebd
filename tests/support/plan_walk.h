#pragma once

#include "core/new_table_plan.h"
#include "core/number_text.h"
#include "core/parts_row.h"

#include <string>
#include <variant>
#include <vector>

namespace polozkar::test {

// A value as a call log shows it: Empty, a quoted text, or the number.
inline std::string rendered(const PlanValue& v) {
    if (std::holds_alternative<std::monostate>(v))
        return "Empty";
    if (const std::string* text = std::get_if<std::string>(&v))
        return "\"" + *text + "\"";
    return shortestNumberText(std::get<double>(v));
}

// A cell's text as the drawing keeps it.
inline std::string cellText(const PlanValue& v) {
    if (const std::string* text = std::get_if<std::string>(&v))
        return *text;
    if (const double* number = std::get_if<double>(&v))
        return shortestNumberText(*number);
    return {};
}

// A new table walked as the table-creation commands walk a plan: the calls in their order and
// the cell texts the drawing ends up with, rows from the top. A plan's failure is thrown at its
// place, so the table keeps what was written before it.
struct WalkedTable {
    std::vector<std::string> calls;
    std::vector<std::vector<std::string>> cells;

    explicit WalkedTable(const NewTablePlan& plan) {
        cells.assign(static_cast<std::size_t>(plan.rows),
                     std::vector<std::string>(static_cast<std::size_t>(plan.columns)));
        try {
            walk(plan);
        } catch (const Error& e) {
            calls.push_back("error " + commonForm(e));
        }
    }

    std::size_t count(const std::string& member) const {
        std::size_t n = 0;
        for (const std::string& call : calls)
            n += call.compare(0, member.size() + 1, member + "(") == 0;
        return n;
    }

    // Every call of one member, in order.
    std::vector<std::string> of(const std::string& member) const {
        std::vector<std::string> out;
        for (const std::string& call : calls)
            if (call.compare(0, member.size() + 1, member + "(") == 0)
                out.push_back(call);
        return out;
    }

private:
    void add(std::string call) { calls.push_back(std::move(call)); }

    void anchor(const NewTablePlan& plan) {
        if (plan.anchorPoint)
            add("AnchorPoint(" + shortestNumberText(*plan.anchorPoint) + ")");
    }

    void setCell(long row, long column, const PlanValue& value) {
        add("SetCellString(" + std::to_string(row) + ", " + std::to_string(column) + ", " +
            rendered(value) + ")");
        cells.at(row - 1).at(column - 1) = cellText(value);
    }

    void walk(const NewTablePlan& plan) {
        add("Add(" + rendered(plan.x) + ", " + rendered(plan.y) + ", " + std::to_string(plan.rows) +
            ", " + std::to_string(plan.columns) + ", " + rendered(plan.otherRowHeight) + ", " +
            shortestNumberText(plan.initialColumnWidth) + ")");
        if (plan.anchorBeforeRowSize)
            anchor(plan);
        add("SetrowSize(1, " + rendered(plan.row1Height) + ")");
        if (!plan.anchorBeforeRowSize)
            anchor(plan);
        for (long j = 1; j <= plan.columns; ++j)
            add("SetColumnSize(" + std::to_string(j) + ", " +
                rendered(plan.columnWidths.at(j - 1)) + ")");
        for (long i = 1; i <= plan.rows; ++i) {
            for (long j = 1; j <= plan.columns; ++j) {
                add("GetCellObject(" + std::to_string(i) + ", " + std::to_string(j) + ")");
                add("SetFontSize(0, 0, " + rendered(plan.fontSize(i)) + ")");
                if (plan.fontName)
                    add("SetFontName(0, 0, \"" + *plan.fontName + "\")");
            }
        }
        for (long j = 1; j <= plan.columns; ++j)
            setCell(1, j, plan.headerTexts.at(j - 1));
        for (const PlanRow& row : plan.partRows) {
            if (plan.reportPartRows)
                add("DoEvents(" + std::to_string(row.row) + ")");
            for (std::size_t j = 0; j < row.cells.size(); ++j)
                setCell(row.row, static_cast<long>(j) + 1, row.cells[j]);
        }
        if (plan.failure)
            throw *plan.failure;
        if (plan.lineThickness)
            add("SetRealWidth(" + shortestNumberText(*plan.lineThickness) + ", 1)");
    }
};

// A grid row from its seven texts in grid column order, checked when its sheet is not empty.
inline PartsRow partsRow(std::string name, std::string position, std::string count,
                         std::string sheet, std::string material, std::string size,
                         std::string note) {
    PartsRow row;
    row.cells = {std::move(name),     std::move(position), std::move(count), std::move(sheet),
                 std::move(material), std::move(size),     std::move(note)};
    row.checked = !row.cells[ColSheet].empty();
    return row;
}

} // namespace polozkar::test
