#include "ui/command_line.h"

namespace polozkar::ui {

QString usageText() {
    return QStringLiteral("usage: polozkar [--catia-session FILE] [--save-session FILE] "
                          "[--program-dir DIR] [--settings FILE] [--batch SCRIPT] "
                          "[--literal-walk] [--literal-calls] [FILE.tab]");
}

QString usageErrorLine(const UsageError& error) {
    switch (error.kind) {
    case UsageError::UnknownArgument:
        return QStringLiteral("polozkar: unknown argument \"%1\"; %2")
            .arg(error.argument, usageText());
    case UsageError::NeedsValue:
        return QStringLiteral("polozkar: %1 needs a value; %2").arg(error.argument, usageText());
    case UsageError::TakesNoValue:
        return QStringLiteral("polozkar: %1 takes no value; %2").arg(error.argument, usageText());
    case UsageError::SaveSessionAlone:
        return QStringLiteral("polozkar: --save-session goes with --catia-session");
    case UsageError::SecondTableFile:
        return QStringLiteral("polozkar: one table file only, \"%1\" is a second one; %2")
            .arg(error.argument, usageText());
    }
    return {};
}

QString usageErrorMessage(const UsageError& error) {
    QString cause;
    switch (error.kind) {
    case UsageError::UnknownArgument:
        cause = QString::fromUtf8("Neznámý parametr příkazové řádky „%1“.").arg(error.argument);
        break;
    case UsageError::NeedsValue:
        cause = QString::fromUtf8("Parametr %1 potřebuje hodnotu.").arg(error.argument);
        break;
    case UsageError::TakesNoValue:
        cause = QString::fromUtf8("Parametr %1 se zadává bez hodnoty.").arg(error.argument);
        break;
    case UsageError::SaveSessionAlone:
        cause = QString::fromUtf8("Parametr --save-session patří k parametru --catia-session.");
        break;
    case UsageError::SecondTableFile:
        cause = QString::fromUtf8("Otevřít lze jen jeden soubor tabulky; „%1“ je druhý.")
                    .arg(error.argument);
        break;
    }
    return QString::fromUtf8("Program Polozkar nelze s těmito parametry spustit.\n\n") + cause +
           QString::fromUtf8("\n\nPoužití: polozkar [--catia-session SOUBOR] "
                             "[--save-session SOUBOR] [--program-dir SLOŽKA] [--settings SOUBOR] "
                             "[--batch SKRIPT] [--literal-walk] [--literal-calls] "
                             "[SOUBOR.tab]");
}

bool asksForBatch(const QStringList& arguments) {
    for (const QString& arg : arguments)
        if (arg == QLatin1String("--batch") || arg.startsWith(QLatin1String("--batch=")))
            return true;
    return false;
}

std::optional<CommandLine> parseCommandLine(const QStringList& arguments, UsageError& error) {
    CommandLine result;
    struct Option {
        const char* name;
        QString CommandLine::*field;
    };
    const Option options[] = {{"--catia-session", &CommandLine::catiaSession},
                              {"--save-session", &CommandLine::saveSession},
                              {"--program-dir", &CommandLine::programDir},
                              {"--settings", &CommandLine::settings},
                              {"--batch", &CommandLine::batch}};
    auto fail = [&error](UsageError::Kind kind, const QString& argument) {
        error = {kind, argument};
        return std::nullopt;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString arg = arguments[i];
        // A plain name is the table file to open, as a file association or a drop on the
        // program starts it.
        if (!arg.isEmpty() && !arg.startsWith(QLatin1Char('-'))) {
            if (!result.tableFile.isEmpty())
                return fail(UsageError::SecondTableFile, arg);
            result.tableFile = arg;
            continue;
        }
        QString value;
        bool inlineValue = false;
        if (qsizetype eq = arg.indexOf(QLatin1Char('='));
            arg.startsWith(QLatin1String("--")) && eq > 0) {
            value = arg.mid(eq + 1);
            arg = arg.left(eq);
            inlineValue = true;
        }
        if (arg == QLatin1String("--literal-walk") || arg == QLatin1String("--literal-calls")) {
            if (inlineValue)
                return fail(UsageError::TakesNoValue, arg);
            (arg == QLatin1String("--literal-walk") ? result.literalWalk : result.literalCalls) =
                true;
            continue;
        }
        const Option* match = nullptr;
        for (const Option& o : options)
            if (arg == QLatin1String(o.name))
                match = &o;
        if (!match)
            return fail(UsageError::UnknownArgument, arg);
        if (!inlineValue) {
            if (i + 1 >= arguments.size())
                return fail(UsageError::NeedsValue, arg);
            value = arguments[++i];
        }
        if (value.isEmpty())
            return fail(UsageError::NeedsValue, arg);
        result.*(match->field) = value;
        if (match->field == &CommandLine::batch)
            result.batchMode = true;
    }
    if (!result.saveSession.isEmpty() && result.catiaSession.isEmpty())
        return fail(UsageError::SaveSessionAlone, QStringLiteral("--save-session"));
    return result;
}

std::optional<CommandLine> parseCommandLine(const QStringList& arguments, QString& error) {
    UsageError problem;
    std::optional<CommandLine> result = parseCommandLine(arguments, problem);
    if (!result)
        error = usageErrorLine(problem);
    return result;
}

} // namespace polozkar::ui
