#include "core/list_rebuild.h"

#include "core/sheet_numbering.h"

#include <string_view>
#include <unordered_map>

namespace polozkar {

ListRebuild carryOverWork(const PartsList& earlier, PartsList built) {
    std::unordered_map<std::string_view, std::size_t> firstOf;
    firstOf.reserve(earlier.size());
    for (std::size_t i = 0; i < earlier.size(); ++i)
        firstOf.try_emplace(earlier[i].name(), i);

    ListRebuild result;
    std::vector<char> kept(earlier.size());
    std::vector<std::size_t> pairedWith(built.size(), earlier.size());
    for (std::size_t j = 0; j < built.size(); ++j) {
        const auto found = firstOf.find(built[j].name());
        if (found == firstOf.end()) {
            result.comparison.added.push_back(j);
            continue;
        }
        const PartsRow& old = earlier[found->second];
        PartsRow& row = built[j];
        for (Column c : {ColMaterial, ColSize, ColNote})
            row.cells[c] = old.cells[c];
        row.checked = old.checked;
        kept[found->second] = 1;
        pairedWith[j] = found->second;
    }
    renumberSheets(built);

    for (std::size_t j = 0; j < built.size(); ++j) {
        if (pairedWith[j] == earlier.size())
            continue;
        ColumnSet columns;
        for (int c = 0; c < ColumnCount; ++c)
            columns.set(static_cast<std::size_t>(c),
                        built[j].cells[static_cast<std::size_t>(c)] !=
                            earlier[pairedWith[j]].cells[static_cast<std::size_t>(c)]);
        if (columns.any())
            result.comparison.changed.push_back({pairedWith[j], j, columns});
    }
    for (std::size_t i = 0; i < earlier.size(); ++i)
        if (!kept[i])
            result.comparison.removed.push_back(i);
    result.rows = std::move(built);
    return result;
}

std::string rebuildStatus(const PartsComparison& comparison) {
    return "Aktualizace listu ok: pridano " + std::to_string(comparison.added.size()) +
           ", odebrano " + std::to_string(comparison.removed.size()) + ", zmeneno " +
           std::to_string(comparison.changed.size());
}

} // namespace polozkar
