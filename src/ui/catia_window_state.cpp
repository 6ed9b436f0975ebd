#include "ui/catia_window_state.h"

namespace polozkar::ui {

namespace {

using Snapshot = catia::sim::SessionSnapshot;

QString inWords(const CatiaWindowState::Selected& selected,
                const std::vector<Snapshot::Sheet>& sheets) {
    const Snapshot::Sheet& sheet = sheets[static_cast<std::size_t>(selected.sheet) - 1];
    const QString sheetWords =
        QString::fromUtf8("list „%1“").arg(QString::fromStdString(sheet.name));
    if (!selected.view)
        return sheetWords;
    const QString viewWords =
        QString::fromUtf8("pohled „%1“")
            .arg(QString::fromStdString(
                sheet.views[static_cast<std::size_t>(selected.view) - 1].name));
    if (selected.table)
        return QStringLiteral("tabulka %1, %2, %3").arg(selected.table).arg(viewWords, sheetWords);
    if (selected.text)
        return QStringLiteral("text %1, %2, %3").arg(selected.text).arg(viewWords, sheetWords);
    return viewWords + QStringLiteral(", ") + sheetWords;
}

// The session gives only entries whose positions exist.
std::vector<CatiaWindowState::Selected>
readSelection(const std::vector<Snapshot::Selected>& entries,
              const std::vector<Snapshot::Sheet>& sheets) {
    std::vector<CatiaWindowState::Selected> selection;
    for (const Snapshot::Selected& e : entries) {
        CatiaWindowState::Selected& s = selection.emplace_back();
        s = {static_cast<int>(e.sheet),
             static_cast<int>(e.view),
             static_cast<int>(e.table),
             static_cast<int>(e.text),
             {}};
        if (e.sheet >= 1 && e.sheet <= sheets.size())
            s.words = inWords(s, sheets);
    }
    return selection;
}

void readActiveSheet(const Snapshot::Sheet& sheet, int sheetNo, CatiaWindowState& state) {
    for (std::size_t v = 0; v < sheet.views.size(); ++v) {
        const Snapshot::View& view = sheet.views[v];
        state.views << QString::fromStdString(view.name);
        for (std::size_t t = 0; t < view.tables.size(); ++t) {
            const Snapshot::Table& table = view.tables[t];
            CatiaWindowState::Table entry{static_cast<int>(v) + 1, static_cast<int>(t) + 1,
                                          static_cast<int>(table.rowSizes.size()),
                                          static_cast<int>(table.columnSizes.size()), false};
            for (const CatiaWindowState::Selected& s : state.selection)
                if (s.sheet == sheetNo && s.view == entry.view && s.table == entry.table)
                    entry.selected = true;
            state.tables.push_back(entry);
        }
    }
}

} // namespace

CatiaWindowState readCatiaWindowState(const catia::sim::SessionSnapshot& session) {
    CatiaWindowState state;
    for (std::size_t d = 0; d < session.documents.size(); ++d) {
        const Snapshot::Document& document = session.documents[d];
        state.documents << QString::fromStdString(document.name);
        if (d + 1 != session.activeDocument)
            continue;
        state.activeDocument = static_cast<int>(d);
        state.drawing = document.drawing;
        state.selection = readSelection(document.selection, document.sheets);
        for (const Snapshot::Sheet& s : document.sheets)
            state.sheets << QString::fromStdString(s.name);
        if (document.activeSheet >= 1 && document.activeSheet <= document.sheets.size()) {
            state.activeSheet = static_cast<int>(document.activeSheet) - 1;
            readActiveSheet(document.sheets[document.activeSheet - 1],
                            static_cast<int>(document.activeSheet), state);
        }
    }
    return state;
}

} // namespace polozkar::ui
