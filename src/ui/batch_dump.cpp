#include "catia/sim/simulated_catia.h"
#include "core/parts_row.h"
#include "ui/batch_runner.h"
#include "ui/catia_window.h"
#include "ui/catia_window_dump.h"
#include "ui/comparison_window.h"
#include "ui/parts_list_model.h"
#include "ui/sheet_list_model.h"
#include "ui/summary_model.h"
#include "ui/tree_model.h"
#include "ui/window_reading.h"

#include <QTextStream>
#include <QTreeView>
#include <QWidget>
#include <algorithm>
#include <vector>

// The batch action "dump": a line "== WHAT", then the lines of what the window or the simulated
// session holds.

namespace polozkar::ui {

const BatchRunner::DumpTarget BatchRunner::kDumpTargets[] = {
    {"status", &BatchRunner::statusLines},     {"caption", &BatchRunner::captionLines},
    {"TreeView1", &BatchRunner::treeLines},    {"ListView1", &BatchRunner::gridLines},
    {"ListView2", &BatchRunner::summaryLines}, {"ListView3", &BatchRunner::sheetLines},
    {"List1", &BatchRunner::processLines},     {"catia", &BatchRunner::catiaLines},
    {"calls", &BatchRunner::callLines},        {"comparison", &BatchRunner::comparisonLines},
};

void BatchRunner::dump(const Arguments& args) {
    const QString& what = args.rest;
    const QStringList lines = dumpLines(what);
    m_out << QStringLiteral("== ") + what << '\n';
    for (const QString& line : lines)
        m_out << line << '\n';
}

QStringList BatchRunner::dumpLines(const QString& what) const {
    if (what == QLatin1String("CatiaWindow") && m_catiaWindow)
        return catiaWindowLines(*m_catiaWindow);
    const auto target =
        std::find_if(std::begin(kDumpTargets), std::end(kDumpTargets),
                     [&](const DumpTarget& t) { return what == QLatin1String(t.what); });
    if (target != std::end(kDumpTargets))
        return (this->*target->lines)();
    if (what.startsWith(QLatin1String("items "))) {
        const QString combo = what.mid(6);
        std::optional<QStringList> items = pickList(*widget(combo));
        if (!items)
            throw ScriptError("\"" + combo.toStdString() + "\" has no items");
        return *items;
    }
    std::optional<QString> value = fieldText(*widget(what));
    if (!value)
        throw ScriptError("nothing to dump for \"" + what.toStdString() + "\"");
    return {what + QStringLiteral(": ") + escape(*value)};
}

QStringList BatchRunner::statusLines() const {
    return {QStringLiteral("panel1: ") + statusText(m_window),
            QStringLiteral("panel2: ") + rowCountText(m_window)};
}

QStringList BatchRunner::captionLines() const {
    return {QStringLiteral("caption: ") + m_window.windowTitle()};
}

QStringList BatchRunner::treeLines() const {
    const Tree& tree = treeModel(m_window).tree();
    QStringList lines;
    std::vector<int> depth(tree.size(), 0);
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const Node& n = tree.nodes()[i];
        if (n.parent >= 0)
            depth[i] = depth[static_cast<std::size_t>(n.parent)] + 1;
        lines << QStringLiteral("%1\t%2\t%3\t%4\t%5")
                     .arg(i + 1)
                     .arg(depth[i])
                     .arg(n.kind == NodeKind::Assembly ? "A" : "P")
                     .arg(n.ticked ? "1" : "0")
                     .arg(QString::fromStdString(n.name));
    }
    return lines;
}

QStringList BatchRunner::gridLines() const {
    QStringList lines;
    for (const PartsRow& r : partsList(m_window).rows()) {
        QString text = r.checked ? QStringLiteral("1") : QStringLiteral("0");
        // Escaped as the text fields are, so that a row stays one line of its cells.
        for (const std::string& cell : r.cells)
            text += QLatin1Char('\t') + escape(QString::fromStdString(cell));
        lines << text;
    }
    return lines;
}

QStringList BatchRunner::summaryLines() const {
    QStringList lines;
    for (const SummaryRow& r : summary(m_window).rows())
        lines << escape(QString::fromStdString(r.name)) + QLatin1Char('\t') +
                     escape(QString::fromStdString(r.count));
    return lines;
}

QStringList BatchRunner::sheetLines() const {
    QStringList lines;
    for (const SheetRow& r : sheetList(m_window).list().rows)
        lines << QStringLiteral("%1\t%2\t%3\t%4")
                     .arg(r.checked ? "1" : "0", escape(QString::fromStdString(r.catiaName)),
                          escape(QString::fromStdString(r.newName)),
                          escape(QString::fromStdString(r.detailCode)));
    return lines;
}

QStringList BatchRunner::processLines() const {
    return processList(m_window);
}

QStringList BatchRunner::catiaLines() const {
    // One piece: the JSON keeps its own line breaks; the last one ends the dump.
    QString state = QString::fromStdString(session("dump catia").toJson());
    if (state.endsWith(QLatin1Char('\n')))
        state.chop(1);
    return {state};
}

QStringList BatchRunner::callLines() const {
    QStringList lines;
    for (const std::string& call : session("dump calls").takeCallLog())
        lines << QString::fromStdString(call);
    return lines;
}

QStringList BatchRunner::comparisonLines() const {
    const auto* window = m_window.findChild<ComparisonWindow*>(QStringLiteral("Porovnani"));
    if (!window || window->source().isEmpty())
        return {};
    QStringList lines{QStringLiteral("source: ") + escape(window->source())};
    const std::pair<ComparisonWindow::List, const char*> lists[] = {
        {ComparisonWindow::Added, "added: "},
        {ComparisonWindow::Removed, "removed: "},
        {ComparisonWindow::Changed, "changed: "}};
    for (auto [which, label] : lists) {
        const QAbstractItemModel* list = window->list(which)->model();
        for (int i = 0; i < list->rowCount(); ++i)
            lines << QString::fromLatin1(label) + escape(list->index(i, 0).data().toString());
    }
    return lines;
}

} // namespace polozkar::ui
