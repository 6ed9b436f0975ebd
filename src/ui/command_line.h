#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace polozkar::ui {

struct CommandLine {
    QString catiaSession; // --catia-session FILE
    QString saveSession;  // --save-session FILE
    QString programDir;   // --program-dir DIR
    QString settings;     // --settings FILE
    QString batch;        // --batch SCRIPT ("-" for standard input)
    QString tableFile;    // FILE: a table file opened into the grid after start-up
    bool batchMode = false;
    bool literalWalk = false;  // --literal-walk: for this run, whatever the setting says
    bool literalCalls = false; // --literal-calls: likewise
};

// What is wrong with a command line, and the argument it concerns.
struct UsageError {
    enum Kind { UnknownArgument, NeedsValue, TakesNoValue, SaveSessionAlone, SecondTableFile };
    Kind kind = UnknownArgument;
    QString argument;
};

// Parses the arguments after the program name; on a usage error returns nothing and sets
// error.
std::optional<CommandLine> parseCommandLine(const QStringList& arguments, UsageError& error);
// The same with the error as its line on standard error, which names the cause.
std::optional<CommandLine> parseCommandLine(const QStringList& arguments, QString& error);

QString usageText();
// The line on standard error.
QString usageErrorLine(const UsageError& error);
// The same in Czech for a message box, with the synopsis.
QString usageErrorMessage(const UsageError& error);

// Whether the arguments ask for a batch run, also when they are wrong otherwise: a batch run
// has no one to answer a message box.
bool asksForBatch(const QStringList& arguments);

} // namespace polozkar::ui
