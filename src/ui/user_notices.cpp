#include "ui/user_notices.h"

#include "ui/dialogs.h"
#include "ui/file_errors.h"
#include "ui/file_messages.h"
#include "ui/qt_paths.h"
#include "ui/settings_store.h"

#include <QCryptographicHash>
#include <QStringList>
#include <map>

namespace polozkar::ui {

UserNotices::UserNotices(Dialogs& dialogs, QWidget& window, SettingsStore& settings)
    : m_dialogs(dialogs), m_window(window), m_settings(settings) {}

void UserNotices::tell(const QString& text) {
    show({{text, {}, {}}});
}

void UserNotices::tellAboutKeptText(const QString& file, const QString& text,
                                    std::string_view keptText) {
    const QByteArray bytes(keptText.data(), static_cast<qsizetype>(keptText.size()));
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    show({{text, file, hash}});
}

void UserNotices::tell(const FileNotices& notices) {
    for (const FileNotice& n : notices) {
        switch (n.kind) {
        case FileNotice::Kind::FullTextUsed:
            tellAboutKeptText(fromPath(n.file),
                              fullTextUsedMessage(fromPath(n.file), fromPath(n.other), n.losses),
                              n.keptText);
            break;
        case FileNotice::Kind::StaleCopy:
            tell(staleCopyMessage(fromPath(n.file), fromPath(n.other)));
            break;
        case FileNotice::Kind::LoadFailed:
            tell(failureText(kLoadError, FileFailure{*n.error}));
            break;
        }
    }
}

void UserNotices::hold() {
    m_holding = true;
}

void UserNotices::release() {
    m_holding = false;
    show(std::move(m_held));
    m_held.clear();
}

void UserNotices::show(std::vector<Notice> notices) {
    if (m_holding) {
        for (Notice& n : notices)
            m_held.push_back(std::move(n));
        return;
    }
    std::map<QString, QString> told = m_settings.readToldKeptTexts();
    QStringList texts;
    bool toldChanged = false;
    for (const Notice& n : notices) {
        if (!n.file.isEmpty()) {
            QString& before = told[n.file];
            if (before == n.hash)
                continue;
            before = n.hash;
            toldChanged = true;
        }
        texts << n.text;
    }
    if (texts.isEmpty())
        return;
    m_dialogs.inform(&m_window, texts.join(QStringLiteral("\n\n")));
    // What was shown counts as told; a store that cannot be written tells it again next time.
    if (toldChanged)
        m_settings.writeToldKeptTexts(told);
}

} // namespace polozkar::ui
