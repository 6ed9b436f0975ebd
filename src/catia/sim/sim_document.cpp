#include "catia/sim/sim_document.h"

#include "catia/sim/sim_context.h"
#include "catia/sim/sim_drawing_root.h"
#include "catia/sim/sim_members.h"
#include "catia/sim/sim_product.h"
#include "catia/sim/sim_selection.h"
#include "catia/sim/sim_sheets.h"
#include "core/error.h"

#include <nlohmann/json.hpp>

namespace polozkar::catia::sim {

const MemberTable<SimDocument>& SimDocument::members() {
    using Self = SimDocument;
    // A drawing has no top product, and a product document no sheets.
    auto drawingOnly = [](const Self& d) { return d.isDrawing; };
    static const MemberTable<Self> table{
        getter<Self, &Self::name>("Name"),
        {"FullName", MemberKind::Get, 0,
         [](Self& d, const Call&) -> Value { return d.fullName.empty() ? d.name : d.fullName; }},
        child<Self, &Self::m_selection>("Selection"),
        {"Product", MemberKind::Get, 0,
         [](Self& d, const Call&) -> Value { return d.productObject(); },
         [](const Self& d) { return d.product != nullptr; }},
        child<Self, &Self::m_sheets>("Sheets", drawingOnly),
        child<Self, &Self::m_drawingRoot>("DrawingRoot", drawingOnly),
    };
    return table;
}

Object SimDocument::productObject() {
    return m_product.object(context(), *product, context().root.lock(), *this, nullptr);
}

std::optional<SimDocument::Place> SimDocument::locate(const Dispatch* wanted) const {
    if (!wanted)
        return std::nullopt;
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        const SimSheet& sheet = *sheets[s];
        if (&sheet == wanted)
            return Place{s + 1, 0, 0, 0};
        for (std::size_t v = 0; v < sheet.views.size(); ++v) {
            const SimView& view = *sheet.views[v];
            if (&view == wanted)
                return Place{s + 1, v + 1, 0, 0};
            for (std::size_t t = 0; t < view.tables.size(); ++t)
                if (view.tables[t].get() == wanted)
                    return Place{s + 1, v + 1, t + 1, 0};
            for (std::size_t t = 0; t < view.texts.size(); ++t)
                if (view.texts[t].get() == wanted)
                    return Place{s + 1, v + 1, 0, t + 1};
        }
    }
    return std::nullopt;
}

namespace {

// CATIA keeps detail sheets behind every drawing sheet, and refuses any other order.
void requireDetailSheetsLast(const SessionInput& in,
                             const std::vector<std::shared_ptr<SimSheet>>& sheets,
                             const std::string& path) {
    const SimSheet* detail = nullptr;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        if (sheets[i]->isDetail())
            detail = detail ? detail : sheets[i].get();
        else if (detail)
            in.fail(errc::InvalidProcedureCall, in.item(path, i),
                    "vykresovy list \"" + sheets[i]->name + "\" je za detailnim listem \"" +
                        detail->name + "\" (detailni listy patri az za vykresove)");
    }
}

} // namespace

std::shared_ptr<SimDocument> SimDocument::read(const SessionInput& in, const Json& d,
                                               const std::string& p) {
    in.requireObject(d, p);
    in.checkKeys(d, p,
                 {"name", "product", "activeSheet", "sheets", "selection", "selectionLineWidth"});
    auto doc = std::make_shared<SimDocument>(in.context());
    doc->name = in.text(in.need(d, "name", p), in.child(p, "name"));
    if (const Json* product = in.find(d, "product")) {
        if (in.find(d, "sheets"))
            in.fail(errc::InvalidProcedureCall, p,
                    "dokument ma bud \"product\", nebo \"sheets\", ne oboje");
        doc->product = &in.context().catalog.readTopProduct(in, *product, in.child(p, "product"));
    }
    if (const Json* list = in.find(d, "sheets")) {
        doc->isDrawing = true;
        std::string sp = in.child(p, "sheets");
        in.requireArray(*list, sp);
        for (std::size_t i = 0; i < list->size(); ++i)
            doc->sheets.push_back(SimSheet::read(in, (*list)[i], in.item(sp, i), i));
        requireDetailSheetsLast(in, doc->sheets, sp);
    }
    if (const Json* a = in.find(d, "activeSheet")) {
        std::size_t s = in.position(*a, in.child(p, "activeSheet"), doc->sheets.size());
        doc->activeSheet = s == 0 ? nullptr : doc->sheets[s - 1];
    } else if (!doc->sheets.empty()) {
        doc->activeSheet = doc->sheets.front();
    }
    if (const Json* w = in.find(d, "selectionLineWidth"))
        doc->selectionLineWidth = in.longValue(*w, in.child(p, "selectionLineWidth"));
    if (const Json* s = in.find(d, "selection"))
        doc->readSelection(in, *s, in.child(p, "selection"));
    return doc;
}

void SimDocument::readSelection(const SessionInput& in, const Json& j, const std::string& path) {
    in.requireArray(j, path);
    for (std::size_t i = 0; i < j.size(); ++i) {
        std::string p = in.item(path, i);
        const Json& e = j[i];
        in.requireObject(e, p);
        in.checkKeys(e, p, {"sheet", "view", "table", "text"});
        if (sheets.empty())
            in.fail(errc::SubscriptOutOfRange, p, "dokument nema zadne listy");
        const auto& sheet = sheets[in.requiredPosition(e, "sheet", p, sheets.size()) - 1];
        SimObject* selected = nullptr;
        if (!in.find(e, "view")) {
            if (in.find(e, "table") || in.find(e, "text"))
                in.fail(errc::InvalidProcedureCall, p, "chybi klic \"view\"");
            selected = sheet.get();
        } else {
            const auto& view =
                sheet->views[in.requiredPosition(e, "view", p, sheet->views.size()) - 1];
            if (in.find(e, "table") && in.find(e, "text"))
                in.fail(errc::InvalidProcedureCall, p,
                        "prvek vyberu je bud \"table\", nebo \"text\"");
            if (in.find(e, "table"))
                selected =
                    view->tables[in.requiredPosition(e, "table", p, view->tables.size()) - 1].get();
            else if (in.find(e, "text"))
                selected =
                    view->texts[in.requiredPosition(e, "text", p, view->texts.size()) - 1].get();
            else
                selected = view.get();
        }
        selection.push_back(selected);
    }
}

Json SimDocument::selectionJson() const {
    Json list = Json::array();
    for (const SimObject* o : selection) {
        auto place = locate(o);
        if (!place)
            continue; // cannot happen: only objects of the document are selected
        Json e;
        e["sheet"] = place->sheet;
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

Json SimDocument::toJson() const {
    Json j;
    j["name"] = name;
    if (product)
        j["product"] = ProductCatalog::topProductJson(*product);
    if (isDrawing) {
        j["activeSheet"] = jsonPosition(positionOf(sheets, activeSheet));
        j["sheets"] = Json::array();
        for (const auto& s : sheets)
            j["sheets"].push_back(s->toJson());
    }
    if (isDrawing || !selection.empty() || selectionLineWidth != 0) {
        j["selection"] = selectionJson();
        j["selectionLineWidth"] = selectionLineWidth;
    }
    return j;
}

} // namespace polozkar::catia::sim
