#include "ui/settings_store.h"

#include "core/error.h"
#include "storage/atomic_file.h"
#include "storage/file_bytes.h"
#include "storage/file_error.h"
#include "storage/path_text.h"
#include "storage/settings_text.h"
#include "ui/qt_paths.h"

#include <QSettings>
#include <QStringList>
#include <filesystem>
#include <optional>
#include <string>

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
        m_writeError = QString::fromStdString(commonForm(notAFileError(toPath(iniFile), "zapsat")));
        return;
    }
    if (std::filesystem::exists(status)) {
        try {
            if (!isSettingsText(readFileBytes(toPath(iniFile)))) {
                m_openError = notSettingsError("precist");
                m_writeError = notSettingsError("zapsat");
                return;
            }
        } catch (const Error& e) {
            // What cannot be read is not rewritten either.
            m_openError = m_writeError = QString::fromStdString(commonForm(e));
            return;
        }
    }
    m_settings = std::make_unique<QSettings>(iniFile, QSettings::IniFormat);
}

QString SettingsStore::notSettingsError(const char* verb) const {
    return QString::fromStdString(commonForm(
        Error(errc::BadFileFormat, "Soubor " + pathToUtf8(toPath(m_iniFile)) + " nelze " + verb +
                                       ": neni to soubor nastaveni (radky klic=hodnota)")));
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::key(const char* name) const {
    QString k = QString::fromLatin1(name);
    return m_group.isEmpty() ? k : m_group + "/" + k;
}

QString SettingsStore::readExport() const {
    return m_settings ? m_settings->value(key("export")).toString() : QString();
}

namespace {

std::optional<std::string> bytesOf(const QString& file) {
    try {
        return readFileBytes(toPath(file));
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace

QString SettingsStore::writeExport(const QString& text) {
    if (!m_settings)
        return m_writeError;
    const QVariant stored = m_settings->value(key("export"));
    if (stored.isValid() && stored.toString() == text && !m_unsaved)
        return {};
    try {
        if (!m_iniFile.isEmpty())
            refuseWriteProtected(toPath(m_iniFile));
    } catch (const Error& e) {
        return QString::fromStdString(commonForm(e));
    }
    // QSettings keeps the first error it met for good (a line it could not read, an earlier
    // failed write), also when a later write went through: then the file tells.
    const std::optional<std::string> before = bytesOf(m_settings->fileName());
    m_settings->setValue(key("export"), text);
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError) {
        m_unsaved = false;
    } else {
        const std::optional<std::string> after = bytesOf(m_settings->fileName());
        m_unsaved = !after || after == before;
    }
    if (!m_unsaved)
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

bool SettingsStore::readLiteralCalls() const {
    return m_settings && m_settings->value(key("literalCalls"), false).toBool();
}

// One "hash path" entry per file.
std::map<QString, QString> SettingsStore::readToldKeptTexts() const {
    std::map<QString, QString> told;
    if (!m_settings)
        return told;
    for (const QString& entry : m_settings->value(key("toldKeptTexts")).toStringList()) {
        const qsizetype blank = entry.indexOf(QLatin1Char(' '));
        if (blank > 0)
            told[entry.mid(blank + 1)] = entry.left(blank);
    }
    return told;
}

bool SettingsStore::writableQuietly() const {
    if (!m_settings)
        return false;
    try {
        if (!m_iniFile.isEmpty())
            refuseWriteProtected(toPath(m_iniFile));
    } catch (const Error&) {
        return false;
    }
    return true;
}

void SettingsStore::writeToldKeptTexts(const std::map<QString, QString>& told) {
    if (!writableQuietly())
        return;
    QStringList entries;
    for (const auto& [file, hash] : told)
        entries << hash + QLatin1Char(' ') + file;
    m_settings->setValue(key("toldKeptTexts"), entries);
    m_settings->sync();
}

namespace {

// Whole numbers split by blanks; nothing when any of them is not one.
std::vector<int> numbers(const QString& text) {
    std::vector<int> values;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int v = word.toInt(&ok);
        if (!ok)
            return {};
        values.push_back(v);
    }
    return values;
}

QString joined(const std::vector<int>& values) {
    QStringList words;
    for (int v : values)
        words << QString::number(v);
    return words.join(QLatin1Char(' '));
}

} // namespace

WindowPlace SettingsStore::readWindowPlace() const {
    WindowPlace place;
    if (!m_settings)
        return place;
    const std::vector<int> g = numbers(m_settings->value(key("window")).toString());
    if (g.size() == 4 && g[2] > 0 && g[3] > 0)
        place.geometry = QRect(g[0], g[1], g[2], g[3]);
    place.maximized = m_settings->value(key("windowMaximized"), false).toBool();
    for (int width : numbers(m_settings->value(key("columns")).toString()))
        if (width >= 0)
            place.columns.push_back(width);
    place.tab = m_settings->value(key("tab"), 0).toInt();
    return place;
}

void SettingsStore::writeWindowPlace(const WindowPlace& place) {
    if (!writableQuietly())
        return;
    const QRect& g = place.geometry;
    // Kept as text, as the INI file and the registry both show it.
    const std::map<QString, QString> values = {
        {"window", joined({g.x(), g.y(), g.width(), g.height()})},
        {"windowMaximized", place.maximized ? QStringLiteral("true") : QStringLiteral("false")},
        {"columns", joined(place.columns)},
        {"tab", QString::number(place.tab)}};
    bool changed = false;
    for (const auto& [name, value] : values)
        changed =
            changed || m_settings->value(key(name.toLatin1().constData())).toString() != value;
    if (!changed)
        return;
    for (const auto& [name, value] : values)
        m_settings->setValue(key(name.toLatin1().constData()), value);
    m_settings->sync();
}

} // namespace polozkar::ui
