#include "ui/settings_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace polozkar::ui {
namespace {

// A failed write is not taken for done: the next one writes, and says what happened.
TEST(SettingsStore, AWriteThatFailedIsWrittenByTheNextOne) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString blocker = dir.filePath("sub");
    {
        QFile f(blocker); // a file where the settings' folder should be
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    SettingsStore store(dir.filePath("sub/settings.ini"));
    EXPECT_FALSE(store.writeExport("100;100").isEmpty());
    ASSERT_TRUE(QFile::remove(blocker));
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    EXPECT_EQ(store.writeExport("100;100").toStdString(), "");
    QFile written(dir.filePath("sub/settings.ini"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Windows writes CR LF.
    EXPECT_EQ(written.readAll().replace("\r\n", "\n").toStdString(),
              "[Mrizkovnik]\nexport=\"100;100\"\n");
}

} // namespace
} // namespace polozkar::ui
