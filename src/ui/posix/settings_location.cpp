/*
 * Opens the settings by organisation and application name, empties the group name and gives the
 * caller ownership.
 */
#include "ui/settings_store.h"

#include <QSettings>

namespace polozkar::ui {

std::unique_ptr<QSettings> openNativeSettings(QString& group) {
    // $XDG_CONFIG_HOME/Brelak/Mrizkovnik.conf, key "export".
    group.clear();
    return std::make_unique<QSettings>(QStringLiteral("Brelak"), QStringLiteral("Mrizkovnik"));
}

} // namespace polozkar::ui
