#include "ui/save_choice.h"

#include "ui/file_errors.h"
#include "ui/qt_paths.h"

#include <QFileInfo>

namespace polozkar::ui {

std::optional<std::filesystem::path> chooseSaveFile(const TabContext& context,
                                                    const FileDialogRequest& request) {
    std::optional<QString> chosen = context.dialogs.chooseFile(&context.window, request);
    if (!chosen)
        throw fileChoiceCancelled();
    if (chosen->isEmpty())
        return std::nullopt;
    if (QFileInfo::exists(*chosen) &&
        !context.dialogs.askYesNo(&context.window, QString::fromUtf8("Přepsat Existujcí Soubor"))) {
        context.status.stat(QStringLiteral("Ulozeni preruseno"));
        return std::nullopt;
    }
    return toPath(*chosen);
}

} // namespace polozkar::ui
