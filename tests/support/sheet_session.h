#pragma once

#include "support/drawing_session.h"

#include <memory>
#include <string>
#include <vector>

namespace polozkar::test {

// A session whose active document is the drawing `document` with sheets named in order; a
// name starting with "*" is a detail sheet (the "*" dropped). `faults` as in the session file.
inline std::unique_ptr<catia::sim::SimSession>
sheetsSession(const std::vector<std::string>& sheets,
              const std::string& document = "Drawing1.CATDrawing",
              const Json& faults = Json::array()) {
    Json list = Json::array();
    for (const std::string& s : sheets) {
        const bool detail = !s.empty() && s[0] == '*';
        list.push_back({{"name", detail ? s.substr(1) : s}, {"isDetail", detail}});
    }
    Json doc = {{"name", document}, {"sheets", list}};
    Json session = {{"windows", {"CATIA V5 - [" + document + "]"}},
                    {"active", document},
                    {"documents", {doc}},
                    {"faults", faults}};
    return catia::sim::SimSession::fromJson(session.dump(), "test");
}

// The sheet names of the session's first document, in the drawing's order; "*" marks details.
inline std::vector<std::string> drawingSheets(const catia::sim::SimSession& session) {
    std::vector<std::string> out;
    const Json state = Json::parse(session.toJson());
    for (const Json& s : state["documents"][0]["sheets"])
        out.push_back((s["isDetail"] == true ? "*" : "") + s["name"].get<std::string>());
    return out;
}

} // namespace polozkar::test
