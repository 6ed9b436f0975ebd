#include "support/form_fixture.h"
#include "support/modal_dialog.h"
#include "support/window_reading.h"
#include "ui/qt_dialogs.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace polozkar::ui::test {
namespace {

// The save dialogs as the user meets them: Qt's own file dialog, a name typed into it.
class SaveDialogEndingsTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        otherDialogs = &m_real;
    }

    // Types name over the proposed one and presses Enter; "<Esc>" cancels instead.
    static void typeName(QFileDialog& dialog, const QString& name) {
        if (name == QLatin1String("<Esc>")) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
            return;
        }
        // The dialog lists its folder in the background and then selects the proposed file,
        // which puts its name into the field again: typing waits for the list.
        auto* model = dialog.findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        const QDir folder = dialog.directory();
        const auto entries = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
        // At most five seconds: the typed name is checked below in any case.
        static_cast<void>(QTest::qWaitFor(
            [&] { return model->rowCount(model->index(folder.path())) >= entries; }, 5000));
        QTest::qWait(20);
        auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, name);
        ASSERT_EQ(edit->text().toStdString(), name.toStdString());
        QTest::keyClick(edit, Qt::Key_Return);
    }

    QString tables(const QString& name) const {
        return QDir::toNativeSeparators(path("Tabulky/" + name));
    }

private:
    QtDialogs m_real;
};

TEST_F(SaveDialogEndingsTest, ATableFileNameWithoutItsEndingGetsTab) {
    struct Case {
        const char* typed;
        const char* written; // in Tabulky; empty: nothing written
    };
    const Case cases[] = {
        {"sestava1", "sestava1.tab"},
        {"kryt.tab", "kryt.tab"},
        {"ram.TAB", "ram.TAB"},
        {"hridel.txt", "hridel.txt"}, // an ending the user chose stays
        {"pouzdro.", "pouzdro.tab"},
        {"<Esc>", ""},
    };
    Form1& f = withRows({"Deska"});
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    auto* save = f.findChild<QPushButton*>("Command17");
    // No name here is taken yet: a question would stop the test.
    ModalWatch<QMessageBox> question([](QMessageBox& box) {
        ADD_FAILURE() << box.text().toStdString();
        box.reject();
    });
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        ModalWatch<QFileDialog> watch([&](QFileDialog& d) { typeName(d, typed); });
        QTest::mouseClick(save, Qt::LeftButton);
        EXPECT_EQ(watch.seen(), 1) << c.typed;
        const QString written = QString::fromUtf8(c.written);
        if (written.isEmpty()) {
            // A cancel stays the error it is.
            EXPECT_TRUE(statusText(f).startsWith("Ulozeni Error 32755 "))
                << statusText(f).toStdString();
            continue;
        }
        EXPECT_EQ(statusText(f).toStdString(), ("Ulozeni ok " + tables(written)).toStdString());
        EXPECT_EQ(read(tables(written)), "Deska@@False@@0001@@@@@@@@@@\r\n") << c.typed;
    }
    QStringList expected;
    for (const Case& c : cases)
        if (*c.written)
            expected << QString::fromUtf8(c.written);
    expected.sort();
    EXPECT_EQ(QDir(path("Tabulky")).entryList(QDir::Files, QDir::Name).join(' ').toStdString(),
              expected.join(' ').toStdString());
}

TEST_F(SaveDialogEndingsTest, ASpreadsheetNameWithoutItsEndingGetsTheChosenTypes) {
    Form1& f = withRows({"Deska"});
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ModalWatch<QFileDialog> watch([](QFileDialog& d) { typeName(d, "sestava1"); });
    f.findChild<QAction*>("m_Sesit")->trigger();
    EXPECT_EQ(watch.seen(), 1);
    const QStringList written = QDir(path("Tabulky")).entryList(QDir::Files);
    ASSERT_EQ(written.size(), 1);
    EXPECT_TRUE(written[0] == "sestava1.xlsx" || written[0] == "sestava1.csv")
        << written[0].toStdString();
    EXPECT_EQ(statusText(f).toStdString(), ("Ulozeni ok " + tables(written[0])).toStdString());
}

TEST_F(SaveDialogEndingsTest, APdfNameWithoutItsEndingGetsPdf) {
    struct Case {
        const char* typed;
        const char* written; // in Tabulky; empty: a cancel
    };
    const Case cases[] = {{"seznam", "seznam.pdf"}, {"dily.PDF", "dily.PDF"}, {"<Esc>", ""}};
    Form1& f = withRows({"Deska"});
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    for (const Case& c : cases) {
        ModalWatch<QFileDialog> watch([&](QFileDialog& d) { typeName(d, c.typed); });
        f.findChild<QAction*>("m_Export_PDF")->trigger();
        EXPECT_EQ(watch.seen(), 1) << c.typed;
        if (!*c.written) {
            EXPECT_EQ(statusText(f), "Ulozeni Error 32755 Vyber souboru byl zrusen (Storno)");
            continue;
        }
        EXPECT_EQ(statusText(f).toStdString(), ("Ulozeni ok " + tables(c.written)).toStdString());
        EXPECT_TRUE(read(tables(c.written)).startsWith("%PDF-")) << c.typed;
    }
    EXPECT_EQ(QDir(path("Tabulky")).entryList(QDir::Files, QDir::Name),
              (QStringList{"dily.PDF", "seznam.pdf"}));
}

TEST(DefaultSuffix, TheFiltersSuffixIsAddedOnlyToANameWithoutAnEnding) {
    struct Case {
        const char* file;
        const char* filter;
        const char* chosen;
    };
    const Case cases[] = {
        {"/t/a", "tab (*.tab)", "/t/a.tab"},
        {"/t.d/a", "tab (*.tab)", "/t.d/a.tab"},
        {"/t/a.tab", "tab (*.tab)", "/t/a.tab"},
        {"/t/a.csv", "tab (*.tab)", "/t/a.csv"},
        {"/t/a..", "tab (*.tab)", "/t/a.tab"},
        {"/t/..", "tab (*.tab)", "/t/.."},
        {"/t/a", "Vse (*)", "/t/a"},
        {"/t/a", "bez vzoru", "/t/a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withDefaultSuffix(c.file, c.filter).toStdString(), c.chosen) << c.file;
}

} // namespace
} // namespace polozkar::ui::test
