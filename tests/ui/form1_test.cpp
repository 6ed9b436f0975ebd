#include "core/parameter_text.h"
#include "core/tree_text.h"
#include "support/form_fixture.h"
#include "support/window_reading.h"
#include "ui/exact_text_edit.h"
#include "ui/parts_list_model.h"
#include "ui/tree_model.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

namespace polozkar::ui::test {
namespace {

using Form1Test = FormFixture;

TEST_F(Form1Test, ControlsCarryTheirNamesAndCaptions) {
    Form1& f = form(false);
    struct Case {
        const char* name;
        const char* caption;
    };
    const Case buttons[] = {{"Command1", "generator"},
                            {"Command2", "test rovnani"},
                            {"Command3", "Načtení stromu"},
                            {"Command4", "Naplň list"},
                            {"Command5", "naplneni tree"},
                            {"Command6", "Export jako text"},
                            {"Command7", "Export 1 tabulky"},
                            {"Command8", "text"},
                            {"Command9", "Tabulka"},
                            {"Command10", "Parametry"},
                            {"Command11", "Vytvorení"},
                            {"Command16", "Export do tabulky"},
                            {"Command18", "min"},
                            {"Command19", "Reset"},
                            {"Command20", "Udělej"},
                            {"Command21", "Načíst Sheets z catie"},
                            {"Command22", "Udělej"},
                            {"Command23", "Přejmenuj Sheet v Catii"},
                            {"Command24", "Sheet cislovani"},
                            {"Command25", "Sheet nazvy"},
                            {"Command26", "procesy"},
                            {"Command29", "Sheet prehazovani"},
                            {"Command30", "Exportovat do tabulky"},
                            {"Command31", "Sheet Vytvorit"},
                            {"Command32", "Udělej"},
                            {"Command33", "Schazi"},
                            {"Command34", "Přesun Sheetu v Catii"},
                            {"Command35", "Sheet generovat"},
                            {"Check1", "První je sestava "},
                            {"Check2", "On Top"},
                            {"Command12", ""},
                            {"Command13", ""},
                            {"Command14", ""},
                            {"Command15", ""},
                            {"Command17", ""},
                            {"Command27", ""},
                            {"Command28", ""}};
    for (const Case& c : buttons) {
        auto* b = f.findChild<QAbstractButton*>(c.name);
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_EQ(b->text(), QString::fromUtf8(c.caption)) << c.name;
    }
    for (const char* name :
         {"Text1",     "Text2",  "Text3",      "Text4",  "Text5",     "Text6",     "Text7",
          "Combo1",    "Combo2", "Combo3",     "Combo4", "ListView1", "ListView2", "ListView3",
          "TreeView1", "List1",  "StatusBar1", "SSTab1", "Frame1",    "Frame2",    "Frame3"})
        EXPECT_NE(f.findChild<QWidget*>(name), nullptr) << name;

    auto* tabs = f.findChild<QTabWidget*>("SSTab1");
    const char* tabCaptions[] = {"Načtení stromu", "Editace tabulky", "Export tabulky",
                                 "Import tabulky", "Sheet"};
    ASSERT_EQ(tabs->count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(tabs->tabText(i), QString::fromUtf8(tabCaptions[i]));
    EXPECT_EQ(tabs->currentIndex(), 0);
    // The tooltips' first lines; what the clicks do follows (tooltips_test).
    EXPECT_EQ(f.findChild<QPushButton*>("Command27")->toolTip().section('\n', 0, 0),
              "Otevreni tabulky");
    EXPECT_EQ(f.findChild<QPushButton*>("Command17")->toolTip().section('\n', 0, 0),
              QString::fromUtf8("Uložení  tabulky"));
    EXPECT_EQ(f.findChild<QGroupBox*>("Frame1")->title(), QString::fromUtf8("Číslovat Sheet od"));
}

TEST_F(Form1Test, PopupMenuEntriesInOrder) {
    auto* menu = form(false).findChild<QMenu*>("m_Tabulka");
    ASSERT_NE(menu, nullptr);
    QStringList seen;
    for (QAction* a : menu->actions())
        seen << a->objectName() + "=" + a->text();
    EXPECT_EQ(seen, QStringList({"m_poslat_jako_tabulku=Poslat jako tabulku",
                                 "m_vlozit_do_tabulky=Poslat do tabulky",
                                 "m_od2=", "m_Poslat_jako_text=Poslat jako text",
                                 "m_od1=", QString::fromUtf8("m_Pridat=Přidat"), "m_Smazat=Smazat",
                                 QString::fromUtf8("m_Sesit=Uložit jako sešit…"),
                                 QString::fromUtf8("m_Tisk=Tisk…\tCtrl+P"),
                                 QString::fromUtf8("m_Export_PDF=Export do PDF…"),
                                 "m_od4=", QString::fromUtf8("m_Ukazat_ve_stromu=Ukázat ve stromu"),
                                 "m_Aktualizovat=Aktualizovat list ze stromu",
                                 "m_od3=", QString::fromUtf8("m_Porovnat=Porovnat…"),
                                 "m_Porovnat_CATIA=Porovnat s tabulkou v CATII"}));
}

TEST_F(Form1Test, TreePopupMenuEntriesInOrder) {
    auto* menu = form(false).findChild<QMenu*>("m_Strom");
    ASSERT_NE(menu, nullptr);
    QStringList seen;
    for (QAction* a : menu->actions())
        seen << a->objectName() + "=" + a->text();
    EXPECT_EQ(seen,
              QStringList({QString::fromUtf8("m_Ukazat_v_seznamu=Ukázat v seznamu"),
                           "m_od_strom=", "m_Aktualizovat_strom=Aktualizovat list ze stromu"}));
}

TEST_F(Form1Test, HiddenControlsLieOutsideTheClientArea) {
    Form1& f = form(false);
    const QRect client = f.rect();
    for (const char* name : {"Text1", "List1", "Command26"}) {
        auto* w = f.findChild<QWidget*>(name);
        EXPECT_FALSE(client.intersects(w->geometry())) << name;
    }
    // The lower strip starts under the status bar, which covers what lies inside the window.
    const QWidget* bar = f.findChild<QWidget*>("StatusBar1");
    for (const char* name : {"Command1", "Command8", "Command25", "Command35", "Command7"}) {
        auto* w = f.findChild<QWidget*>(name);
        QRect inside = client.intersected(w->geometry());
        EXPECT_TRUE(inside.isEmpty() || bar->geometry().contains(inside)) << name;
        EXPECT_LT(f.children().indexOf(w), f.children().indexOf(bar)) << name;
    }
    // 9495 x 6750 twips at 96 dpi.
    EXPECT_EQ(f.size(), QSize(633, 450));
}

TEST_F(Form1Test, StartsWithSampleTreeTextAndDefaultParameters) {
    Form1& f = form();
    EXPECT_EQ(treeText(f).toStdString(), sampleTreeText());
    EXPECT_EQ(exactText(f, "Text2").toStdString(), defaultParameterText());
    EXPECT_EQ(exactText(f, "Text4").toStdString(), defaultParameterText());
    EXPECT_TRUE(treeModel(f).tree().empty());
    EXPECT_TRUE(f.findChild<QCheckBox*>("Check2")->isChecked());
    EXPECT_TRUE(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(f.windowTitle().startsWith("Polozkar pro Catii 0.1.0"));
}

TEST_F(Form1Test, ResetCopiesTheDefaultText) {
    Form1& f = form();
    f.findChild<ExactTextEdit*>("Text2")->setExactText("/pozice;1;1");
    f.findChild<QPushButton*>("Command19")->click();
    EXPECT_EQ(exactText(f, "Text2").toStdString(), defaultParameterText());
}

TEST_F(Form1Test, SettingSurvivesTwoRuns) {
    // First run without a setting: default text; what it held at closing comes back.
    auto text2 = [this] { return form().findChild<ExactTextEdit*>("Text2"); };
    EXPECT_EQ(text2()->exactText().toStdString(), defaultParameterText());
    text2()->setExactText("/pozice;5;5\r\n");
    restart();
    EXPECT_EQ(text2()->exactText(), "/pozice;5;5\r\n");
    // An empty text is stored as empty, so the next start shows the default again.
    text2()->setExactText("");
    restart();
    EXPECT_EQ(text2()->exactText().toStdString(), defaultParameterText());
}

// Run twice: on the offscreen platform's frame and on one without a frame (CMakeLists.txt).
TEST_F(Form1Test, CollapseAndRestoreThroughTheTabStripWhateverTheFrame) {
    Form1& f = shown();
    const int frame = f.frameGeometry().height() - f.height();
    ASSERT_GE(frame, 0);
    RecordProperty("frame_height", frame);
    auto* min = f.findChild<QPushButton*>("Command18");
    QTest::mouseClick(min, Qt::LeftButton);
    EXPECT_EQ(min->text(), "max");
    // The real frame, then the top strip with the two small controls (255 twips).
    EXPECT_EQ(f.height(), 17);
    EXPECT_EQ(f.frameGeometry().height(), 17 + frame);
    EXPECT_LE(min->geometry().bottom(), f.rect().bottom()) << "Command18 stays whole";
    QTabBar* strip = f.findChild<QTabWidget*>("SSTab1")->tabBar();
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(strip->tabRect(1).center().x(), 5));
    EXPECT_EQ(min->text(), "min");
    // The client area of the layout (6750 twips) under the real frame: the status bar ends it,
    // over the lower strip.
    EXPECT_EQ(f.height(), 450);
    EXPECT_EQ(f.frameGeometry().height(), 450 + frame);
    auto* status = f.findChild<QWidget*>("StatusBar1");
    EXPECT_EQ(status->geometry().bottom(), f.rect().bottom());
    // On a window that is not collapsed the tab strip changes nothing.
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(0).center());
    EXPECT_EQ(f.height(), 450);
}

TEST_F(Form1Test, OnTopFollowsCheck2AndIsReappliedOnResize) {
    Form1& f = form();
    f.show();
    auto* onTop = f.findChild<QCheckBox*>("Check2");
    QTest::mouseClick(onTop, Qt::LeftButton);
    EXPECT_FALSE(onTop->isChecked());
    EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    reassertedOnTop = 0;
    QTest::mouseClick(f.findChild<QPushButton*>("Command18"), Qt::LeftButton);
    EXPECT_EQ(reassertedOnTop, 0) << "unticked: a resize must not bring it to the front";
    QTest::mouseClick(onTop, Qt::LeftButton);
    EXPECT_TRUE(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    reassertedOnTop = 0;
    QTest::mouseClick(f.findChild<QPushButton*>("Command18"), Qt::LeftButton);
    EXPECT_GT(reassertedOnTop, 0);
    EXPECT_TRUE(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

} // namespace
} // namespace polozkar::ui::test
