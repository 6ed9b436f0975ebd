#include "ui/settings_store.h"

#include <QSettings>

namespace polozkar::ui {

std::unique_ptr<QSettings> openNativeSettings(QString& group) {
    // The setting lives under this key of the current user, value "export".
    group.clear();
    return std::make_unique<QSettings>(
        QStringLiteral(
            "HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\Brelak\\Mrizkovnik"),
        QSettings::NativeFormat);
}

} // namespace polozkar::ui
