#include "support/form_fixture.h"
#include "support/modal_dialog.h"
#include "support/window_reading.h"
#include "ui/qt_dialogs.h"
#include "ui/status_panels.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace polozkar::ui::test {
namespace {

// A status text longer than the panel, read whole in a box and copied from it.
class WholeStatusTextTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        otherDialogs = &m_real;
    }

private:
    QtDialogs m_real;
};

TEST_F(WholeStatusTextTest, AClickOrEnterOnThePanelShowsTheWholeTextToCopy) {
    Form1& f = shown();
    const QString text = "Nacteni Error 75 Soubor " + QString(8, 'x').repeated(20) +
                         "/list.txt nelze precist: neni to obycejny soubor (roura, zarizeni)";
    f.statusPanels().stat(text);
    auto* panel = f.findChild<QLabel*>("StatusBar1_panel1");
    ASSERT_NE(panel, nullptr);
    ASSERT_LT(panel->width(), panel->fontMetrics().horizontalAdvance(text)); // cut on screen

    const struct {
        const char* how;
        std::function<void()> act;
    } ways[] = {
        {"click", [&] { QTest::mouseClick(panel, Qt::LeftButton); }},
        {"Enter",
         [&] {
             panel->setFocus(Qt::TabFocusReason);
             QTest::keyClick(panel, Qt::Key_Return);
         }},
    };
    for (const auto& way : ways) {
        QGuiApplication::clipboard()->clear();
        QString shown;
        ModalWatch<QMessageBox> watch([&](QMessageBox& box) {
            auto* label = box.findChild<QLabel*>("qt_msgbox_label");
            ASSERT_NE(label, nullptr);
            shown = label->text();
            // Selected and copied with the keyboard, as from any text.
            QTest::mouseClick(label, Qt::LeftButton);
            QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
            QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
        });
        way.act();
        EXPECT_EQ(watch.seen(), 1) << way.how;
        EXPECT_EQ(shown.toStdString(), text.toStdString()) << way.how;
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), text.toStdString())
            << way.how;
        EXPECT_EQ(statusText(f).toStdString(), text.toStdString()) << way.how;
    }

    // Nothing to read, no box.
    f.statusPanels().stat({});
    ModalWatch<QMessageBox> none([](QMessageBox& box) { box.reject(); });
    QTest::mouseClick(panel, Qt::LeftButton);
    QTest::qWait(50);
    EXPECT_EQ(none.seen(), 0);
}

} // namespace
} // namespace polozkar::ui::test
