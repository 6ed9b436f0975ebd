#include "ui/catia_window_dump.h"

#include "ui/batch_script.h"
#include "ui/catia_window.h"

namespace polozkar::ui {

namespace {

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QStringList catiaWindowLines(const CatiaWindow& window) {
    const CatiaWindowState& state = window.state();
    QStringList lines;
    for (int i = 0; i < state.documents.size(); ++i)
        lines << QStringLiteral("document\t%1\t%2")
                     .arg(flag(i == state.activeDocument), escapeValue(state.documents[i]));
    for (int i = 0; i < state.sheets.size(); ++i)
        lines << QStringLiteral("sheet\t%1\t%2")
                     .arg(flag(i == state.activeSheet), escapeValue(state.sheets[i]));
    for (const CatiaWindowState::Table& t : state.tables)
        lines << QStringLiteral("table\t%1\t%2\t%3\t%4x%5")
                     .arg(flag(t.selected))
                     .arg(t.view)
                     .arg(t.table)
                     .arg(t.rows)
                     .arg(t.columns);
    for (const CatiaWindowState::Selected& s : state.selection)
        lines << QStringLiteral("selection\t") + escapeValue(s.words);
    lines << QStringLiteral("calls\t%1").arg(window.lastCalls().size());
    for (const QString& call : window.lastCalls())
        lines << escapeValue(call);
    return lines;
}

} // namespace polozkar::ui
