#pragma once

#include <QRect>
#include <QString>
#include <map>
#include <memory>
#include <vector>

class QSettings;

namespace polozkar::ui {

// Where the main window was left: its client area on the desktop (before it was maximised),
// whether it was maximised, the widths of the grid's columns and the tab shown.
struct WindowPlace {
    QRect geometry;
    bool maximized = false;
    std::vector<int> columns;
    int tab = 0;
};

// The per-user settings (application Brelak, section Mrizkovnik): "export", "literalWalk" and
// "literalCalls", which the program only reads, "toldKeptTexts" and the window's place
// ("window", "windowMaximized", "columns", "tab").
class SettingsStore {
public:
    // An empty iniFile means the user's native settings store.
    explicit SettingsStore(const QString& iniFile = {});
    ~SettingsStore();

    // Empty, or why the settings file cannot be used: a name that is no regular file (a pipe
    // would hold the start-up), a file that is no settings file (isSettingsText). Such a
    // store reads nothing and writes nothing.
    QString openError() const { return m_openError; }

    QString readExport() const;
    // Empty when written (or when the store holds that text already), else the failure in
    // the common form; a failed write is tried again by the next call. A write-protected settings
    // file is not rewritten (atomic_file.h).
    QString writeExport(const QString& text);

    // Whether the tree loading walks every occurrence through CATIA instead of walking each
    // reference product once; off unless set ("true" or "1").
    bool readLiteralWalk() const;
    // Whether the commands send CATIA only the calls of their own work, without switching its
    // display refresh and the tables' computation off; off unless set ("true" or "1").
    bool readLiteralCalls() const;

    // The whole texts kept beside files that the user was told about: a hash of the text by
    // the file's path. What cannot be written is left out quietly (the user is told again).
    std::map<QString, QString> readToldKeptTexts() const;
    void writeToldKeptTexts(const std::map<QString, QString>& told);

    // Empty geometry when nothing (or nothing readable) is kept. What cannot be written is left
    // out quietly: the next start then takes the layout's place.
    WindowPlace readWindowPlace() const;
    void writeWindowPlace(const WindowPlace& place);

private:
    bool writableQuietly() const;
    QString key(const char* name) const;
    QString notSettingsError(const char* verb) const;

    QString m_iniFile;
    QString m_openError;
    QString m_writeError;   // what every write says when the file is refused
    bool m_unsaved = false; // the last write failed: the store's text is not in the file
    std::unique_ptr<QSettings> m_settings;
    QString m_group;
};

// Where the native store keeps it; differs per platform.
std::unique_ptr<QSettings> openNativeSettings(QString& group);

} // namespace polozkar::ui
