#include "catia/sim/sim_drawing_root.h"

#include "core/error.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace polozkar::catia::sim {

const MemberTable<SimDrawingRoot>& SimDrawingRoot::members() {
    static const MemberTable<SimDrawingRoot> table{
        {"reorder_Sheets", MemberKind::Method, 1,
         [](SimDrawingRoot& r, const Call& c) { return r.reorderSheets(c); }},
    };
    return table;
}

Value SimDrawingRoot::reorderSheets(const Call& call) {
    const std::string member(call.member);
    const Value& array = call.args[0];
    if (!array.isArray())
        throw Error(errc::TypeMismatch,
                    member + ": Nesouhlasi typ: ocekava pole listu, dostal " + array.render());
    auto& sheets = owner().sheets;
    const std::vector<Value>& items = array.toArray();
    // Each sheet by its object at once, so that a long drawing reorders in linear time.
    std::unordered_map<const Dispatch*, std::size_t> place;
    place.reserve(sheets.size());
    for (std::size_t i = 0; i < sheets.size(); ++i)
        place.emplace(static_cast<const Dispatch*>(sheets[i].get()), i);
    std::vector<bool> taken(sheets.size(), false);
    std::vector<std::shared_ptr<SimSheet>> order;
    order.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto found = place.end();
        if (items[i].isObject())
            found = place.find(items[i].toObject().dispatch());
        if (found == place.end())
            throw Error(errc::InvalidArgument, member + ": prvek " + std::to_string(i) + " pole (" +
                                                   items[i].render() + ") neni list vykresu");
        const auto& sheet = sheets[found->second];
        if (taken[found->second])
            throw Error(errc::InvalidArgument,
                        member + ": list \"" + sheet->name + "\" je v poli dvakrat");
        taken[found->second] = true;
        order.push_back(sheet);
    }
    if (order.size() != sheets.size())
        throw Error(errc::InvalidArgument, member + ": pole ma " + std::to_string(order.size()) +
                                               " listu, vykres " + std::to_string(sheets.size()));
    // Detail sheets stay behind every drawing sheet.
    auto drawingAfterDetail =
        std::adjacent_find(order.begin(), order.end(), [](const auto& a, const auto& b) {
            return a->isDetail() && !b->isDetail();
        });
    if (drawingAfterDetail != order.end())
        throw Error(errc::InvalidArgument, member + ": detailni list \"" +
                                               (*drawingAfterDetail)->name +
                                               "\" je v poli pred listem \"" +
                                               (*std::next(drawingAfterDetail))->name + "\"");
    sheets = std::move(order);
    return {};
}

} // namespace polozkar::catia::sim
