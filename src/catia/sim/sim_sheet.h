#pragma once

#include "catia/sim/sim_view.h"

#include <memory>
#include <string>
#include <vector>

namespace polozkar::catia::sim {

class SimViews;

class SimSheet : public SimClass<SimSheet> {
public:
    static constexpr std::string_view kTypeName = "DrawingSheet";
    static const MemberTable<SimSheet>& members();

    using SimClass::SimClass;

    // A sheet as Sheets.Add makes it: a main view (active) and a background view.
    static std::shared_ptr<SimSheet> makeNew(SimContext& context, std::string name);
    // The sheet at index (from 0) of a drawing in the session file, and back.
    static std::shared_ptr<SimSheet> read(const SessionInput& in, const Json& j,
                                          const std::string& path, std::size_t index);
    Json toJson() const;

    // What IsDetail reports: True/False where the session file gave true/false, else the number.
    Value detailFlag() const;
    bool isDetail() const { return detail != 0; }

    std::string name;
    long long detail = 0;     // non-zero: a detail sheet
    bool detailAsBool = true; // the session file gave true/false (written back the same way)
    std::vector<std::shared_ptr<SimView>> views;
    std::shared_ptr<SimView> activeView;

private:
    Child<SimViews> m_views;
};

} // namespace polozkar::catia::sim
