#pragma once

#include "form_fixture.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

namespace polozkar::ui::test {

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

} // namespace polozkar::ui::test
