#pragma once

#include "catia/sim/session_json.h"

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace polozkar::catia::sim {

struct ProductDef;
class SimDocument;

// One entry of a components list as the session file gives it: K consecutive occurrences.
struct ComponentEntry {
    enum class Kind { Part, Ref, Inline };
    Kind kind = Kind::Part;
    const ProductDef* def = nullptr;
    long long count = 1;
};

// A product definition, shared by all its occurrences: occurrences cost nothing until an
// automation handle is asked for one.
struct ProductDef {
    std::string partNumber;
    std::string refName; // the key under "products", empty for parts and inline products
    // The full name of the document whose top product this is; empty for a component stored
    // in another document (parts and inline products, references without "document").
    std::string documentFullName;
    SimDocument* document = nullptr; // that document, or a session document; the state owns it
    std::vector<ComponentEntry> entries;
    std::vector<long long> ends; // running total of occurrences after each entry

    void add(ComponentEntry entry);
    long long componentCount() const { return ends.empty() ? 0 : ends.back(); }
    // The definition of the component at a 1-based position (1 to componentCount()).
    const ProductDef& component(long long position) const;
};

// Owns every product definition of a session; addresses stay stable.
class ProductCatalog {
public:
    ProductDef& addNamed(const std::string& key);
    ProductDef* named(std::string_view key);
    const std::vector<ProductDef*>& namedInOrder() const { return m_namedOrder; }

    ProductDef& addInline(std::string partNumber);
    // One shared definition per part number.
    const ProductDef& part(const std::string& partNumber);

    // The session file's "products" (references may point forwards), and a document's top
    // product; back again.
    void readProducts(const SessionInput& in, const Json& j, const std::string& path);
    const ProductDef& readTopProduct(const SessionInput& in, const Json& j,
                                     const std::string& path);
    // A product that contains itself, through any chain of references, has no end.
    void checkCycles(const SessionInput& in) const;
    Json productsJson() const;
    static Json topProductJson(const ProductDef& def);

private:
    void readComponents(const SessionInput& in, const Json& list, ProductDef& def,
                        const std::string& path, int depth);
    ComponentEntry readComponent(const SessionInput& in, const Json& c, const std::string& path,
                                 int depth);

    std::deque<ProductDef> m_defs;
    std::unordered_map<std::string, ProductDef*> m_named;
    std::vector<ProductDef*> m_namedOrder;
    std::unordered_map<std::string, const ProductDef*> m_parts;
};

} // namespace polozkar::catia::sim
