#include "core/parts_list_builder.h"

#include <string_view>
#include <unordered_map>

namespace polozkar {

PartsListBuild buildPartsList(const Tree& tree) {
    PartsListBuild result;
    std::unordered_map<std::string_view, long long> counts;
    counts.reserve(tree.size());
    for (const Node& n : tree.nodes())
        ++counts[n.name];

    std::unordered_map<std::string_view, bool> listed;
    for (const Node& n : tree.nodes()) {
        if (!n.ticked || n.kind != NodeKind::Part || !listed.try_emplace(n.name, true).second)
            continue;
        PartsRow row;
        row.cells[ColName] = n.name;
        row.cells[ColPosition] = formatPosition(static_cast<long long>(result.rows.size()) + 1);
        row.cells[ColCount] = std::to_string(counts[n.name]);
        result.summary.push_back({n.name, row.cells[ColCount]});
        result.rows.push_back(std::move(row));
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
