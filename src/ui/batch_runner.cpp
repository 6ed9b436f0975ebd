#include "ui/batch_runner.h"

#include "catia/sim/simulated_catia.h"
#include "core/parts_row.h"
#include "ui/comparison_window.h"
#include "ui/exact_text_edit.h"
#include "ui/grid_view.h"
#include "ui/parts_list_model.h"
#include "ui/scripted_dialogs.h"
#include "ui/sheet_list_model.h"
#include "ui/sheet_picture.h"
#include "ui/summary_model.h"
#include "ui/synthetic_input.h"
#include "ui/tree_model.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTextStream>
#include <QTreeView>
#include <algorithm>

namespace polozkar::ui {

BatchRunner::BatchRunner(QWidget& window, ScriptedDialogs& dialogs, QTextStream& out,
                         catia::sim::SimulatedCatia* session)
    : m_window(window), m_dialogs(dialogs), m_out(out), m_session(session) {}

const BatchRunner::Action BatchRunner::kActions[] = {
    {"click", &BatchRunner::click},       {"press", &BatchRunner::press},
    {"text", &BatchRunner::setText},      {"key", &BatchRunner::key},
    {"tick", &BatchRunner::tick},         {"select", &BatchRunner::select},
    {"drag", &BatchRunner::drag},         {"answer", &BatchRunner::answer},
    {"dump", &BatchRunner::dump},         {"screenshot", &BatchRunner::screenshot},
    {"activate", &BatchRunner::activate}, {"render", &BatchRunner::render},
};

QString BatchRunner::unescape(const QString& value) {
    return unescapeValue(value);
}

QString BatchRunner::escape(const QString& value) {
    return escapeValue(value);
}

int BatchRunner::run(const QString& script, QString& errorLine,
                     const std::function<void()>& atEnd) {
    int lineNo = 0;
    try {
        for (const ScriptLine& line : scriptLines(script)) {
            lineNo = line.number;
            m_lineNo = lineNo;
            runLine(line);
        }
    } catch (const ScriptError& e) {
        errorLine = QStringLiteral("polozkar: batch script line %1: %2")
                        .arg(lineNo)
                        .arg(QString::fromUtf8(e.what()));
        return 2;
    }
    if (atEnd)
        atEnd();
    if (m_dialogs.pendingAnswers() > 0) {
        errorLine =
            QStringLiteral("polozkar: batch script line %1: answer not used by any "
                           "message box, input box or file dialog")
                .arg(m_answerLines.value(m_answerLines.size() - m_dialogs.pendingAnswers()));
        return 2;
    }
    return 0;
}

void BatchRunner::runLine(const Arguments& args) {
    const QString& action = args.action;
    const auto known = std::find_if(std::begin(kActions), std::end(kActions), [&](const Action& a) {
        return action == QLatin1String(a.name);
    });
    if (known == std::end(kActions))
        throw ScriptError("unknown action \"" + action.toStdString() + "\"");
    (this->*known->handler)(args);
    QApplication::processEvents();
}

QWidget* BatchRunner::widget(const QString& name) const {
    // Qt's lookup by an empty name would match any object.
    if (name.isEmpty())
        throw ScriptError("no control named \"\"");
    if (name == m_window.objectName())
        return &m_window;
    auto* w = m_window.findChild<QWidget*>(name);
    if (!w)
        throw ScriptError("no control named \"" + name.toStdString() + "\"");
    return w;
}

QAbstractItemView* BatchRunner::rowView(const QString& name) const {
    auto* view = qobject_cast<QAbstractItemView*>(widget(name));
    if (!view || view->objectName() == QLatin1String("TreeView1"))
        throw ScriptError("\"" + name.toStdString() + "\" has no rows to select");
    return view;
}

int BatchRunner::rowNumber(const QString& text, int count, bool allowZero) const {
    std::optional<int> n = scriptRowNumber(text, count, allowZero);
    if (!n)
        throw ScriptError("row or node \"" + text.toStdString() + "\" out of range (there are " +
                          std::to_string(count) + ")");
    return *n;
}

QPoint BatchRunner::rowOrEmptyPlace(QAbstractItemView* view, int row) {
    if (row >= 0)
        return itemPlace(view, view->model()->index(row, 0));
    std::optional<QPoint> empty = emptyPlaceBelowRows(view);
    if (!empty)
        throw ScriptError("the rows of \"" + view->objectName().toStdString() +
                          "\" leave no empty area to press on");
    return *empty;
}

void BatchRunner::clickRow(QAbstractItemView* view, int row, Qt::KeyboardModifiers modifiers) {
    sendMouseClick(view->viewport(), rowOrEmptyPlace(view, row), Qt::LeftButton, modifiers);
}

void BatchRunner::clickTab(int index) {
    auto* tabs = m_window.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    QTabBar* strip = tabs->tabBar();
    sendMouseClick(strip, strip->tabRect(index).center(), Qt::LeftButton);
}

void BatchRunner::click(const Arguments& args) {
    if (args.rest.isEmpty())
        throw ScriptError("no control named \"\"");
    if (auto* tabs = m_window.findChild<QTabWidget*>(QStringLiteral("SSTab1"))) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->objectName() == args.rest) {
                clickTab(i);
                return;
            }
        }
    }
    if (auto* action = m_window.findChild<QAction*>(args.rest)) {
        if (action->isSeparator())
            throw ScriptError("\"" + args.rest.toStdString() + "\" is a separator");
        action->trigger();
        return;
    }
    if (!args.value.isEmpty()) {
        QAbstractItemView* view = rowView(args.name);
        clickRow(view, rowNumber(args.value, view->model()->rowCount()) - 1);
        return;
    }
    QWidget* w = widget(args.name);
    if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QTabWidget*>(w))
        throw ScriptError("\"" + args.name.toStdString() + "\" cannot be clicked");
    sendMouseClick(w, w->rect().center(), Qt::LeftButton);
}

