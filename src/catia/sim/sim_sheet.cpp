/*
 * Turns a drawing sheet into JSON and back, builds new sheets, and lists the members automation
 * can call on one. A sheet owns its views through shared pointers, and activeView is a second
 * pointer to one of them or null. In the file that link is a position in the view list, so views
 * are read before it is resolved.
 */
#include "catia/sim/sim_sheet.h"

#include "catia/sim/sim_members.h"
#include "catia/sim/sim_views.h"

#include <nlohmann/json.hpp>

namespace polozkar::catia::sim {

const MemberTable<SimSheet>& SimSheet::members() {
    using Self = SimSheet;
    static const MemberTable<Self> table{
        getter<Self, &Self::name>("Name"),
        textSetter<Self, &Self::name>("Name"),
        {"IsDetail", MemberKind::Method, 0, [](Self& s, const Call&) { return s.detailFlag(); }},
        child<Self, &Self::m_views>("Views"),
    };
    return table;
}

std::shared_ptr<SimSheet> SimSheet::makeNew(SimContext& context, std::string name) {
    auto sheet = std::make_shared<SimSheet>(context);
    sheet->name = std::move(name);
    for (const char* viewName : {"Main View", "Background View"}) {
        auto view = std::make_shared<SimView>(context);
        view->name = viewName;
        sheet->views.push_back(view);
    }
    // The front view is the main one, because the loop creates it first.
    sheet->activeView = sheet->views.front();
    return sheet;
}

std::shared_ptr<SimSheet> SimSheet::read(const SessionInput& in, const Json& j,
                                         const std::string& path, std::size_t index) {
    in.requireObject(j, path);
    in.checkKeys(j, path, {"name", "isDetail", "activeView", "views"});
    auto sheet = std::make_shared<SimSheet>(in.context());
    // The fallback name counts from 1: index 0 gives Sheet.1.
    sheet->name = "Sheet." + std::to_string(index + 1);
    if (const Json* n = in.find(j, "name"))
        sheet->name = in.text(*n, in.child(path, "name"));
    if (const Json* d = in.find(j, "isDetail")) {
        if (d->is_boolean()) {
            // True is stored as 1, so the number alone cannot tell it from a 1 in the file;
            // detailAsBool keeps the two apart.
            sheet->detail = d->get<bool>() ? 1 : 0;
            sheet->detailAsBool = true;
        } else {
            sheet->detail = in.longValue(*d, in.child(path, "isDetail"));
            sheet->detailAsBool = false;
        }
    }
    if (const Json* v = in.find(j, "views")) {
        std::string p = in.child(path, "views");
        in.requireArray(*v, p);
        for (std::size_t i = 0; i < v->size(); ++i)
            sheet->views.push_back(SimView::read(in, (*v)[i], in.item(p, i)));
    } else {
        // A missing "views" key gives one main view. An empty array is taken literally: no views,
        // and no active view either.
        auto view = std::make_shared<SimView>(in.context());
        view->name = "Main View";
        sheet->views.push_back(view);
    }
    if (const Json* a = in.find(j, "activeView")) {
        // Positions count from 1 and 0 means no active view, so 2 picks views[1].
        std::size_t v = in.position(*a, in.child(path, "activeView"), sheet->views.size());
        sheet->activeView = v == 0 ? nullptr : sheet->views[v - 1];
    } else if (!sheet->views.empty()) {
        sheet->activeView = sheet->views.front();
    }
    return sheet;
}

Value SimSheet::detailFlag() const {
    // A Boolean as the automation interface gives it: True, -1 as a number.
    if (detailAsBool)
        return Value(detail != 0);
    // With 2 in the file the caller gets 2, not True, although isDetail() holds for both forms.
    return Value(detail);
}

Json SimSheet::toJson() const {
    Json j;
    j["name"] = name;
    if (detailAsBool)
        j["isDetail"] = detail != 0;
    else
        j["isDetail"] = detail;
    j["activeView"] = jsonPosition(positionOf(views, activeView));
    j["views"] = Json::array();
    for (const auto& v : views)
        j["views"].push_back(v->toJson());
    return j;
}

} // namespace polozkar::catia::sim
