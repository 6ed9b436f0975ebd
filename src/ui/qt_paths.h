#pragma once

#include <QDir>
#include <QString>
#include <filesystem>

namespace polozkar::ui {

inline std::filesystem::path toPath(const QString& text) {
    // Native separators, so that messages naming the file show it as the system writes it.
    return std::filesystem::path(QDir::toNativeSeparators(text).toStdU16String());
}

inline QString fromPath(const std::filesystem::path& path) {
    return QDir::toNativeSeparators(QString::fromStdU16String(path.u16string()));
}

} // namespace polozkar::ui
