#include "ui/batch_script.h"

#include <QStringList>

namespace polozkar::ui {

QList<ScriptLine> scriptLines(const QString& script) {
    QList<ScriptLine> result;
    const QStringList lines = script.split(QLatin1Char('\n'));
    int number = 0;
    for (QString line : lines) {
        ++number;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        result.append(splitScriptLine(line, number));
    }
    return result;
}

ScriptLine splitScriptLine(const QString& line, int number) {
    ScriptLine parts;
    parts.number = number;
    const qsizetype space = line.indexOf(QLatin1Char(' '));
    parts.action = space < 0 ? line : line.left(space);
    parts.rest = space < 0 ? QString() : line.mid(space + 1);
    const qsizetype nameEnd = parts.rest.indexOf(QLatin1Char(' '));
    parts.name = nameEnd < 0 ? parts.rest : parts.rest.left(nameEnd);
    parts.value = nameEnd < 0 ? QString() : parts.rest.mid(nameEnd + 1);
    return parts;
}

QString unescapeValue(const QString& value) {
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

QString escapeValue(const QString& value) {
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

std::optional<int> scriptRowNumber(const QString& text, int count, bool allowZero) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < (allowZero ? 0 : 1) || n > count)
        return std::nullopt;
    return n;
}

std::optional<QKeyCombination> scriptKey(const QString& name) {
    static const struct {
        const char* name;
        QKeyCombination key;
    } keys[] = {
        {"ctrl+z", Qt::ControlModifier | Qt::Key_Z},
        {"ctrl+y", Qt::ControlModifier | Qt::Key_Y},
        {"ctrl+shift+z", Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z},
        {"delete", QKeyCombination(Qt::Key_Delete)},
        {"f2", QKeyCombination(Qt::Key_F2)},
        {"ctrl+s", Qt::ControlModifier | Qt::Key_S},
        {"ctrl+o", Qt::ControlModifier | Qt::Key_O},
        {"ctrl+a", Qt::ControlModifier | Qt::Key_A},
    };
    for (const auto& k : keys)
        if (name == QLatin1String(k.name))
            return k.key;
    return std::nullopt;
}

} // namespace polozkar::ui
