#include "core/parts_list_builder.h"

#include <string_view>
#include <unordered_map>

namespace polozkar {

PartsListBuild buildPartsList(const Tree& tree) {
    // One pass with one look-up per node: the count of every name, and the row of the names
    // that a ticked part node lists.
    struct Tally {
        long long count = 0;
        std::size_t row = 0; // 1-based, 0 while the name has no row
    };
    std::unordered_map<std::string_view, Tally> names;
    names.reserve(tree.size() / 8 + 16);
    PartsListBuild result;
    for (const Node& n : tree.nodes()) {
        Tally& t = names[n.name];
        ++t.count;
        if (t.row == 0 && n.ticked && n.kind == NodeKind::Part) {
            PartsRow row;
            row.cells[ColName] = n.name;
            result.rows.push_back(std::move(row));
            t.row = result.rows.size();
        }
    }
    result.summary.reserve(result.rows.size());
    for (std::size_t j = 0; j < result.rows.size(); ++j) {
        PartsRow& row = result.rows[j];
        row.cells[ColPosition] = formatPosition(static_cast<long long>(j) + 1);
        row.cells[ColCount] = std::to_string(names[row.name()].count);
        result.summary.push_back({row.name(), row.cells[ColCount]});
    }
    return result;
}

PartsList generatorRows() {
    PartsList rows;
    for (int i = 1; i <= 10; ++i) {
        PartsRow row;
        row.cells[ColName] = std::string(1, static_cast<char>(64 + i));
        row.cells[ColPosition] = formatPosition(i);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace polozkar
