/*
 * Serializes a whole session state to JSON text by building one ordered tree from the leaves up
 * and dumping it at the end. Each helper returns the subtree for one level, from tables and texts
 * through views and sheets to documents, and its caller attaches it under a key. The keys keep
 * insertion order, so the order of the assignments is the order in the output. Active sheets and
 * views are stored as positions counted from 1, the active document by its name.
 */
#include "catia/sim/session_writer.h"

#include "catia/sim/sim_state.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace polozkar::catia::sim {

namespace {

using Json = nlohmann::ordered_json;

// Whole numbers are written without a fraction, as a person writes them.
Json number(double d) {
    // The 9e15 limit lies below 2^53, where a double still holds every whole number exactly, so
    // the cast neither overflows nor loses digits: 12.0 gives 12, while 12.5 stays a double. The
    // finite test keeps infinities and NaN away from the cast.
    if (std::isfinite(d) && std::floor(d) == d && std::abs(d) < 9e15)
        return static_cast<long long>(d);
    return d;
}

// Counts from 1 so that 0 is free to mean "not found"; of equal items the first one wins.
template <typename T> std::size_t positionOf(const std::vector<T>& items, const T& wanted) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == wanted)
            return i + 1;
    return 0;
}

// Turns the "not found" 0 of positionOf into null, so an unset active item never looks like a
// position.
Json position(std::size_t p) {
    return p == 0 ? Json(nullptr) : Json(p);
}

// Declared ahead because component and components call each other: an inline entry holds a list of
// its own.
Json components(const ProductDef& def);

Json component(const ComponentEntry& e) {
    Json j;
    switch (e.kind) {
    case ComponentEntry::Kind::Part:
        // A single part shrinks to its bare part number, "P1"; three of them become {"part": "P1",
        // "count": 3}.
        if (e.count == 1)
            return e.def->partNumber;
        j["part"] = e.def->partNumber;
        break;
    case ComponentEntry::Kind::Ref:
        j["ref"] = e.def->refName;
        break;
    case ComponentEntry::Kind::Inline:
        j["partNumber"] = e.def->partNumber;
        // Only inline entries are expanded here. A Ref writes just its name, so a shared
        // definition is not copied at each use. An inline definition that contained itself would
        // recurse without end.
        j["components"] = components(*e.def);
        break;
    }
    if (e.count != 1)
        j["count"] = e.count;
    return j;
}

Json components(const ProductDef& def) {
    // Created as an array, since a default Json is null and an empty product would otherwise show
    // null instead of [].
    Json list = Json::array();
    for (const ComponentEntry& e : def.entries)
        list.push_back(component(e));
    return list;
}

Json font(const SimTextObject& t) {
    Json j;
    j["text"] = t.text;
    j["fontName"] = t.fontName;
    j["fontSize"] = number(t.fontSize);
    return j;
}

Json sizes(const std::vector<double>& values) {
    Json list = Json::array();
    for (double v : values)
        list.push_back(number(v));
    return list;
}

Json table(const SimTable& t) {
    Json j;
    j["x"] = number(t.x);
    j["y"] = number(t.y);
    j["anchorPoint"] = t.anchorPoint;
    j["lineWidth"] = number(t.lineWidth);
    j["rowSizes"] = sizes(t.rowSizes);
    j["columnSizes"] = sizes(t.columnSizes);
    Json rows = Json::array();
    // Cells are addressed from 1, row first: two rows of three columns give two inner arrays of
    // three cells.
    for (std::size_t r = 1; r <= t.rows(); ++r) {
        Json row = Json::array();
        for (std::size_t c = 1; c <= t.columns(); ++c)
            row.push_back(font(t.cell(r, c)));
        rows.push_back(std::move(row));
    }
    j["cells"] = std::move(rows);
    return j;
}

