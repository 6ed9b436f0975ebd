#pragma once

#include "ui/batch_script.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace polozkar::catia::sim {
class SimulatedCatia;
}

class QAbstractItemView;
class QTextStream;
class QWidget;

namespace polozkar::ui {

class CatiaWindow;
class ScriptedDialogs;

// Runs a batch script against the real main window: one action per line, carried out through
// the widgets as a person would (mouse and key events at the control's or row's place); only
// "dump" writes to the output.
class BatchRunner {
public:
    // session: the simulated CATIA session, or none. openCatiaWindow opens the simulated
    // CATIA window when the script asks for it (show CatiaWindow); empty: the run has none.
    BatchRunner(QWidget& window, ScriptedDialogs& dialogs, QTextStream& out,
                catia::sim::SimulatedCatia* session,
                std::function<CatiaWindow*()> openCatiaWindow = {});

    // Returns 0, or 2 after writing one line naming the script line to errorLine. atEnd runs
    // after the last line, before the check that every answer was used (the shutdown, whose
    // questions answers may be meant for).
    int run(const QString& script, QString& errorLine, const std::function<void()>& atEnd = {});

    // The escapes of values: \t \r \n and \\.
    static QString unescape(const QString& value);
    static QString escape(const QString& value);

private:
    struct ScriptError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    using Arguments = ScriptLine;
    using Handler = void (BatchRunner::*)(const Arguments&);
    struct Action {
        const char* name;
        Handler handler;
    };
    static const Action kActions[];
    // What "dump" prints for a WHAT of its own; the others are "items COMBO" and text fields.
    struct DumpTarget {
        const char* what;
        QStringList (BatchRunner::*lines)() const;
    };
    static const DumpTarget kDumpTargets[];

    void runLine(const Arguments& args);
    void click(const Arguments& args);
    void press(const Arguments& args);
    void setText(const Arguments& args);
    void key(const Arguments& args);
    void tick(const Arguments& args);
    void select(const Arguments& args);
    void drag(const Arguments& args);
    void answer(const Arguments& args);
    void dump(const Arguments& args);
    void screenshot(const Arguments& args);
    void activate(const Arguments& args);
    void render(const Arguments& args);
    QStringList dumpLines(const QString& what) const; // all read before any is printed
    QStringList statusLines() const;
    QStringList captionLines() const;
    QStringList treeLines() const;
    QStringList gridLines() const;
    QStringList summaryLines() const;
    QStringList sheetLines() const;
    QStringList processLines() const;
    QStringList catiaLines() const;
    QStringList callLines() const;
    QStringList comparisonLines() const;
    void show(const Arguments& args);
    void screenshotAll(const Arguments& args);
    void resize(const Arguments& args);
    bool clickInCatiaWindow(QWidget* w, const QString& value);
    catia::sim::SimulatedCatia& session(const char* action) const;

    void clickTab(int index);
    void clickRow(QAbstractItemView* view, int row, Qt::KeyboardModifiers modifiers = {});
    QPoint rowOrEmptyPlace(QAbstractItemView* view, int row); // row -1: the empty area

    QWidget* widget(const QString& name) const;
    QAbstractItemView* rowView(const QString& name) const; // a view whose rows can be clicked
    int rowNumber(const QString& text, int count, bool allowZero = false) const;

    QWidget& m_window;
    ScriptedDialogs& m_dialogs;
    QTextStream& m_out;
    catia::sim::SimulatedCatia* m_session;
    std::function<CatiaWindow*()> m_openCatiaWindow;
    CatiaWindow* m_catiaWindow = nullptr; // once the script showed it
    QList<int> m_answerLines;             // script line of every queued answer
    int m_lineNo = 0;
};

} // namespace polozkar::ui
