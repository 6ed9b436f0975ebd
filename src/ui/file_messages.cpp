#include "ui/file_messages.h"

#include <QStringList>

namespace polozkar::ui {

namespace {

constexpr int kMostCharactersNamed = 20;

// „a“, „b“, … with at most kMostCharactersNamed texts.
QString quotedList(const std::vector<std::string>& texts) {
    QStringList named;
    for (const std::string& text : texts) {
        if (named.size() == kMostCharactersNamed) {
            named << QString::fromUtf8("…");
            break;
        }
        named << QString::fromUtf8("„") + QString::fromStdString(text) + QString::fromUtf8("“");
    }
    return named.join(", ");
}

// One line per kind of loss.
QString lossLines(const TextLosses& losses) {
    QStringList lines;
    if (!losses.characters.empty())
        lines << QString::fromUtf8("- znaky %1 (zapíší se jako „?“)")
                     .arg(quotedList(losses.characters));
    if (losses.lineBreaks)
        lines << QString::fromUtf8("- zalomení řádku v buňce (zapíše se jako mezera)");
    if (!losses.atSignCells.empty())
        lines << QString::fromUtf8("- znak @ na konci buňky nebo dva za sebou: %1 (za takový "
                                   "znak se zapíše mezera, jinak by se text posunul do dalšího "
                                   "sloupce)")
                     .arg(quotedList(losses.atSignCells));
    return lines.join('\n');
}

} // namespace

QString lossesQuestion(const QString& file, const TextLosses& losses) {
    return QString::fromUtf8("Soubor %1 je v kódování Windows-1250 a neudrží:\n%2\n\n"
                             "Uložit přesto?")
        .arg(file, lossLines(losses));
}

QString fullTextUsedMessage(const QString& file, const QString& copy, const TextLosses& losses) {
    return QString::fromUtf8("Soubor %1 v kódování Windows-1250 neudržel:\n%2\n\n"
                             "Program proto načetl úplný text ze souboru %3, který uložil vedle "
                             "něj.")
        .arg(file, lossLines(losses), copy);
}

QString staleCopyMessage(const QString& file, const QString& movedTo) {
    return QString::fromUtf8("Úplný text uložený vedle souboru %1 už tomuto souboru neodpovídá "
                             "(soubor byl mezitím změněn). Program načetl soubor; úplný text "
                             "zůstal v souboru %2.")
        .arg(file, movedTo);
}

QString otherVersionKeptMessage(const QString& file, const QString& kept) {
    return QString::fromUtf8("Seznam je uložen v souboru %1; verze, kterou tam mezitím zapsal "
                             "někdo jiný, zůstala v souboru %2.")
        .arg(file, kept);
}

QString keptAtShutdownMessage(const QString& file, const QStringList& kept) {
    return QString::fromUtf8("Při posledním zavření programu soubor %1 mezitím změnil někdo jiný "
                             "(jiné okno programu, jiný uživatel nebo editor). Program do něj "
                             "uložil svůj seznam a tu druhou verzi ponechal vedle něj: %2.")
        .arg(file, kept.join(QStringLiteral(", ")));
}

} // namespace polozkar::ui
