#include "ui/batch_runner.h"

#include "catia/sim/simulated_catia.h"
#include "core/parts_row.h"
#include "ui/catia_window.h"
#include "ui/catia_window_dump.h"
#include "ui/exact_text_edit.h"
#include "ui/grid_view.h"
#include "ui/scripted_dialogs.h"
#include "ui/sheet_canvas.h"
#include "ui/sheet_list_model.h"
#include "ui/sheet_picture.h"
#include "ui/synthetic_input.h"
#include "ui/tree_model.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

namespace polozkar::ui {

BatchRunner::BatchRunner(QWidget& window, ScriptedDialogs& dialogs, QTextStream& out,
                         catia::sim::SimulatedCatia* session,
                         std::function<CatiaWindow*()> openCatiaWindow)
    : m_window(window), m_dialogs(dialogs), m_out(out), m_session(session),
      m_openCatiaWindow(std::move(openCatiaWindow)) {}

const BatchRunner::Action BatchRunner::kActions[] = {
    {"click", &BatchRunner::click},       {"press", &BatchRunner::press},
    {"text", &BatchRunner::setText},      {"key", &BatchRunner::key},
    {"tick", &BatchRunner::tick},         {"select", &BatchRunner::select},
    {"drag", &BatchRunner::drag},         {"answer", &BatchRunner::answer},
    {"dump", &BatchRunner::dump},         {"screenshot", &BatchRunner::screenshot},
    {"activate", &BatchRunner::activate}, {"render", &BatchRunner::render},
    {"show", &BatchRunner::show},         {"screenshot-all", &BatchRunner::screenshotAll},
    {"resize", &BatchRunner::resize},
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
    if (m_catiaWindow)
        m_catiaWindow->userActs();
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
    if (!w && m_catiaWindow)
        w = name == m_catiaWindow->objectName() ? m_catiaWindow
                                                : m_catiaWindow->findChild<QWidget*>(name);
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
        if (clickInCatiaWindow(widget(args.name), args.value))
            return;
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
    if (std::optional<QKeyCombination> other = scriptKey(args.value)) {
        // Where the control's own keys go: a combo box's into its text field.
        QWidget* w = widget(args.name);
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
            w = combo->lineEdit();
        sendKey(w, *other);
        return;
    }
    if (args.value != QLatin1String("enter"))
        throw ScriptError("unknown key \"" + args.value.toStdString() + "\"");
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

void BatchRunner::resize(const Arguments& args) {
    const QStringList size = args.value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool wide = false, high = false;
    const int width = size.size() == 2 ? size[0].toInt(&wide) : 0;
    const int height = size.size() == 2 ? size[1].toInt(&high) : 0;
    if (args.name != m_window.objectName() || !wide || !high || width <= 0 || height <= 0)
        throw ScriptError("resize takes \"" + m_window.objectName().toStdString() +
                          " WIDTH HEIGHT\" in pixels");
    // The window keeps to its own bounds (the layout's size at least).
    const QSize wanted =
        QSize(width, height).expandedTo(m_window.minimumSize()).boundedTo(m_window.maximumSize());
    // Kept on its screen where it fits, so that a picture of the screen shows all of it.
    QRect place(m_window.geometry().topLeft(), wanted);
    if (const QScreen* screen = m_window.screen()) {
        const QRect room = screen->availableGeometry();
        place.moveRight(std::min(place.right(), room.right()));
        place.moveBottom(std::min(place.bottom(), room.bottom()));
        place.moveTopLeft(
            QPoint(std::max(place.left(), room.left()), std::max(place.top(), room.top())));
    }
    m_window.setGeometry(place);
    // On a real screen the window system answers later; the picture after it shows all of it.
    QElapsedTimer waited;
    waited.start();
    constexpr int kWaitMs = 2000;
    while (m_window.size() != wanted && waited.elapsed() < kWaitMs)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    QApplication::processEvents();
    m_window.repaint();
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
    // The switch is no command; the window shows it at once all the same.
    if (m_catiaWindow)
        m_catiaWindow->refresh();
}

void BatchRunner::render(const Arguments& args) {
    const QString file = unescape(args.rest);
    if (file.isEmpty())
        throw ScriptError("render needs a file name");
    const QString error = renderActiveSheet(session("render").snapshot(), file);
    if (!error.isEmpty())
        throw ScriptError("render: " + error.toStdString());
}

// A sheet's tab, a table of the drawing (0: beside every table): in the simulated CATIA window.
bool BatchRunner::clickInCatiaWindow(QWidget* w, const QString& value) {
    if (!m_catiaWindow)
        return false;
    if (QTabBar* tabs = m_catiaWindow->sheetTabs(); w == tabs) {
        const int tab = rowNumber(value, tabs->count()) - 1;
        sendMouseClick(tabs, tabs->tabRect(tab).center(), Qt::LeftButton);
        return true;
    }
    if (SheetCanvas* sheet = m_catiaWindow->sheet(); w == sheet) {
        const std::size_t count = sheet->picture().tables.size();
        const int n = rowNumber(value, static_cast<int>(count), true);
        std::optional<QPoint> place = n == 0 ? sheet->placeBesideTables()
                                             : sheet->placeOfTable(static_cast<std::size_t>(n - 1));
        if (!place)
            throw ScriptError(n == 0 ? std::string("the tables leave no place beside them")
                                     : "table " + std::to_string(n) + " lies under other tables");
        sendMouseClick(sheet, *place, Qt::LeftButton);
        return true;
    }
    return false;
}

void BatchRunner::show(const Arguments& args) {
    if (args.rest != QLatin1String("CatiaWindow"))
        throw ScriptError("only \"CatiaWindow\" can be shown");
    session("show");
    if (!m_catiaWindow && m_openCatiaWindow)
        m_catiaWindow = m_openCatiaWindow();
    if (!m_catiaWindow)
        throw ScriptError("this run has no simulated CATIA window");
}

void BatchRunner::screenshotAll(const Arguments& args) {
    const QString file = unescape(args.rest);
    QApplication::processEvents();
    // Each window as it paints itself, the simulated CATIA window to the right.
    const QPixmap main = m_window.grab();
    const QPixmap catia = m_catiaWindow ? m_catiaWindow->grab() : QPixmap();
    constexpr int kGap = 12;
    const int gap = catia.isNull() ? 0 : kGap;
    QPixmap picture(main.width() + gap + catia.width(), std::max(main.height(), catia.height()));
    picture.fill(QColor(64, 64, 64));
    {
        QPainter p(&picture);
        p.drawPixmap(0, 0, main);
        if (!catia.isNull())
            p.drawPixmap(main.width() + gap, 0, catia);
    }
    if (file.isEmpty() || !picture.save(file, "PNG"))
        throw ScriptError("cannot write the screenshot \"" + file.toStdString() + "\"");
}

} // namespace polozkar::ui
