#include "ui/settings_store.h"

#include <QSettings>

namespace polozkar::ui {

SettingsStore::SettingsStore(const QString& iniFile) {
    if (iniFile.isEmpty()) {
        m_settings = openNativeSettings(m_group);
    } else {
        m_settings = std::make_unique<QSettings>(iniFile, QSettings::IniFormat);
        m_group = QStringLiteral("Mrizkovnik");
    }
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::readExport() const {
    QString key = m_group.isEmpty() ? QStringLiteral("export") : m_group + "/export";
    return m_settings->value(key).toString();
}

void SettingsStore::writeExport(const QString& text) {
    QString key = m_group.isEmpty() ? QStringLiteral("export") : m_group + "/export";
    m_settings->setValue(key, text);
    m_settings->sync();
}

} // namespace polozkar::ui