Json text(const SimTextObject& t) {
    Json j;
    j["text"] = t.text;
    j["x"] = number(t.x);
    j["y"] = number(t.y);
    j["fontName"] = t.fontName;
    j["fontSize"] = number(t.fontSize);
    return j;
}

Json view(const SimView& v) {
    Json j;
    j["name"] = v.name;
    j["tables"] = Json::array();
    for (const auto& t : v.tables)
        j["tables"].push_back(table(*t));
    j["texts"] = Json::array();
    for (const auto& t : v.texts)
        j["texts"].push_back(text(*t));
    return j;
}

Json sheet(const SimSheet& s) {
    Json j;
    j["name"] = s.name;
    // Keeps the form in which the flag is held: a detail of 1 comes out as true with detailAsBool
    // set, otherwise as 1.
    if (s.detailAsBool)
        j["isDetail"] = s.detail != 0;
    else
        j["isDetail"] = s.detail;
    j["activeView"] = position(positionOf(s.views, s.activeView));
    j["views"] = Json::array();
    for (const auto& v : s.views)
        j["views"].push_back(view(*v));
    return j;
}

Json selection(const SimDocument& d) {
    Json list = Json::array();
    for (const Object& o : d.selection) {
        auto place = d.locate(o);
        if (!place)
            continue; // cannot happen: only objects of the document are selected
        Json e;
        e["sheet"] = place->sheet;
        // Levels that are not set are omitted, so an entry goes only as deep as the selected
        // object: {"sheet": 2, "view": 1} has neither table nor text.
        if (place->view)
            e["view"] = place->view;
        if (place->table)
            e["table"] = place->table;
        if (place->text)
            e["text"] = place->text;
        list.push_back(std::move(e));
    }
    return list;
}

Json document(const SimDocument& d) {
    Json j;
    j["name"] = d.name;
    if (d.product) {
        Json p;
        p["partNumber"] = d.product->partNumber;
        p["components"] = components(*d.product);
        j["product"] = std::move(p);
    }
    if (d.isDrawing) {
        j["activeSheet"] = position(positionOf(d.sheets, d.activeSheet));
        j["sheets"] = Json::array();
        for (const auto& s : d.sheets)
            j["sheets"].push_back(sheet(*s));
    }
    // A drawing has both keys even when nothing is selected; another document gets them only if it
    // has a selection or a nonzero line width.
    if (d.isDrawing || !d.selection.empty() || d.selectionLineWidth != 0.0) {
        j["selection"] = selection(d);
        j["selectionLineWidth"] = number(d.selectionLineWidth);
    }
    return j;
}

} // namespace

std::string writeSession(const SimState& state) {
    Json root;
    root["windows"] = state.windows;
    root["active"] = state.active ? Json(state.active->name) : Json(nullptr);
    if (!state.catalog.namedInOrder().empty()) {
        Json products = Json::object();
        for (const ProductDef* def : state.catalog.namedInOrder()) {
            Json p;
            // The name is already the key of the entry, so the part number is added only where it
            // differs.
            if (def->partNumber != def->refName)
                p["partNumber"] = def->partNumber;
            p["components"] = components(*def);
            products[def->refName] = std::move(p);
        }
        root["products"] = std::move(products);
    }
    root["documents"] = Json::array();
    for (const auto& d : state.documents)
        root["documents"].push_back(document(*d));
    std::vector<SimFault> faults = state.tracker.pendingFaults();
    if (!faults.empty()) {
        Json list = Json::array();
        for (const SimFault& f : faults) {
            Json j;
            j["member"] = f.member;
            j["after"] = f.after;
            j["number"] = f.number;
            j["description"] = f.description;
            list.push_back(std::move(j));
        }
        root["faults"] = std::move(list);
    }
    // Indents by two spaces and ends with a newline. The library's dump throws on a string that is
    // not valid UTF-8, so no partial text is returned.
    return root.dump(2) + "\n";
}

} // namespace polozkar::catia::sim
