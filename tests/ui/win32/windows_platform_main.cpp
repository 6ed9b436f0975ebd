#include <QApplication>
#include <QStandardPaths>
#include <cstdio>
#include <gtest/gtest.h>

// Tests of what Windows itself gets from the program: they run on Qt's windows platform, with
// real native windows, and refuse to run on any other platform.
int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("windows")) {
        std::fprintf(stderr, "these tests need the windows platform, not %s\n",
                     qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    return RUN_ALL_TESTS();
}
