#include "ui/other_writer.h"

#include "ui/qt_paths.h"

#include <QDateTime>
#include <QFileInfo>

namespace polozkar::ui {

OtherWriterChoice askAboutOtherWriter(Dialogs& dialogs, QWidget* parent, const QString& file) {
    // The first is the default: the one that loses nothing.
    const std::vector<Choice> choices = {
        {QStringLiteral("keep"), QString::fromUtf8("Ponechat obě verze")},
        {QStringLiteral("overwrite"), QString::fromUtf8("Přepsat")},
        {QStringLiteral("elsewhere"), QString::fromUtf8("Uložit jinam…")}};
    const QString text =
        QString::fromUtf8("Soubor %1 se od načtení změnil: zapsal do něj někdo jiný (jiné okno "
                          "programu, jiný uživatel nebo editor).\n\n"
                          "Ponechat obě verze (tu druhou pod jménem s datem vedle něj), přepsat "
                          "ho seznamem z tabulky, nebo uložit seznam jinam?")
            .arg(file);
    switch (dialogs.askChoice(parent, text, choices).value_or(-1)) {
    case 0:
        return OtherWriterChoice::KeepBoth;
    case 1:
        return OtherWriterChoice::Overwrite;
    case 2:
        return OtherWriterChoice::Elsewhere;
    default:
        return OtherWriterChoice::Cancel;
    }
}

std::string otherVersionTime(const std::filesystem::path& file) {
    QDateTime when = QFileInfo(fromPath(file)).lastModified();
    if (!when.isValid())
        when = QDateTime::currentDateTime();
    return when.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")).toStdString();
}

} // namespace polozkar::ui
