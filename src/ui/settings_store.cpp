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

QString SettingsStore::key(const char* name) const {
    QString k = QString::fromLatin1(name);
    return m_group.isEmpty() ? k : m_group + "/" + k;
}

QString SettingsStore::readExport() const {
    return m_settings->value(key("export")).toString();
}

void SettingsStore::writeExport(const QString& text) {
    m_settings->setValue(key("export"), text);
    m_settings->sync();
}

bool SettingsStore::readLiteralWalk() const {
    return m_settings->value(key("literalWalk"), false).toBool();
}

} // namespace polozkar::ui
