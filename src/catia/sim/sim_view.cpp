#include "catia/sim/sim_view.h"

#include "catia/sim/sim_members.h"
#include "catia/sim/sim_tables.h"
#include "catia/sim/sim_texts.h"

#include <nlohmann/json.hpp>

namespace polozkar::catia::sim {

const MemberTable<SimView>& SimView::members() {
    using Self = SimView;
    static const MemberTable<Self> table{
        getter<Self, &Self::name>("Name"),
        textSetter<Self, &Self::name>("Name"),
        child<Self, &Self::m_tables>("Tables"),
        child<Self, &Self::m_texts>("Texts"),
    };
    return table;
}

std::shared_ptr<SimView> SimView::read(const SessionInput& in, const Json& j,
                                       const std::string& path) {
    in.requireObject(j, path);
    in.checkKeys(j, path, {"name", "tables", "texts"});
    auto view = std::make_shared<SimView>(in.context());
    if (const Json* n = in.find(j, "name"))
        view->name = in.text(*n, in.child(path, "name"));
    if (const Json* t = in.find(j, "tables")) {
        std::string p = in.child(path, "tables");
        in.requireArray(*t, p);
        for (std::size_t k = 0; k < t->size(); ++k)
            view->tables.push_back(SimTable::read(in, (*t)[k], in.item(p, k)));
    }
    if (const Json* t = in.find(j, "texts")) {
        std::string p = in.child(path, "texts");
        in.requireArray(*t, p);
        for (std::size_t k = 0; k < t->size(); ++k)
            view->texts.push_back(SimTextObject::read(in, (*t)[k], in.item(p, k)));
    }
    return view;
}

Json SimView::toJson() const {
    Json j;
    j["name"] = name;
    j["tables"] = Json::array();
    for (const auto& t : tables)
        j["tables"].push_back(t->toJson());
    j["texts"] = Json::array();
    for (const auto& t : texts)
        j["texts"].push_back(t->toJson());
    return j;
}

} // namespace polozkar::catia::sim
