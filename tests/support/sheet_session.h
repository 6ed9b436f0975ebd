#pragma once

#include "catia/sim/sim_session.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace polozkar::test {

// A session whose active document is the drawing `document` with sheets named in order; a
// name starting with "*" is a detail sheet (the "*" dropped). `extra` adds top-level keys
// ("faults": [...]) and needs a trailing comma.
inline std::unique_ptr<catia::sim::SimSession>
drawingSession(const std::vector<std::string>& sheets,
               const std::string& document = "Drawing1.CATDrawing", const std::string& extra = "") {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const std::string& s : sheets) {
        const bool detail = !s.empty() && s[0] == '*';
        list.push_back({{"name", detail ? s.substr(1) : s}, {"isDetail", detail}});
    }
    nlohmann::ordered_json doc = {{"name", document}, {"sheets", list}};
    return catia::sim::SimSession::fromJson(R"({"windows": ["CATIA V5"], )" + extra +
                                                R"("active": ")" + document +
                                                R"(", "documents": [)" + doc.dump() + "]}",
                                            "test");
}

// The sheet names of the session's first document, in the drawing's order; "*" marks details.
inline std::vector<std::string> drawingSheets(const catia::sim::SimSession& session) {
    std::vector<std::string> out;
    auto state = nlohmann::ordered_json::parse(session.toJson());
    for (const auto& s : state["documents"][0]["sheets"])
        out.push_back((s["isDetail"] == true ? "*" : "") + s["name"].get<std::string>());
    return out;
}

// The call log as texts, then emptied.
inline std::vector<std::string> takeCalls(catia::sim::SimSession& session) {
    std::vector<std::string> out;
    for (const auto& c : session.callLog())
        out.push_back(c.text());
    session.clearCallLog();
    return out;
}

} // namespace polozkar::test
