#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

class QTextStream;
class QWidget;

namespace polozkar::ui {

class Form1;
class ScriptedDialogs;

// Runs a batch script against the real main window: one action per line, as if a person did
// it; only "dump" writes to the output.
class BatchRunner {
public:
    using StateDump = std::function<QString()>;

    BatchRunner(Form1& form, ScriptedDialogs& dialogs, QTextStream& out, StateDump catiaState);

    // Returns 0, or 2 after writing one line naming the script line to errorLine.
    int run(const QString& script, QString& errorLine);

    // The escapes of values: \t \r \n and \\.
    static QString unescape(const QString& value);
    static QString escape(const QString& value);

private:
    struct ScriptError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    void runLine(const QString& line);
    void click(const QString& name);
    void press(const QString& name, const QString& button);
    void setText(const QString& name, const QString& value);
    void key(const QString& name, const QString& key);
    void tick(const QString& name, const QString& args);
    void select(const QString& name, const QString& args);
    void drag(const QString& name, const QString& args);
    void dump(const QString& what);
    void screenshot(const QString& file);

    QWidget* widget(const QString& name) const;
    int rowNumber(const QString& text, int count, bool allowZero = false) const;

    Form1& m_form;
    ScriptedDialogs& m_dialogs;
    QTextStream& m_out;
    StateDump m_catiaState;
    QList<int> m_answerLines; // script line of every queued answer
    int m_lineNo = 0;
};

} // namespace polozkar::ui