void BatchRunner::press(const Arguments& args) {
    const QString& buttonName = args.value;
    Qt::MouseButton button = buttonName == QLatin1String("left")     ? Qt::LeftButton
                             : buttonName == QLatin1String("right")  ? Qt::RightButton
                             : buttonName == QLatin1String("middle") ? Qt::MiddleButton
                                                                     : Qt::NoButton;
    if (button == Qt::NoButton)
        throw ScriptError("press needs left, right or middle");
    QWidget* w = widget(args.name);
    if (auto* grid = qobject_cast<GridView*>(w)) {
        // Over the current row, or the empty area when there is none.
        QModelIndex current = grid->selectionModel()->currentIndex();
        sendMouseClick(grid->viewport(),
                       rowOrEmptyPlace(grid, current.isValid() ? current.row() : -1), button);
        return;
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(w))
        w = view->viewport();
    sendMouseClick(w, w->rect().center(), button);
}

void BatchRunner::setText(const Arguments& args) {
    QWidget* w = widget(args.name);
    const QString value = unescape(args.value);
    if (auto* edit = qobject_cast<ExactTextEdit*>(w))
        edit->setExactText(value);
    else if (auto* line = qobject_cast<QLineEdit*>(w))
        line->setText(value);
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->setEditText(value);
    else
        throw ScriptError("\"" + args.name.toStdString() + "\" has no text");
}

void BatchRunner::key(const Arguments& args) {
    if (args.value != QLatin1String("enter"))
        throw ScriptError("only the key \"enter\" is known");
    QWidget* w = widget(args.name);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        w = combo->lineEdit();
    if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<ExactTextEdit*>(w))
        throw ScriptError("\"" + args.name.toStdString() + "\" takes no keys");
    sendEnter(w);
}

void BatchRunner::tick(const Arguments& args) {
    const QStringList parts = args.value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 2 || (parts[1] != QLatin1String("on") && parts[1] != QLatin1String("off")))
        throw ScriptError("tick needs a number and on or off");
    const Qt::CheckState wanted = parts[1] == QLatin1String("on") ? Qt::Checked : Qt::Unchecked;
    auto* view = qobject_cast<QAbstractItemView*>(widget(args.name));
    QModelIndex index;
    if (view && view->objectName() == QLatin1String("TreeView1")) {
        const auto* tree = static_cast<const TreeModel*>(view->model());
        index = tree->indexOfNode(rowNumber(parts[0], static_cast<int>(tree->tree().size())) - 1);
    } else if (view &&
               (view->model()->flags(view->model()->index(0, 0)) & Qt::ItemIsUserCheckable)) {
        index = view->model()->index(rowNumber(parts[0], view->model()->rowCount()) - 1, 0);
    } else if (view && view->model()->rowCount() == 0) {
        rowNumber(parts[0], 0); // out of range
    } else {
        throw ScriptError("\"" + args.name.toStdString() + "\" has no check boxes");
    }
    // The user clicks the check box when it does not show the wanted state yet.
    if (index.data(Qt::CheckStateRole).value<Qt::CheckState>() != wanted)
        sendMouseClick(view->viewport(), checkBoxPlace(view, index), Qt::LeftButton);
}

