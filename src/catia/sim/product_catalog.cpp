#include "catia/sim/product_catalog.h"

#include "core/error.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace polozkar::catia::sim {

void ProductDef::add(ComponentEntry entry) {
    ends.push_back(componentCount() + entry.count);
    entries.push_back(entry);
}

const ProductDef& ProductDef::component(long long position) const {
    // The first entry whose running total reaches the position holds it.
    auto it = std::lower_bound(ends.begin(), ends.end(), position);
    return *entries[static_cast<std::size_t>(it - ends.begin())].def;
}

ProductDef& ProductCatalog::addNamed(const std::string& key) {
    ProductDef& def = m_defs.emplace_back();
    def.partNumber = key;
    def.refName = key;
    m_named.emplace(key, &def);
    m_namedOrder.push_back(&def);
    return def;
}

ProductDef* ProductCatalog::named(std::string_view key) {
    auto it = m_named.find(std::string(key));
    return it == m_named.end() ? nullptr : it->second;
}

ProductDef& ProductCatalog::addInline(std::string partNumber) {
    ProductDef& def = m_defs.emplace_back();
    def.partNumber = std::move(partNumber);
    return def;
}

const ProductDef& ProductCatalog::part(const std::string& partNumber) {
    auto it = m_parts.find(partNumber);
    if (it != m_parts.end())
        return *it->second;
    ProductDef& def = m_defs.emplace_back();
    def.partNumber = partNumber;
    m_parts.emplace(partNumber, &def);
    return def;
}

// --- the session file ------------------------------------------------------------------------

namespace {

// Inline products nest in the file itself; deeper structures are built with references.
constexpr int kMaxInlineDepth = 1000;

long long countOf(const SessionInput& in, const Json& entry, const std::string& path) {
    const Json* c = in.find(entry, "count");
    if (!c)
        return 1;
    std::string p = in.child(path, "count");
    long long k = in.integer(*c, p);
    if (k < 1)
        in.fail(errc::InvalidProcedureCall, p, "pocet musi byt aspon 1");
    if (k > kLongMax)
        in.fail(errc::InvalidProcedureCall, p,
                "pocet je mimo rozsah (nejvyse " + std::to_string(kLongMax) + ")");
    return k;
}

Json componentsJson(const ProductDef& def);

Json componentJson(const ComponentEntry& e) {
    Json j;
    switch (e.kind) {
    case ComponentEntry::Kind::Part:
        if (e.count == 1)
            return e.def->partNumber;
        j["part"] = e.def->partNumber;
        break;
    case ComponentEntry::Kind::Ref:
        j["ref"] = e.def->refName;
        break;
    case ComponentEntry::Kind::Inline:
        j["partNumber"] = e.def->partNumber;
        j["components"] = componentsJson(*e.def);
        break;
    }
    if (e.count != 1)
        j["count"] = e.count;
    return j;
}

Json componentsJson(const ProductDef& def) {
    Json list = Json::array();
    for (const ComponentEntry& e : def.entries)
        list.push_back(componentJson(e));
    return list;
}

} // namespace

void ProductCatalog::readProducts(const SessionInput& in, const Json& j, const std::string& path) {
    in.requireObject(j, path);
    // Create every definition first, so references may point forwards.
    std::unordered_map<std::string, const ProductDef*> byDocument;
    for (const auto& [key, value] : j.items()) {
        std::string p = path + "[\"" + key + "\"]";
        in.requireObject(value, p);
        in.checkKeys(value, p, {"partNumber", "components", "document"});
        ProductDef& def = addNamed(key);
        if (const Json* pn = in.find(value, "partNumber"))
            def.partNumber = in.text(*pn, in.child(p, "partNumber"));
        if (const Json* d = in.find(value, "document")) {
            std::string dp = in.child(p, "document");
            def.documentFullName = in.text(*d, dp);
            if (def.documentFullName.empty())
                in.fail(errc::InvalidProcedureCall, dp, "jmeno dokumentu nesmi byt prazdne");
            // One document has one top product.
            auto [other, fresh] = byDocument.emplace(def.documentFullName, &def);
            if (!fresh)
                in.fail(errc::InvalidProcedureCall, dp,
                        "dokument \"" + def.documentFullName + "\" uz ma produkt \"" +
                            other->second->refName + "\"");
        }
    }
    for (const auto& [key, value] : j.items()) {
        std::string p = path + "[\"" + key + "\"]";
        if (const Json* c = in.find(value, "components"))
            readComponents(in, *c, *named(key), in.child(p, "components"), 0);
    }
}

