// The shutdown's saves over what only a POSIX system makes: rights that bind, pipes.
#include "support/mending_dialogs.h"
#include "support/shutdown_saves_fixture.h"
#include "support/window_reading.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <sys/stat.h>

namespace polozkar::ui::test {
namespace {

namespace fs = std::filesystem;

// The settings file keeps its protection as list.txt does, also for root; an unchanged text
// needs no writing.
TEST_F(ShutdownSavesTest, AWriteProtectedSettingsFileIsNotRewritten) {
    const QByteArray settings = "; nastaveni z firmy\n[Mrizkovnik]\nexport=100\n";
    write(path("settings.ini"), settings);
    fs::permissions(path("settings.ini").toStdString(), fs::perms::owner_read);
    Form1& f = withList();
    EXPECT_EQ(exactText(f, "Text2").toStdString(), "100");
    f.close();
    EXPECT_TRUE(f.shutdown()) << f.shutdownFailure().toStdString();
    EXPECT_EQ(read(path("settings.ini")), settings);

    restart();
    Form1& next = shown();
    next.findChild<ExactTextEdit*>("Text2")->setPlainText("200;200");
    next.close();
    EXPECT_FALSE(next.shutdown());
    EXPECT_TRUE(next.shutdownFailure().contains("Ulozeni Error 75 Soubor " +
                                                nativePath("settings.ini") +
                                                " nelze zapsat: je chranen proti zapisu"))
        << next.shutdownFailure().toStdString();
    EXPECT_EQ(read(path("settings.ini")), settings);
    EXPECT_EQ(fs::status(path("settings.ini").toStdString()).permissions(), fs::perms::owner_read);
    fs::permissions(path("settings.ini").toStdString(), fs::perms::owner_write,
                    fs::perm_options::add);
}

// A named pipe would hold the start-up for ever.
TEST_F(ShutdownSavesTest, AListTxtThatIsAPipeIsAnErrorNotAHang) {
    ASSERT_EQ(mkfifo(path("list.txt").toLocal8Bit().constData(), 0600), 0);
    Form1& f = shown();
    EXPECT_EQ(statusText(f), "Nacteni Error 75 Soubor " + nativePath("list.txt") +
                                 " nelze precist: neni to obycejny soubor (roura, zarizeni)");
    EXPECT_EQ(partsList(f).rowCount(), 0);
}

TEST_F(ShutdownSavesTest, ASettingsFileThatIsAPipeIsNamedNotAHang) {
    ASSERT_EQ(mkfifo(path("settings.ini").toLocal8Bit().constData(), 0600), 0);
    Form1& f = shown();
    const QString why = "Soubor " + nativePath("settings.ini") +
                        " nelze precist: neni to obycejny soubor (roura, zarizeni)";
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].toStdString(), ("Nacteni Error 75 " + why).toStdString());
    f.close();
    EXPECT_FALSE(f.shutdown());
    EXPECT_TRUE(f.shutdownFailure().contains(nativePath("settings.ini") + " nelze zapsat"))
        << f.shutdownFailure().toStdString();
    EXPECT_TRUE(fs::is_fifo(path("settings.ini").toStdString()));
}

} // namespace
} // namespace polozkar::ui::test
