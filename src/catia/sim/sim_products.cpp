#include "catia/sim/sim_products.h"

#include "catia/automation_errors.h"
#include "catia/sim/product_catalog.h"
#include "catia/sim/sim_args.h"
#include "catia/sim/sim_product.h"

namespace polozkar::catia::sim {

Value SimProducts::dispatch(std::string_view member, CallKind kind, std::span<const Value> args) {
    if (!isRead(kind))
        noSuchMember(member);
    if (memberIs(member, "Count")) {
        expectArgCount(member, args, 0);
        return m_def->componentCount();
    }
    if (memberIs(member, "Item")) {
        expectArgCount(member, args, 1);
        auto count = static_cast<std::size_t>(m_def->componentCount());
        std::size_t i = indexArg(member, args[0], count, "komponenta");
        return handle(
            std::make_shared<SimProduct>(state(), m_def->component(static_cast<long long>(i))));
    }
    noSuchMember(member);
}

} // namespace polozkar::catia::sim
