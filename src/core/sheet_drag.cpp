#include "core/sheet_drag.h"

#include "core/parts_row.h"

#include <algorithm>
#include <string>
#include <vector>

namespace polozkar {

namespace {

// 1-based place of the first row of this CATIA name (the row itself is one of them).
std::size_t firstPlaceOfName(const SheetList& list, const std::string& name) {
    auto it = std::find_if(list.rows.begin(), list.rows.end(),
                           [&name](const SheetRow& r) { return r.catiaName == name; });
    return static_cast<std::size_t>(it - list.rows.begin()) + 1;
}

// Where the row that was at from stands now.
std::optional<std::size_t> follow(const RowOrigins& order, std::optional<std::size_t> from) {
    if (!from)
        return std::nullopt;
    auto it = std::find(order.begin(), order.end(), *from);
    if (it == order.end())
        return std::nullopt;
    return static_cast<std::size_t>(it - order.begin());
}

} // namespace

void pressSheetRow(SheetList& list, std::optional<std::size_t> row) {
    if (list.rows.empty())
        return;
    for (std::size_t i = 0; i < list.rows.size(); ++i) {
        SheetRow& r = list.rows[i];
        r.sortKey = r.isDetail() ? r.detailCode : formatPosition(static_cast<long long>(i) + 1);
    }
    if (!row || *row >= list.rows.size()) {
        list.drag = {};
        return;
    }
    const std::size_t place = firstPlaceOfName(list, list.rows[*row].catiaName);
    list.drag.pressed = row;
    list.drag.position = list.rows[place - 1].isDetail() ? 0 : place;
}

bool releaseSheetRow(SheetList& list, std::optional<std::size_t> row, RowOrigins* origins) {
    if (list.rows.empty() || !list.drag.pressed || *list.drag.pressed >= list.rows.size())
        return false;
    if (!row || *row >= list.rows.size() || list.rows[*row].catiaName.empty())
        return false;
    const std::string& targetName = list.rows[*row].catiaName;
    if (targetName == list.rows[*list.drag.pressed].catiaName)
        return false;
    const std::size_t targetPlace = firstPlaceOfName(list, targetName);
    if (list.rows[targetPlace - 1].isDetail() || list.drag.position == 0)
        return false;

    // The first row of the pressed row's name moves: with two rows of one name a press on
    // either drags the upper one.
    const std::size_t moved = list.drag.position - 1;
    std::vector<std::string> keys(list.rows.size());
    for (std::size_t i = 0; i < list.rows.size(); ++i)
        keys[i] = std::move(list.rows[i].sortKey);
    markMoveKeys(keys, moved, targetPlace - 1, targetPlace < list.drag.position);
    for (std::size_t i = 0; i < list.rows.size(); ++i)
        list.rows[i].sortKey = keys[i];

    RowOrigins order = orderByKeys(keys);
    applyOrder(list.rows, order);
    list.focus = follow(order, list.focus);
    list.drag.pressed = follow(order, list.drag.pressed);
    if (origins)
        *origins = std::move(order);
    return true;
}

} // namespace polozkar
