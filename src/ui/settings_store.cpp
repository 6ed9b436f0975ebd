#include "ui/settings_store.h"

#include "core/error.h"
#include "storage/atomic_file.h"
#include "ui/qt_paths.h"

#include <QSettings>

namespace polozkar::ui {

SettingsStore::SettingsStore(const QString& iniFile) : m_iniFile(iniFile) {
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

QString SettingsStore::writeExport(const QString& text) {
    const QVariant stored = m_settings->value(key("export"));
    if (stored.isValid() && stored.toString() == text)
        return {};
    try {
        if (!m_iniFile.isEmpty())
            refuseWriteProtected(toPath(m_iniFile));
    } catch (const Error& e) {
        return QString::fromStdString(commonForm(e));
    }
    m_settings->setValue(key("export"), text);
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError)
        return {};
    const QString where = m_iniFile.isEmpty()
                              ? QStringLiteral("Nastaveni")
                              : QStringLiteral("Soubor ") + fromPath(toPath(m_iniFile));
    return QString::number(errc::PathFileAccess) + QLatin1Char(' ') + where +
           QStringLiteral(" nelze zapsat");
}

bool SettingsStore::readLiteralWalk() const {
    return m_settings->value(key("literalWalk"), false).toBool();
}

} // namespace polozkar::ui
