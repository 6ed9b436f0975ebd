#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace polozkar {

// Columns of the parts-list grid, numbered as the drawing-table commands number them.
enum Column : int {
    ColName = 0,     // "Jmeno"
    ColPosition = 1, // "Poz."
    ColCount = 2,    // "kusů"
    ColSheet = 3,    // "List"
    ColMaterial = 4, // "Material"
    ColSize = 5,     // "Velikost"
    ColNote = 6,     // "Poznámka"
    ColumnCount = 7
};

// One row of the parts list: seven texts and the check flag (the part gets a sheet of its own).
struct PartsRow {
    std::array<std::string, ColumnCount> cells;
    bool checked = false;

    const std::string& name() const { return cells[ColName]; }
    bool operator==(const PartsRow&) const = default;
};

using PartsList = std::vector<PartsRow>;

// The grid's column captions, in column order.
inline constexpr std::array<std::string_view, ColumnCount> kColumnCaptions = {
    "Jmeno", "Poz.", "kusů", "List", "Material", "Velikost", "Poznámka"};

// One row of the summary list: name and count.
struct SummaryRow {
    std::string name;
    std::string count;
    bool operator==(const SummaryRow&) const = default;
};

// The mask "000#": at least four digits, zero-padded.
std::string formatPosition(long long n);

} // namespace polozkar
