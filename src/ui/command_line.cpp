#include "ui/command_line.h"

namespace polozkar::ui {

QString usageText() {
    return QStringLiteral("usage: polozkar [--catia-session FILE] [--save-session FILE] "
                          "[--program-dir DIR] [--settings FILE] [--batch SCRIPT] "
                          "[--literal-walk]");
}

std::optional<CommandLine> parseCommandLine(const QStringList& arguments, QString& error) {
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
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString arg = arguments[i];
        QString value;
        bool inlineValue = false;
        if (qsizetype eq = arg.indexOf(QLatin1Char('='));
            arg.startsWith(QLatin1String("--")) && eq > 0) {
            value = arg.mid(eq + 1);
            arg = arg.left(eq);
            inlineValue = true;
        }
        if (arg == QLatin1String("--literal-walk")) {
            if (inlineValue) {
                error =
                    QStringLiteral("polozkar: --literal-walk takes no value; %1").arg(usageText());
                return std::nullopt;
            }
            result.literalWalk = true;
            continue;
        }
        const Option* match = nullptr;
        for (const Option& o : options)
            if (arg == QLatin1String(o.name))
                match = &o;
        if (!match) {
            error = QStringLiteral("polozkar: unknown argument \"%1\"; %2").arg(arg, usageText());
            return std::nullopt;
        }
        if (!inlineValue) {
            if (i + 1 >= arguments.size()) {
                error = QStringLiteral("polozkar: %1 needs a value; %2").arg(arg, usageText());
                return std::nullopt;
            }
            value = arguments[++i];
        }
        if (value.isEmpty()) {
            error = QStringLiteral("polozkar: %1 needs a value; %2").arg(arg, usageText());
            return std::nullopt;
        }
        result.*(match->field) = value;
        if (match->field == &CommandLine::batch)
            result.batchMode = true;
    }
    if (!result.saveSession.isEmpty() && result.catiaSession.isEmpty()) {
        error = QStringLiteral("polozkar: --save-session goes with --catia-session");
        return std::nullopt;
    }
    return result;
}

} // namespace polozkar::ui
