#include "support/form_fixture.h"
#include "support/mending_dialogs.h"
#include "support/window_reading.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace polozkar::ui::test {
namespace {

namespace fs = std::filesystem;

// What the shutdown could not save is asked about, never dropped in silence.
class ShutdownSavesTest : public FormFixture {
protected:
    // The list the user made: ten rows of the generator.
    Form1& withList() {
        Form1& f = shown();
        QTest::mouseClick(f.findChild<QPushButton*>("Command1"), Qt::LeftButton);
        return f;
    }
    // list.txt cannot be written: a folder stands in its place.
    void blockLastList() { ASSERT_TRUE(QDir(path(".")).mkdir("list.txt")); }
    void unblockLastList() { ASSERT_TRUE(QDir(path(".")).rmdir("list.txt")); }
    QString nativePath(const QString& name) const { return QDir::toNativeSeparators(path(name)); }
};

TEST_F(ShutdownSavesTest, AFailedSaveIsNamedAndTriedAgainOnceTheCauseIsGone) {
    MendingDialogs mending;
    otherDialogs = &mending;
    Form1& f = withList();
    blockLastList();
    mending.whileAsked = [this] { unblockLastList(); };
    mending.queueAnswer("retry");
    f.close();
    ASSERT_EQ(mending.asked().size(), 1);
    EXPECT_EQ(mending.asked()[0].toStdString(),
              (QString::fromUtf8("Při zavírání se nepodařilo uložit:\n") +
               "Ulozeni Error 75 Soubor " + nativePath("list.txt") +
               QString::fromUtf8(" nelze precist: je to slozka\n\nCo udělat?"))
                  .toStdString());
    EXPECT_TRUE(f.shutdown());
    EXPECT_TRUE(read(path("list.txt")).startsWith("A@@False@@0001@@"));
}

TEST_F(ShutdownSavesTest, TryingAgainWhileTheCauseStaysAsksAgain) {
    Form1& f = withList();
    write(path("list.txt"), "stary\r\n");
    QFile::setPermissions(path("list.txt"), QFile::ReadOwner);
    dialogs.queueAnswer("retry");
    f.close();
    // The retry failed as well; the second question found no answer: closed without saving.
    ASSERT_EQ(dialogs.asked().size(), 2);
    EXPECT_FALSE(f.shutdown());
    EXPECT_EQ(read(path("list.txt")), "stary\r\n");
    QFile::setPermissions(path("list.txt"), QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(ShutdownSavesTest, TheListCanBeSavedElsewhereThroughTheTableDialog) {
    Form1& f = withList();
    blockLastList();
    const QString elsewhere = path("Tabulky/zachrana.tab");
    dialogs.queueAnswer("elsewhere");
    dialogs.queueAnswer(elsewhere);
    f.close();
    EXPECT_TRUE(f.shutdown());
    EXPECT_EQ(dialogs.lastFileRequest().title, QString::fromUtf8("Uložení tabulky"));
    EXPECT_EQ(read(elsewhere).count("\r\n"), 10);
    EXPECT_TRUE(read(elsewhere).startsWith("A@@False@@0001@@"));
}

TEST_F(ShutdownSavesTest, ClosingWithoutSavingIsAChoiceAndSaid) {
    Form1& f = withList();
    blockLastList();
    dialogs.queueAnswer("discard");
    f.close();
    EXPECT_FALSE(f.shutdown());
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    EXPECT_TRUE(f.shutdownFailure().contains("Ulozeni Error 75 Soubor " + nativePath("list.txt")))
        << f.shutdownFailure().toStdString();
    unblockLastList();
}

TEST_F(ShutdownSavesTest, SavesThatWorkAskNothing) {
    Form1& f = withList();
    f.close();
    EXPECT_TRUE(f.shutdown());
    EXPECT_TRUE(dialogs.asked().isEmpty());
    EXPECT_TRUE(f.shutdownFailure().isEmpty());
}

// A line the settings reader skips (a comment) does not make a written file a failure.
TEST_F(ShutdownSavesTest, ASettingsFileWithACommentIsWrittenAndSaidSo) {
    write(path("settings.ini"), "# z firmy\n[Mrizkovnik]\nexport=100\n");
    Form1& f = withList();
    EXPECT_EQ(exactText(f, "Text2").toStdString(), "100");
    f.findChild<ExactTextEdit*>("Text2")->setPlainText("200;200");
    f.close();
    EXPECT_TRUE(f.shutdown()) << f.shutdownFailure().toStdString();
    EXPECT_TRUE(dialogs.asked().isEmpty());
    restart();
    EXPECT_EQ(exactText(shown(), "Text2").toStdString(), "200;200");
}

// A file that holds no settings is named at the start and left as it is.
TEST_F(ShutdownSavesTest, AFileThatIsNoSettingsFileIsRefusedAndKept) {
    const QByteArray table = "A@@False@@0001@@@@@@@@@@\r\nB@@False@@0002@@@@@@@@@@\r\n";
    write(path("settings.ini"), table);
    Form1& f = withList();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].toStdString(),
              ("Nacteni Error 321 Soubor " + nativePath("settings.ini") +
               " nelze precist: neni to soubor nastaveni (radky klic=hodnota)")
                  .toStdString());
    f.findChild<ExactTextEdit*>("Text2")->setPlainText("200;200");
    f.close();
    EXPECT_FALSE(f.shutdown());
    EXPECT_TRUE(f.shutdownFailure().contains("Ulozeni Error 321 Soubor " +
                                             nativePath("settings.ini") + " nelze zapsat"))
        << f.shutdownFailure().toStdString();
    EXPECT_EQ(read(path("settings.ini")), table);
}

#ifndef _WIN32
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
#endif

TEST_F(ShutdownSavesTest, StartUpRemovesOnlyTheProgramsOwnTemporariesOlderThanADay) {
    QDir(path(".")).mkdir("Tabulky");
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(30);
    const char* stale[] = {".list.txt.0123456789ab.tmp", "Tabulky/.a.tab.00000000ffff.tmp"};
    const char* kept[] = {".list.txt.fedcba987654.tmp", ".vlastni.tmp", "Tabulky/a.tab.tmp"};
    for (const char* name : stale) {
        write(path(name), "x");
        fs::last_write_time(path(name).toStdString(), old);
    }
    for (const char* name : kept)
        write(path(name), "x");
    fs::last_write_time(path(".vlastni.tmp").toStdString(), old);
    form();
    for (const char* name : stale)
        EXPECT_FALSE(QFile::exists(path(name))) << name;
    for (const char* name : kept)
        EXPECT_TRUE(QFile::exists(path(name))) << name;
}

} // namespace
} // namespace polozkar::ui::test
