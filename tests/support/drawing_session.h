#pragma once

#include "catia/sim/sim_session.h"
#include "core/parts_row.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace polozkar::test {

using Json = nlohmann::ordered_json;

// A session whose active document is a drawing with one sheet and one view. The view's tables
// and texts, the selection and the faults are given as JSON.
struct DrawingContent {
    Json tables = Json::array();
    Json texts = Json::array();
    Json selection = Json::array();
    Json faults = Json::array();
    std::string name = "Drawing1.CATDrawing";
};

inline std::unique_ptr<catia::sim::SimSession> drawingSession(const DrawingContent& drawing = {}) {
    Json view = {{"name", "Front view"}, {"tables", drawing.tables}, {"texts", drawing.texts}};
    Json sheet = {{"name", "Sheet.1"}, {"isDetail", false}, {"activeView", 1}, {"views", {view}}};
    Json doc = {{"name", drawing.name},
                {"activeSheet", 1},
                {"sheets", {sheet}},
                {"selection", drawing.selection},
                {"selectionLineWidth", 1}};
    Json session = {{"windows", {"CATIA V5 - [" + drawing.name + "]"}},
                    {"active", drawing.name},
                    {"documents", {doc}},
                    {"faults", drawing.faults}};
    return catia::sim::SimSession::fromJson(session.dump(), "test");
}

// A drawing with one table of rows x columns, selected; cell (r, c) reads "r.c".
inline DrawingContent selectedTable(std::size_t rows, std::size_t columns,
                                    const Json& faults = Json::array()) {
    DrawingContent drawing;
    Json cells = Json::array();
    for (std::size_t r = 1; r <= rows; ++r) {
        Json row = Json::array();
        for (std::size_t c = 1; c <= columns; ++c)
            row.push_back(std::to_string(r) + "." + std::to_string(c));
        cells.push_back(row);
    }
    drawing.tables = Json::array({{{"cells", cells}}});
    drawing.selection = Json::array({{{"sheet", 1}, {"view", 1}, {"table", 1}}});
    drawing.faults = faults;
    return drawing;
}

// The view of that drawing in the session's state.
inline Json drawingView(const catia::sim::SimSession& session) {
    return Json::parse(session.toJson())["documents"][0]["sheets"][0]["views"][0];
}

// The cell texts of a table in the state, rows from the top.
inline std::vector<std::vector<std::string>> cellTexts(const Json& table) {
    std::vector<std::vector<std::string>> out;
    for (const Json& row : table["cells"]) {
        std::vector<std::string>& texts = out.emplace_back();
        for (const Json& cell : row)
            texts.push_back(cell["text"].get<std::string>());
    }
    return out;
}

// Every call of the session as the call log writes it, the log emptied.
inline std::vector<std::string> takeCalls(catia::sim::SimSession& session) {
    std::vector<std::string> out;
    for (const auto& call : session.callLog())
        out.push_back(call.text());
    session.clearCallLog();
    return out;
}

// Calls of one member ("DrawingTable.SetCellString"), in order.
inline std::vector<std::string> callsOf(const std::vector<std::string>& calls,
                                        const std::string& member) {
    std::vector<std::string> out;
    for (const std::string& c : calls)
        if (c.compare(0, member.size(), member) == 0 &&
            (c.size() == member.size() || c[member.size()] == '(' || c[member.size()] == ' '))
            out.push_back(c);
    return out;
}

} // namespace polozkar::test
