#include "ui/catia_window_state.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace polozkar::ui {

namespace {

QString inWords(const CatiaWindowState::Selected& selected, const QJsonArray& sheets) {
    const QJsonObject sheet = sheets[selected.sheet - 1].toObject();
    const QString sheetWords = QString::fromUtf8("list „%1“").arg(sheet.value("name").toString());
    if (!selected.view)
        return sheetWords;
    const QString viewWords =
        QString::fromUtf8("pohled „%1“")
            .arg(sheet.value("views")[selected.view - 1].toObject().value("name").toString());
    if (selected.table)
        return QStringLiteral("tabulka %1, %2, %3").arg(selected.table).arg(viewWords, sheetWords);
    if (selected.text)
        return QStringLiteral("text %1, %2, %3").arg(selected.text).arg(viewWords, sheetWords);
    return viewWords + QStringLiteral(", ") + sheetWords;
}

// The session writes only entries whose positions exist.
std::vector<CatiaWindowState::Selected> readSelection(const QJsonArray& entries,
                                                      const QJsonArray& sheets) {
    std::vector<CatiaWindowState::Selected> selection;
    for (const QJsonValue& e : entries) {
        const QJsonObject o = e.toObject();
        CatiaWindowState::Selected& s = selection.emplace_back();
        s = {o.value("sheet").toInt(),
             o.value("view").toInt(),
             o.value("table").toInt(),
             o.value("text").toInt(),
             {}};
        if (s.sheet >= 1 && s.sheet <= sheets.size())
            s.words = inWords(s, sheets);
    }
    return selection;
}

void readActiveSheet(const QJsonObject& sheet, int sheetNo, CatiaWindowState& state) {
    const QJsonArray views = sheet.value("views").toArray();
    for (int v = 0; v < views.size(); ++v) {
        const QJsonObject view = views[v].toObject();
        state.views << view.value("name").toString();
        const QJsonArray tables = view.value("tables").toArray();
        for (int t = 0; t < tables.size(); ++t) {
            const QJsonObject table = tables[t].toObject();
            CatiaWindowState::Table entry{
                v + 1, t + 1, static_cast<int>(table.value("rowSizes").toArray().size()),
                static_cast<int>(table.value("columnSizes").toArray().size()), false};
            for (const CatiaWindowState::Selected& s : state.selection)
                if (s.sheet == sheetNo && s.view == entry.view && s.table == entry.table)
                    entry.selected = true;
            state.tables.push_back(entry);
        }
    }
}

} // namespace

CatiaWindowState readCatiaWindowState(const QString& sessionState) {
    const QJsonObject session = QJsonDocument::fromJson(sessionState.toUtf8()).object();
    const QString active = session.value("active").toString();
    CatiaWindowState state;
    for (const QJsonValue& d : session.value("documents").toArray()) {
        const QJsonObject document = d.toObject();
        const QString name = document.value("name").toString();
        if (name != active || state.activeDocument >= 0) {
            state.documents << name;
            continue;
        }
        state.activeDocument = static_cast<int>(state.documents.size());
        state.documents << name;
        state.drawing = document.contains("sheets");
        const QJsonArray sheets = document.value("sheets").toArray();
        state.selection = readSelection(document.value("selection").toArray(), sheets);
        for (const QJsonValue& s : sheets)
            state.sheets << s.toObject().value("name").toString();
        const int activeSheet = document.value("activeSheet").toInt(0);
        if (activeSheet >= 1 && activeSheet <= sheets.size()) {
            state.activeSheet = activeSheet - 1;
            readActiveSheet(sheets[activeSheet - 1].toObject(), activeSheet, state);
        }
    }
    return state;
}

} // namespace polozkar::ui
