#include "ui/batch_runner.h"

#include "core/parts_row.h"
#include "ui/exact_text_edit.h"
#include "ui/form1.h"
#include "ui/grid_view.h"
#include "ui/parts_list_model.h"
#include "ui/scripted_dialogs.h"
#include "ui/summary_model.h"
#include "ui/tree_model.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTextStream>
#include <QTreeView>
#include <QTreeWidget>

namespace polozkar::ui {

BatchRunner::BatchRunner(Form1& form, ScriptedDialogs& dialogs, QTextStream& out,
                         StateDump catiaState)
    : m_form(form), m_dialogs(dialogs), m_out(out), m_catiaState(std::move(catiaState)) {}

QString BatchRunner::unescape(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        QChar c = value[i];
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            QChar n = value[i + 1];
            if (n == QLatin1Char('t') || n == QLatin1Char('r') || n == QLatin1Char('n') ||
                n == QLatin1Char('\\')) {
                out += n == QLatin1Char('t')   ? QChar('\t')
                       : n == QLatin1Char('r') ? QChar('\r')
                       : n == QLatin1Char('n') ? QChar('\n')
                                               : QChar('\\');
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QString BatchRunner::escape(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (QChar c : value) {
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else
            out += c;
    }
    return out;
}

int BatchRunner::run(const QString& script, QString& errorLine) {
    const QStringList lines = script.split(QLatin1Char('\n'));
    int lineNo = 0;
    try {
        for (QString line : lines) {
            ++lineNo;
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            m_lineNo = lineNo;
            runLine(line);
        }
    } catch (const ScriptError& e) {
        errorLine = QStringLiteral("polozkar: batch script line %1: %2")
                        .arg(lineNo)
                        .arg(QString::fromUtf8(e.what()));
        return 2;
    }
    if (m_dialogs.pendingAnswers() > 0) {
        errorLine =
            QStringLiteral("polozkar: batch script line %1: answer not used by any "
                           "message box, input box or file dialog")
                .arg(m_answerLines.value(m_answerLines.size() - m_dialogs.pendingAnswers()));
        return 2;
    }
    return 0;
}

void BatchRunner::runLine(const QString& line) {
    qsizetype space = line.indexOf(QLatin1Char(' '));
    const QString action = space < 0 ? line : line.left(space);
    const QString rest = space < 0 ? QString() : line.mid(space + 1);
    qsizetype nameEnd = rest.indexOf(QLatin1Char(' '));
    const QString name = nameEnd < 0 ? rest : rest.left(nameEnd);
    const QString value = nameEnd < 0 ? QString() : rest.mid(nameEnd + 1);

    if (action == QLatin1String("click")) {
        click(rest);
    } else if (action == QLatin1String("press")) {
        press(name, value);
    } else if (action == QLatin1String("text")) {
        setText(name, unescape(value));
    } else if (action == QLatin1String("key")) {
        key(name, value);
    } else if (action == QLatin1String("tick")) {
        tick(name, value);
    } else if (action == QLatin1String("select")) {
        select(name, value);
    } else if (action == QLatin1String("drag")) {
        drag(name, value);
    } else if (action == QLatin1String("answer")) {
        m_dialogs.queueAnswer(unescape(rest));
        m_answerLines.append(m_lineNo);
    } else if (action == QLatin1String("dump")) {
        dump(rest);
    } else if (action == QLatin1String("screenshot")) {
        screenshot(unescape(rest));
    } else {
        throw ScriptError("unknown action \"" + action.toStdString() + "\"");
    }
    QApplication::processEvents();
}

QWidget* BatchRunner::widget(const QString& name) const {
    if (name == QLatin1String("Form1"))
        return &m_form;
    auto* w = m_form.findChild<QWidget*>(name);
    if (!w)
        throw ScriptError("no control named \"" + name.toStdString() + "\"");
    return w;
}

int BatchRunner::rowNumber(const QString& text, int count, bool allowZero) const {
    bool ok = false;
    int n = text.trimmed().toInt(&ok);
    if (!ok || n < (allowZero ? 0 : 1) || n > count)
        throw ScriptError("row or node \"" + text.toStdString() + "\" out of range (there are " +
                          std::to_string(count) + ")");
    return n;
}

void BatchRunner::click(const QString& name) {
    const Form1Controls& c = m_form.controls();
    if (name == QLatin1String("SSTab1")) {
        m_form.tabControlMouse();
        return;
    }
    for (int i = 0; i < c.SSTab1->count(); ++i) {
        if (c.SSTab1->widget(i)->objectName() == name) {
            c.SSTab1->setCurrentIndex(i);
            m_form.tabControlMouse();
            return;
        }
    }
    if (auto* action = m_form.findChild<QAction*>(name)) {
        if (action->isSeparator())
            throw ScriptError("\"" + name.toStdString() + "\" is a separator");
        action->trigger();
        return;
    }
    auto* button = qobject_cast<QAbstractButton*>(widget(name));
    if (!button)
        throw ScriptError("\"" + name.toStdString() + "\" cannot be clicked");
    button->click();
}

void BatchRunner::press(const QString& name, const QString& buttonName) {
    Qt::MouseButton button = buttonName == QLatin1String("left")     ? Qt::LeftButton
                             : buttonName == QLatin1String("right")  ? Qt::RightButton
                             : buttonName == QLatin1String("middle") ? Qt::MiddleButton
                                                                     : Qt::NoButton;
    if (button == Qt::NoButton)
        throw ScriptError("press needs left, right or middle");
    QWidget* w = widget(name);
    if (w == m_form.controls().ListView1) {
        // A press over the current row (or the empty area when there is none).
        int row = m_form.currentGridRow();
        if (button == Qt::LeftButton) {
            m_form.gridLeftPress(row);
            m_form.gridLeftRelease(row);
            m_form.gridClick();
        } else if (button == Qt::RightButton) {
            m_form.gridRightPress(w->mapToGlobal(w->rect().center()));
        }
        return;
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(w))
        w = view->viewport();
    QPointF local = QRectF(w->rect()).center();
    QPointF global = w->mapToGlobal(local);
    QMouseEvent down(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &up);
}

void BatchRunner::setText(const QString& name, const QString& value) {
    QWidget* w = widget(name);
    if (auto* edit = qobject_cast<ExactTextEdit*>(w))
        edit->setExactText(value);
    else if (auto* line = qobject_cast<QLineEdit*>(w))
        line->setText(value);
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->setEditText(value);
    else
        throw ScriptError("\"" + name.toStdString() + "\" has no text");
}

void BatchRunner::key(const QString& name, const QString& keyName) {
    if (keyName != QLatin1String("enter"))
        throw ScriptError("only the key \"enter\" is known");
    QWidget* w = widget(name);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        w = combo->lineEdit();
    if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<ExactTextEdit*>(w))
        throw ScriptError("\"" + name.toStdString() + "\" takes no keys");
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(w, &up);
}

void BatchRunner::tick(const QString& name, const QString& args) {
    const QStringList parts = args.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 2 || (parts[1] != QLatin1String("on") && parts[1] != QLatin1String("off")))
        throw ScriptError("tick needs a number and on or off");
    const QVariant state = parts[1] == QLatin1String("on") ? Qt::Checked : Qt::Unchecked;
    const Form1Controls& c = m_form.controls();
    QWidget* w = widget(name);
    if (w == c.TreeView1) {
        TreeModel& model = m_form.treeModel();
        int n = rowNumber(parts[0], static_cast<int>(model.tree().size()));
        model.setData(model.indexOfNode(n - 1), state, Qt::CheckStateRole);
    } else if (w == c.ListView1) {
        PartsListModel& model = m_form.partsList();
        int r = rowNumber(parts[0], model.rowCount());
        model.setData(model.index(r - 1, 0), state, Qt::CheckStateRole);
    } else if (w == c.ListView3) {
        int r = rowNumber(parts[0], c.ListView3->topLevelItemCount());
        c.ListView3->topLevelItem(r - 1)->setCheckState(0, state.value<Qt::CheckState>());
    } else {
        throw ScriptError("\"" + name.toStdString() + "\" has no check boxes");
    }
}

void BatchRunner::select(const QString& name, const QString& args) {
    auto* view = qobject_cast<QAbstractItemView*>(widget(name));
    if (!view || qobject_cast<QTreeView*>(view) == m_form.controls().TreeView1)
        throw ScriptError("\"" + name.toStdString() + "\" has no rows to select");
    QAbstractItemModel* model = view->model();
    std::vector<int> rows;
    if (args.trimmed() != QLatin1String("none")) {
        for (const QString& part : args.split(QLatin1Char(','), Qt::SkipEmptyParts))
            rows.push_back(rowNumber(part, model->rowCount()) - 1);
        if (rows.empty())
            throw ScriptError("select needs row numbers or none");
    }
    if (view == m_form.controls().ListView1) {
        m_form.selectGridRows(rows);
        return;
    }
    QItemSelectionModel* selection = view->selectionModel();
    selection->clear();
    for (int r : rows)
        selection->select(model->index(r, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (!rows.empty())
        selection->setCurrentIndex(model->index(rows.front(), 0), QItemSelectionModel::NoUpdate);
}

void BatchRunner::drag(const QString& name, const QString& args) {
    const QStringList parts = args.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 2)
        throw ScriptError("drag needs FROM and TO");
    if (widget(name) != m_form.controls().ListView1)
        throw ScriptError("\"" + name.toStdString() + "\" cannot be dragged in");
    int count = m_form.partsList().rowCount();
    int from = rowNumber(parts[0], count, true);
    int to = rowNumber(parts[1], count, true);
    // The press selects the row under the pointer, as the grid does.
    if (from > 0)
        m_form.selectGridRows({from - 1});
    m_form.gridLeftPress(from - 1);
    m_form.gridLeftRelease(to - 1);
    m_form.gridClick();
}

void BatchRunner::screenshot(const QString& file) {
    QApplication::processEvents();
    // What the screen shows of the window where there is a screen, else the window's own paint.
    QPixmap picture;
    if (QScreen* screen = m_form.screen())
        picture = screen->grabWindow(m_form.winId());
    if (picture.isNull() || QGuiApplication::platformName() == QLatin1String("offscreen"))
        picture = m_form.grab();
    if (file.isEmpty() || !picture.save(file, "PNG"))
        throw ScriptError("cannot write the screenshot \"" + file.toStdString() + "\"");
}

void BatchRunner::dump(const QString& what) {
    const Form1Controls& c = m_form.controls();
    auto line = [this](const QString& text) { m_out << text << '\n'; };
    auto header = [&] { line(QStringLiteral("== ") + what); };

    if (what == QLatin1String("status")) {
        header();
        line(QStringLiteral("panel1: ") + m_form.statusText());
        line(QStringLiteral("panel2: ") + m_form.rowCountText());
    } else if (what == QLatin1String("caption")) {
        header();
        line(QStringLiteral("caption: ") + m_form.windowTitle());
    } else if (what == QLatin1String("TreeView1")) {
        header();
        const Tree& tree = m_form.treeModel().tree();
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
        for (const PartsRow& r : m_form.partsList().rows()) {
            QString text = r.checked ? QStringLiteral("1") : QStringLiteral("0");
            for (const std::string& cell : r.cells)
                text += QLatin1Char('\t') + QString::fromStdString(cell);
            line(text);
        }
    } else if (what == QLatin1String("ListView2")) {
        header();
        for (const SummaryRow& r : m_form.summary().rows())
            line(QString::fromStdString(r.name) + QLatin1Char('\t') +
                 QString::fromStdString(r.count));
    } else if (what == QLatin1String("ListView3")) {
        header();
        for (int i = 0; i < c.ListView3->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = c.ListView3->topLevelItem(i);
            line(QStringLiteral("%1\t%2\t%3\t%4")
                     .arg(item->checkState(0) == Qt::Checked ? "1" : "0", item->text(0),
                          item->text(1), item->data(0, Qt::UserRole).toString()));
        }
    } else if (what == QLatin1String("List1")) {
        header();
        for (int i = 0; i < c.List1->count(); ++i)
            line(c.List1->item(i)->text());
    } else if (what == QLatin1String("catia")) {
        if (!m_catiaState)
            throw ScriptError("no simulated CATIA session (--catia-session) to dump");
        header();
        const QString state = m_catiaState();
        m_out << state;
        if (!state.endsWith(QLatin1Char('\n')))
            m_out << '\n';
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
