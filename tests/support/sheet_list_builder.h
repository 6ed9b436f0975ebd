#pragma once

#include "core/parts_row.h"
#include "core/sheet_list.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace polozkar::test {

// The automation interface's True as a number.
inline constexpr double kTrue = -1;

// A list loaded from sheets named in CATIA's order; names starting with "*" are detail sheets
// (flag True), the "*" dropped.
inline SheetList loadedList(const std::vector<std::string>& names) {
    std::vector<LoadedSheet> sheets;
    for (const std::string& n : names) {
        if (!n.empty() && n[0] == '*')
            sheets.push_back({n.substr(1), kTrue});
        else
            sheets.push_back({n, 0});
    }
    SheetList list;
    loadSheets(list, sheets);
    return list;
}

inline std::vector<std::string> catiaNames(const SheetList& list) {
    std::vector<std::string> out;
    for (const SheetRow& r : list.rows)
        out.push_back(r.catiaName);
    return out;
}

inline std::vector<std::string> newNames(const SheetList& list) {
    std::vector<std::string> out;
    for (const SheetRow& r : list.rows)
        out.push_back(r.newName);
    return out;
}

inline std::vector<bool> checks(const SheetList& list) {
    std::vector<bool> out;
    for (const SheetRow& r : list.rows)
        out.push_back(r.checked);
    return out;
}

// Parts-list rows by name and "List" cell.
inline PartsList partsWithSheets(std::initializer_list<std::pair<std::string, std::string>> rows) {
    PartsList parts;
    for (const auto& [name, sheet] : rows) {
        PartsRow& r = parts.emplace_back();
        r.cells[ColName] = name;
        r.cells[ColPosition] = formatPosition(static_cast<long long>(parts.size()));
        r.cells[ColSheet] = sheet;
        r.checked = !sheet.empty();
    }
    return parts;
}

} // namespace polozkar::test
