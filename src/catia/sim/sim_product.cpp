#include "catia/sim/sim_product.h"

#include "catia/automation_errors.h"
#include "catia/sim/product_catalog.h"
#include "catia/sim/sim_args.h"
#include "catia/sim/sim_products.h"

namespace polozkar::catia::sim {

Value SimProduct::dispatch(std::string_view member, CallKind kind, std::span<const Value> args) {
    if (!isRead(kind))
        noSuchMember(member);
    if (memberIs(member, "PartNumber")) {
        expectArgCount(member, args, 0);
        return m_def->partNumber;
    }
    if (memberIs(member, "Products")) {
        expectArgCount(member, args, 0);
        return handle(std::make_shared<SimProducts>(state(), *m_def));
    }
    noSuchMember(member);
}

} // namespace polozkar::catia::sim
