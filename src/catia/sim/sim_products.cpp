#include "catia/sim/sim_products.h"

#include "catia/sim/product_catalog.h"
#include "catia/sim/sim_document.h"
#include "catia/sim/sim_product.h"

#include <algorithm>

namespace polozkar::catia::sim {

const MemberTable<SimProducts>& SimProducts::members() {
    static const MemberTable<SimProducts> table = withCollectionMembers({});
    return table;
}

std::string_view SimProducts::faultScope() const {
    return m_def->partNumber;
}

std::size_t SimProducts::size() const {
    return static_cast<std::size_t>(m_def->componentCount());
}

namespace {
constexpr std::size_t kMaxSlots = 65536;
} // namespace

Shared<SimProduct>& SimProducts::slot(std::size_t i) {
    if (size() <= kMaxSlots) {
        if (m_slots.empty())
            m_slots.resize(size());
        return m_slots[i];
    }
    // A walk asks for each occurrence once and lets it go: forget the gone ones now and then,
    // so the map grows with the occurrences held, not with those asked for.
    if (m_sparse.size() >= m_pruneAt) {
        std::erase_if(m_sparse, [](const auto& entry) { return entry.second.expired(); });
        m_pruneAt = std::max<std::size_t>(1024, 2 * m_sparse.size());
    }
    return m_sparse[i];
}

Value SimProducts::at(std::size_t i) {
    const ProductDef& def = m_def->component(static_cast<long long>(i + 1));
    // A component with a document of its own is stored there, any other one where its
    // parent is.
    SimDocument& holder = def.document ? *def.document : m_product->holder();
    return slot(i).object(context(), def, shared_from_this(), holder, this);
}

} // namespace polozkar::catia::sim
