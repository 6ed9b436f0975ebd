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
    bool batchMode = false;
    bool literalWalk = false; // --literal-walk: for this run, whatever the setting says
};

// Parses the arguments after the program name; on a usage error returns nothing and sets
// error to one line that names the cause.
std::optional<CommandLine> parseCommandLine(const QStringList& arguments, QString& error);

QString usageText();

} // namespace polozkar::ui