void BatchRunner::select(const Arguments& args) {
    QAbstractItemView* view = rowView(args.name);
    const int count = view->model()->rowCount();
    if (args.value.trimmed() == QLatin1String("none")) {
        // A click on the empty area below the rows, else a Ctrl+click on each selected row.
        if (emptyPlaceBelowRows(view)) {
            clickRow(view, -1);
            return;
        }
        for (const QModelIndex& selected : view->selectionModel()->selectedRows())
            clickRow(view, selected.row(), Qt::ControlModifier);
        return;
    }
    std::vector<int> rows;
    for (const QString& part : args.value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int row = rowNumber(part, count) - 1;
        if (std::find(rows.begin(), rows.end(), row) == rows.end())
            rows.push_back(row);
    }
    if (rows.empty())
        throw ScriptError("select needs row numbers or none");
    // One plain click, Ctrl+clicks on the others, the first row last so that it is current.
    if (rows.size() == 1) {
        clickRow(view, rows[0]);
        return;
    }
    clickRow(view, rows[1]);
    for (std::size_t i = 2; i < rows.size(); ++i)
        clickRow(view, rows[i], Qt::ControlModifier);
    clickRow(view, rows[0], Qt::ControlModifier);
}

void BatchRunner::drag(const Arguments& args) {
    const QStringList parts = args.value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 2)
        throw ScriptError("drag needs FROM and TO");
    auto* grid = qobject_cast<GridView*>(widget(args.name));
    if (!grid)
        throw ScriptError("\"" + args.name.toStdString() + "\" cannot be dragged in");
    const int count = grid->model()->rowCount();
    const int from = rowNumber(parts[0], count, true);
    const int to = rowNumber(parts[1], count, true);
    sendMousePress(grid->viewport(), rowOrEmptyPlace(grid, from - 1), Qt::LeftButton);
    sendMouseRelease(grid->viewport(), rowOrEmptyPlace(grid, to - 1), Qt::LeftButton);
}

void BatchRunner::answer(const Arguments& args) {
    m_dialogs.queueAnswer(unescape(args.rest));
    m_answerLines.append(m_lineNo);
}

void BatchRunner::screenshot(const Arguments& args) {
    const QString file = unescape(args.rest);
    QApplication::processEvents();
    // What the screen shows of the window where there is a screen, else the window's own paint.
    QPixmap picture;
    if (QScreen* screen = m_window.screen())
        picture = screen->grabWindow(m_window.winId());
    if (picture.isNull() || QGuiApplication::platformName() == QLatin1String("offscreen"))
        picture = m_window.grab();
    if (file.isEmpty() || !picture.save(file, "PNG"))
        throw ScriptError("cannot write the screenshot \"" + file.toStdString() + "\"");
}

catia::sim::SimulatedCatia& BatchRunner::session(const char* action) const {
    if (!m_session)
        throw ScriptError(std::string("no simulated CATIA session (--catia-session) for ") +
                          action);
    return *m_session;
}

void BatchRunner::activate(const Arguments& args) {
    if (!session("activate").activate(args.rest.toStdString()))
        throw ScriptError("no document \"" + args.rest.toStdString() +
                          "\" is open in the simulated CATIA session");
}

void BatchRunner::render(const Arguments& args) {
    const QString file = unescape(args.rest);
    if (file.isEmpty())
        throw ScriptError("render needs a file name");
    const QString error =
        renderActiveSheet(QString::fromStdString(session("render").toJson()), file);
    if (!error.isEmpty())
        throw ScriptError("render: " + error.toStdString());
}

