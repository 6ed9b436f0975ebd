#pragma once

#include "storage/file_notice.h"

#include <QString>
#include <string_view>
#include <vector>

class QWidget;

namespace polozkar::ui {

class Dialogs;
class SettingsStore;

// Messages the program has for the user without a question to ask. Between hold and release
// (the start-up) they are gathered and shown together in one box; otherwise each at once.
class UserNotices {
public:
    UserNotices(Dialogs& dialogs, QWidget& window, SettingsStore& settings);

    void tell(const QString& text);
    // About the whole text kept beside file (it holds keptText): told only when that text is
    // new or changed since it was told, which the per-user settings remember.
    void tellAboutKeptText(const QString& file, const QString& text, std::string_view keptText);
    // What a file's load has to tell, worded.
    void tell(const FileNotices& notices);

    void hold();
    // Shows what was gathered; with nothing left to tell, no box.
    void release();

private:
    struct Notice {
        QString text;
        QString file; // with a kept text: its file and the hash of the text
        QString hash;
    };
    void show(std::vector<Notice> notices);

    Dialogs& m_dialogs;
    QWidget& m_window;
    SettingsStore& m_settings;
    bool m_holding = false;
    std::vector<Notice> m_held;
};

} // namespace polozkar::ui
