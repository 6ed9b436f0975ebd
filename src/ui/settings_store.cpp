#include "ui/settings_store.h"

#include "core/error.h"
#include "storage/atomic_file.h"
#include "storage/file_error.h"
#include "ui/qt_paths.h"

#include <QSettings>
#include <filesystem>

namespace polozkar::ui {

SettingsStore::SettingsStore(const QString& iniFile) : m_iniFile(iniFile) {
    if (iniFile.isEmpty()) {
        m_settings = openNativeSettings(m_group);
        return;
    }
    m_group = QStringLiteral("Mrizkovnik");
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(toPath(iniFile), ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        m_openError = QString::fromStdString(commonForm(notAFileError(toPath(iniFile), "precist")));
        return;
    }
    m_settings = std::make_unique<QSettings>(iniFile, QSettings::IniFormat);
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::key(const char* name) const {
    QString k = QString::fromLatin1(name);
    return m_group.isEmpty() ? k : m_group + "/" + k;
}

QString SettingsStore::readExport() const {
    return m_settings ? m_settings->value(key("export")).toString() : QString();
}

QString SettingsStore::writeExport(const QString& text) {
    if (!m_settings)
        return QString::fromStdString(commonForm(notAFileError(toPath(m_iniFile), "zapsat")));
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
    return m_settings && m_settings->value(key("literalWalk"), false).toBool();
}

} // namespace polozkar::ui
