#include "catia/sim/session_snapshot.h"

#include "catia/sim/sim_session.h"
#include "catia/sim/sim_state.h"

namespace polozkar::catia::sim {

namespace {

SessionSnapshot::Table tableOf(const SimTable& t) {
    SessionSnapshot::Table out{t.x, t.y, t.anchorPoint, t.lineWidth, t.rowSizes, t.columnSizes, {}};
    out.cells.reserve(t.cells.size());
    for (const auto& cell : t.cells)
        out.cells.push_back({cell->text, cell->fontSize});
    return out;
}

SessionSnapshot::Sheet sheetOf(const SimSheet& sheet) {
    SessionSnapshot::Sheet out{sheet.name, {}};
    out.views.reserve(sheet.views.size());
    for (const auto& view : sheet.views) {
        SessionSnapshot::View& v = out.views.emplace_back();
        v.name = view->name;
        v.tables.reserve(view->tables.size());
        for (const auto& table : view->tables)
            v.tables.push_back(tableOf(*table));
        for (const auto& text : view->texts)
            v.texts.push_back({text->text, text->x, text->y, text->fontSize});
    }
    return out;
}

SessionSnapshot::Document documentOf(const SimDocument& document) {
    SessionSnapshot::Document out;
    out.name = document.name;
    out.drawing = document.isDrawing;
    out.sheets.reserve(document.sheets.size());
    for (const auto& sheet : document.sheets)
        out.sheets.push_back(sheetOf(*sheet));
    out.activeSheet = positionOf(document.sheets, document.activeSheet);
    for (const SimObject* selected : document.selection)
        if (const auto place = document.locate(selected))
            out.selection.push_back({place->sheet, place->view, place->table, place->text});
    return out;
}

} // namespace

SessionSnapshot SimSession::snapshot() const {
    SessionSnapshot out;
    out.documents.reserve(m_state->documents.size());
    for (const auto& document : m_state->documents)
        out.documents.push_back(documentOf(*document));
    out.activeDocument = positionOf(m_state->documents, m_state->active);
    return out;
}

} // namespace polozkar::catia::sim
