#pragma once

#include <QKeyCombination>
#include <QList>
#include <QString>
#include <optional>

namespace polozkar::ui {

// One action line of a batch script: the action, then NAME and VALUE, and both as one text.
struct ScriptLine {
    int number = 0; // 1-based place in the script
    QString action;
    QString rest;
    QString name;
    QString value;
};

// The action lines of a script. Lines end at LF, a CR before it is dropped; blank lines and
// lines beginning with "#" are no actions.
QList<ScriptLine> scriptLines(const QString& script);

// ACTION, one blank, NAME, one blank, VALUE; each part may be missing, VALUE may hold blanks.
ScriptLine splitScriptLine(const QString& line, int number);

// The escapes of values: \t \r \n and \\. Any other backslash stands for itself.
QString unescapeValue(const QString& value);
QString escapeValue(const QString& value);

// The keys of `key` other than enter, by their script names ("ctrl+z", "delete", "f2", ...).
std::optional<QKeyCombination> scriptKey(const QString& name);

// A row or node number from 1 (or 0 with allowZero) to count, blanks around it allowed.
std::optional<int> scriptRowNumber(const QString& text, int count, bool allowZero = false);

} // namespace polozkar::ui
