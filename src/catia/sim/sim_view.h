#pragma once

#include "catia/sim/sim_table.h"
#include "catia/sim/sim_text_object.h"

#include <memory>
#include <string>
#include <vector>

namespace polozkar::catia::sim {

class SimTables;
class SimTexts;

class SimView : public SimClass<SimView> {
public:
    static constexpr std::string_view kTypeName = "DrawingView";
    static const MemberTable<SimView>& members();

    using SimClass::SimClass;

    static std::shared_ptr<SimView> read(const SessionInput& in, const Json& j,
                                         const std::string& path);
    Json toJson() const;

    std::string name;
    std::vector<std::shared_ptr<SimTable>> tables;
    std::vector<std::shared_ptr<SimTextObject>> texts;

private:
    Child<SimTables> m_tables;
    Child<SimTexts> m_texts;
};

} // namespace polozkar::catia::sim