void BatchRunner::dump(const Arguments& args) {
    const QString& what = args.rest;
    auto line = [this](const QString& text) { m_out << text << '\n'; };
    auto header = [&] { line(QStringLiteral("== ") + what); };
    auto model = [&](const char* name) {
        return qobject_cast<QAbstractItemView*>(widget(name))->model();
    };

    if (what == QLatin1String("status")) {
        header();
        line(QStringLiteral("panel1: ") + m_window.findChild<QLabel*>("StatusBar1_panel1")->text());
        line(QStringLiteral("panel2: ") + m_window.findChild<QLabel*>("StatusBar1_panel2")->text());
    } else if (what == QLatin1String("caption")) {
        header();
        line(QStringLiteral("caption: ") + m_window.windowTitle());
    } else if (what == QLatin1String("TreeView1")) {
        header();
        const Tree& tree = static_cast<const TreeModel*>(model("TreeView1"))->tree();
        std::vector<int> depth(tree.size(), 0);
        for (std::size_t i = 0; i < tree.size(); ++i) {
            const Node& n = tree.nodes()[i];
            if (n.parent >= 0)
                depth[i] = depth[static_cast<std::size_t>(n.parent)] + 1;
            line(QStringLiteral("%1\t%2\t%3\t%4\t%5")
                     .arg(i + 1)
                     .arg(depth[i])
                     .arg(n.kind == NodeKind::Assembly ? "A" : "P")
                     .arg(n.ticked ? "1" : "0")
                     .arg(QString::fromStdString(n.name)));
        }
    } else if (what == QLatin1String("ListView1")) {
        header();
        for (const PartsRow& r : static_cast<const PartsListModel*>(model("ListView1"))->rows()) {
            QString text = r.checked ? QStringLiteral("1") : QStringLiteral("0");
            // Escaped as the text fields are, so that a row stays one line of its cells.
            for (const std::string& cell : r.cells)
                text += QLatin1Char('\t') + escape(QString::fromStdString(cell));
            line(text);
        }
    } else if (what == QLatin1String("ListView2")) {
        header();
        for (const SummaryRow& r : static_cast<const SummaryModel*>(model("ListView2"))->rows())
            line(escape(QString::fromStdString(r.name)) + QLatin1Char('\t') +
                 escape(QString::fromStdString(r.count)));
    } else if (what == QLatin1String("ListView3")) {
        header();
        for (const SheetRow& r :
             static_cast<const SheetListModel*>(model("ListView3"))->list().rows)
            line(QStringLiteral("%1\t%2\t%3\t%4")
                     .arg(r.checked ? "1" : "0", escape(QString::fromStdString(r.catiaName)),
                          escape(QString::fromStdString(r.newName)),
                          escape(QString::fromStdString(r.detailCode))));
    } else if (what == QLatin1String("List1")) {
        header();
        auto* list = qobject_cast<QListWidget*>(widget(what));
        for (int i = 0; i < list->count(); ++i)
            line(list->item(i)->text());
    } else if (what == QLatin1String("catia")) {
        const QString state = QString::fromStdString(session("dump catia").toJson());
        header();
        m_out << state;
        if (!state.endsWith(QLatin1Char('\n')))
            m_out << '\n';
    } else if (what == QLatin1String("calls")) {
        const std::vector<std::string> calls = session("dump calls").takeCallLog();
        header();
        for (const std::string& call : calls)
            line(QString::fromStdString(call));
    } else if (what == QLatin1String("comparison")) {
        header();
        const auto* window = m_window.findChild<ComparisonWindow*>(QStringLiteral("Porovnani"));
        if (!window || window->source().isEmpty())
            return;
        line(QStringLiteral("source: ") + escape(window->source()));
        const std::pair<ComparisonWindow::List, const char*> lists[] = {
            {ComparisonWindow::Added, "added: "},
            {ComparisonWindow::Removed, "removed: "},
            {ComparisonWindow::Changed, "changed: "}};
        for (auto [which, label] : lists) {
            QListWidget* list = window->list(which);
            for (int i = 0; i < list->count(); ++i)
                line(QString::fromLatin1(label) + escape(list->item(i)->text()));
        }
    } else if (what.startsWith(QLatin1String("items "))) {
        auto* combo = qobject_cast<QComboBox*>(widget(what.mid(6)));
        if (!combo)
            throw ScriptError("\"" + what.mid(6).toStdString() + "\" has no items");
        header();
        for (int i = 0; i < combo->count(); ++i)
            line(combo->itemText(i));
    } else {
        QWidget* w = widget(what);
        QString value;
        if (auto* edit = qobject_cast<ExactTextEdit*>(w))
            value = edit->exactText();
        else if (auto* lineEdit = qobject_cast<QLineEdit*>(w))
            value = lineEdit->text();
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            value = combo->currentText();
        else
            throw ScriptError("nothing to dump for \"" + what.toStdString() + "\"");
        header();
        line(what + QStringLiteral(": ") + escape(value));
    }
}

} // namespace polozkar::ui
