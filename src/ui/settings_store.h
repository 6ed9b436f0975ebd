#pragma once

#include <QString>
#include <memory>

class QSettings;

namespace polozkar::ui {

// The one per-user setting "export" (application Brelak, section Mrizkovnik).
class SettingsStore {
public:
    // An empty iniFile means the user's native settings store.
    explicit SettingsStore(const QString& iniFile = {});
    ~SettingsStore();

    QString readExport() const;
    void writeExport(const QString& text);

private:
    std::unique_ptr<QSettings> m_settings;
    QString m_group;
};

// Where the native store keeps it; differs per platform.
std::unique_ptr<QSettings> openNativeSettings(QString& group);

} // namespace polozkar::ui
