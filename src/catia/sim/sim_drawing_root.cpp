#include "catia/sim/sim_drawing_root.h"

#include "catia/automation_errors.h"
#include "catia/sim/sim_args.h"
#include "catia/sim/sim_document.h"
#include "core/error.h"

#include <algorithm>

namespace polozkar::catia::sim {

Value SimDrawingRoot::dispatch(std::string_view member, CallKind kind,
                               std::span<const Value> args) {
    if (kind == CallKind::PropertyPut || !memberIs(member, "reorder_Sheets"))
        noSuchMember(member);
    expectArgCount(member, args, 1);
    if (!args[0].isArray())
        throw Error(errc::TypeMismatch, std::string(member) +
                                            ": Nesouhlasi typ: ocekava pole listu, dostal " +
                                            args[0].render());
    auto& sheets = m_document->sheets;
    const std::vector<Value>& items = args[0].toArray();
    std::vector<std::shared_ptr<SimSheet>> order;
    order.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto found = sheets.end();
        if (items[i].isObject())
            found = std::find_if(sheets.begin(), sheets.end(), [&](const auto& s) {
                return items[i].toObject().dispatch() == s.get();
            });
        if (found == sheets.end())
            throw Error(errc::InvalidArgument, std::string(member) + ": prvek " +
                                                   std::to_string(i) + " pole (" +
                                                   items[i].render() + ") neni list vykresu");
        if (std::find(order.begin(), order.end(), *found) != order.end())
            throw Error(errc::InvalidArgument, std::string(member) + ": list \"" + (*found)->name +
                                                   "\" je v poli dvakrat");
        order.push_back(*found);
    }
    if (order.size() != sheets.size())
        throw Error(errc::InvalidArgument, std::string(member) + ": pole ma " +
                                               std::to_string(order.size()) + " listu, vykres " +
                                               std::to_string(sheets.size()));
    sheets = std::move(order);
    return {};
}

} // namespace polozkar::catia::sim