const ProductDef& ProductCatalog::readTopProduct(const SessionInput& in, const Json& j,
                                                 const std::string& path) {
    in.requireObject(j, path);
    in.checkKeys(j, path, {"partNumber", "components"});
    const Json& pn = in.need(j, "partNumber", path);
    ProductDef& def = addInline(in.text(pn, in.child(path, "partNumber")));
    if (const Json* c = in.find(j, "components"))
        readComponents(in, *c, def, in.child(path, "components"), 1);
    return def;
}

void ProductCatalog::readComponents(const SessionInput& in, const Json& list, ProductDef& def,
                                    const std::string& path, int depth) {
    in.requireArray(list, path);
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string p = in.item(path, i);
        def.add(readComponent(in, list[i], p, depth));
        // Products.Count is a 32-bit long.
        if (def.componentCount() > kLongMax)
            in.fail(errc::InvalidProcedureCall, p,
                    "produkt ma vic nez " + std::to_string(kLongMax) + " komponent");
    }
}

ComponentEntry ProductCatalog::readComponent(const SessionInput& in, const Json& c,
                                             const std::string& p, int depth) {
    if (c.is_string())
        return {ComponentEntry::Kind::Part, &part(c.get<std::string>()), 1};
    if (!c.is_object())
        in.fail(errc::TypeMismatch, p, "komponenta musi byt text nebo objekt");
    if (const Json* partName = in.find(c, "part")) {
        in.checkKeys(c, p, {"part", "count"});
        return {ComponentEntry::Kind::Part, &part(in.text(*partName, in.child(p, "part"))),
                countOf(in, c, p)};
    }
    if (const Json* ref = in.find(c, "ref")) {
        in.checkKeys(c, p, {"ref", "count"});
        std::string name = in.text(*ref, in.child(p, "ref"));
        const ProductDef* target = named(name);
        if (!target)
            in.fail(errc::InvalidProcedureCall, in.child(p, "ref"),
                    "odkaz na neznamy produkt \"" + name + "\" (neni v products)");
        return {ComponentEntry::Kind::Ref, target, countOf(in, c, p)};
    }
    if (const Json* pn = in.find(c, "partNumber")) {
        in.checkKeys(c, p, {"partNumber", "components", "count"});
        if (depth >= kMaxInlineDepth)
            in.fail(errc::InvalidProcedureCall, p,
                    "prilis hluboke vnoreni produktu (pouzijte odkazy ref)");
        ProductDef& inner = addInline(in.text(*pn, in.child(p, "partNumber")));
        if (const Json* cc = in.find(c, "components"))
            readComponents(in, *cc, inner, in.child(p, "components"), depth + 1);
        return {ComponentEntry::Kind::Inline, &inner, countOf(in, c, p)};
    }
    in.fail(errc::InvalidProcedureCall, p,
            "komponenta potrebuje klic \"part\", \"ref\" nebo \"partNumber\"");
}

void ProductCatalog::checkCycles(const SessionInput& in) const {
    enum class Mark { Open, Done };
    std::unordered_map<const ProductDef*, Mark> marks;
    struct Step {
        const ProductDef* def;
        std::size_t next;
    };
    for (const ProductDef* start : m_namedOrder) {
        if (marks.count(start))
            continue;
        std::vector<Step> stack{{start, 0}};
        marks[start] = Mark::Open;
        while (!stack.empty()) {
            Step& top = stack.back();
            if (top.next == top.def->entries.size()) {
                marks[top.def] = Mark::Done;
                stack.pop_back();
                continue;
            }
            const ComponentEntry& e = top.def->entries[top.next++];
            if (e.kind == ComponentEntry::Kind::Part)
                continue;
            auto m = marks.find(e.def);
            if (m == marks.end()) {
                marks[e.def] = Mark::Open;
                stack.push_back({e.def, 0});
            } else if (m->second == Mark::Open) {
                std::string chain;
                bool inCycle = false;
                for (const Step& s : stack) {
                    inCycle = inCycle || s.def == e.def;
                    if (inCycle && !s.def->refName.empty())
                        chain += s.def->refName + " -> ";
                }
                chain += e.def->refName;
                in.fail(errc::InvalidProcedureCall, "products", "kruhovy odkaz " + chain);
            }
        }
    }
}

Json ProductCatalog::productsJson() const {
    Json products = Json::object();
    for (const ProductDef* def : m_namedOrder) {
        Json p;
        if (def->partNumber != def->refName)
            p["partNumber"] = def->partNumber;
        if (!def->documentFullName.empty())
            p["document"] = def->documentFullName;
        p["components"] = componentsJson(*def);
        products[def->refName] = std::move(p);
    }
    return products;
}

Json ProductCatalog::topProductJson(const ProductDef& def) {
    Json p;
    p["partNumber"] = def.partNumber;
    p["components"] = componentsJson(def);
    return p;
}

} // namespace polozkar::catia::sim
