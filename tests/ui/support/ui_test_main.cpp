#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

// GUI tests run on the offscreen platform with their settings in a test folder. Options given
// to it (offscreen:configfile=...) are kept.
int main(int argc, char** argv) {
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
