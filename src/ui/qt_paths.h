#pragma once

#include <QDir>
#include <QString>
#include <filesystem>

namespace polozkar::ui {

inline std::filesystem::path toPath(const QString& text) {
    return std::filesystem::path(text.toStdU16String());
}

inline QString fromPath(const std::filesystem::path& path) {
    return QDir::toNativeSeparators(QString::fromStdU16String(path.u16string()));
}

} // namespace polozkar::ui
