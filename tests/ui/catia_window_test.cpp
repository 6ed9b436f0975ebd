// The simulated CATIA window beside the main window: it follows every command, and a person's
// clicks in it switch documents and sheets and pick tables as in CATIA's own window.
#include "catia/sim/sim_session.h"
#include "catia/sim/watched_catia.h"
#include "support/form_fixture.h"
#include "support/temp_folder.h"
#include "support/window_reading.h"
#include "ui/catia_window.h"
#include "ui/sheet_canvas.h"
#include "ui/sheet_picture.h"
#include "ui/watched_window_session.h"

#include <QImage>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace polozkar::ui::test {
namespace {

using Json = nlohmann::ordered_json;
using ::testing::HasSubstr;

// P.CATProduct (active) and the drawing D.CATDrawing: sheet S1 with table 1 (2 x 2, line width
// 1) and table 2 (2 x 1, width 4) lying over its lower right cell; sheet S2 empty.
constexpr const char* kSession = R"({"windows": ["CATIA V5 - [P.CATProduct]"],
  "active": "P.CATProduct", "documents": [
    {"name": "P.CATProduct", "product": {"partNumber": "P", "components": ["Part 1"]}},
    {"name": "D.CATDrawing", "sheets": [
      {"name": "S1", "views": [{"name": "V", "tables": [
        {"x": 0, "y": 0, "lineWidth": 1, "rowSizes": [10, 10], "columnSizes": [20, 20],
         "cells": [["a", "b"], ["c", "d"]]},
        {"x": 30, "y": -10, "lineWidth": 4, "rowSizes": [10, 10], "columnSizes": [30],
         "cells": [["e"], ["f"]]}]}]},
      {"name": "S2"}]}]})";

class CatiaWindowTest : public FormFixture {
protected:
    // Both windows over the session, wired as the program wires them, shown.
    void SetUp() override {
        FormFixture::SetUp();
        auto owned = catia::sim::SimSession::fromJson(kSession, "test");
        m_sim = owned.get();
        m_session = std::make_unique<catia::sim::WatchedCatia>(
            catia::sim::inProcess(std::move(owned)), true);
        catia = &m_session->automation();
        titles = catia::FixedTitleSource(m_session->windows());
        catiaCommandEnded = [this] { m_window->followCommand(); };
        m_windowSession = std::make_unique<WatchedWindowSession>(*m_session);
        m_window = std::make_unique<CatiaWindow>(*m_windowSession);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        shown();
    }
    void TearDown() override { restart(); }

    Json state() const { return Json::parse(m_sim->toJson()); }
    // A click on the button, on its page of the main window (brought up by a click on its tab).
    void click(const char* button) {
        auto* b = form().findChild<QPushButton*>(button);
        auto* tabs = form().findChild<QTabWidget*>("SSTab1");
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(b) && tabs->currentIndex() != i)
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                                  tabs->tabBar()->tabRect(i).center());
        ASSERT_TRUE(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void clickDocument(int row) {
        QListWidget* list = m_window->documents();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    void clickSheetTab(int tab) {
        QTabBar* tabs = m_window->sheetTabs();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    }
    void clickOnSheet(QPointF place) {
        QTest::mouseClick(m_window->sheet(), Qt::LeftButton, {}, place.toPoint());
    }
    QStringList shownCalls() const {
        QStringList calls;
        const QAbstractItemModel* model = m_window->calls()->model();
        for (int i = 0; i < model->rowCount(); ++i)
            calls << model->index(i, 0).data().toString();
        return calls;
    }
    QString selectionLabel() const {
        return m_window->findChild<QLabel*>("CatiaSelection")->text();
    }
    // "Parametry": the layout of the selected table, as the program reads it back.
    QString readBack() {
        click("Command10");
        return exactText(form(), "Text3");
    }

    catia::sim::SimSession* m_sim = nullptr;
    std::unique_ptr<catia::sim::WatchedCatia> m_session;
    std::unique_ptr<WatchedWindowSession> m_windowSession;
    std::unique_ptr<CatiaWindow> m_window;
};

TEST_F(CatiaWindowTest, AClickOnADocumentActivatesItAndShowsItsSheets) {
    EXPECT_FALSE(m_window->sheetTabs()->isVisible()); // a product has no sheets
    clickDocument(1);
    EXPECT_EQ(state()["active"], "D.CATDrawing");
    ASSERT_TRUE(m_window->sheetTabs()->isVisible());
    EXPECT_EQ(m_window->sheetTabs()->count(), 2);
    EXPECT_EQ(m_window->sheet()->picture().tables.size(), 2u);
    // The program's commands work on it now.
    withRows({"A"});
    click("Command21");
    EXPECT_EQ(statusText(form()), "Sheets nacteny: 2");
    clickDocument(0);
    EXPECT_EQ(state()["active"], "P.CATProduct");
    EXPECT_TRUE(m_window->sheet()->picture().image.isNull());
}

TEST_F(CatiaWindowTest, ASheetTabClickActivatesTheSheet) {
    clickDocument(1);
    clickSheetTab(1);
    EXPECT_EQ(state()["documents"][1]["activeSheet"], 2);
    EXPECT_EQ(m_window->sheetTabs()->currentIndex(), 1);
    EXPECT_TRUE(m_window->sheet()->picture().tables.empty());
    clickSheetTab(0);
    EXPECT_EQ(state()["documents"][1]["activeSheet"], 1);
}

TEST_F(CatiaWindowTest, AClickOnATableSelectsItAsAPickInCatiaWould) {
    clickDocument(1);
    SheetCanvas* sheet = m_window->sheet();
    // The upper left cell of table 1: only table 1 lies there.
    const QRectF first = sheet->tableArea(0);
    clickOnSheet(first.topLeft() + QPointF(first.width() / 4, first.height() / 4));
    EXPECT_EQ(state()["documents"][1]["selection"],
              Json::parse(R"([{"sheet": 1, "view": 1, "table": 1}])"));
    EXPECT_THAT(selectionLabel().toStdString(), HasSubstr("tabulka 1"));
    QString text = readBack();
    EXPECT_TRUE(text.contains("/sloupcu;2") && text.contains("/tlouska_cary =1"))
        << text.toStdString();

    // Where the tables overlap, the one on top (drawn later) is picked.
    clickOnSheet(first.intersected(sheet->tableArea(1)).center());
    EXPECT_EQ(state()["documents"][1]["selection"],
              Json::parse(R"([{"sheet": 1, "view": 1, "table": 2}])"));
    text = readBack();
    EXPECT_TRUE(text.contains("/sloupcu;1") && text.contains("/tlouska_cary =4"))
        << text.toStdString();

    // Beside every table: nothing is selected, and the program finds nothing to read.
    clickOnSheet(*sheet->placeBesideTables());
    EXPECT_TRUE(state()["documents"][1]["selection"].empty());
    EXPECT_THAT(selectionLabel().toStdString(), HasSubstr("nic"));
    readBack();
    EXPECT_EQ(statusText(form()), "Nejsou vybrany zadny objekty");
}

TEST_F(CatiaWindowTest, ItShowsTheCallsOfTheLastCommandAndWhatItWrote) {
    clickDocument(1);
    withRows({"A", "B"});
    click("Command21"); // the sheets
    QStringList calls = shownCalls();
    ASSERT_FALSE(calls.isEmpty());
    EXPECT_EQ(calls.first(), "Application.ActiveDocument");
    EXPECT_TRUE(calls.contains("DrawingSheets.Count"));
    // "Vytvorení" writes the grid as a new table: the window draws it at once, selected.
    click("Command11");
    EXPECT_THAT(statusText(form()).toStdString(), HasSubstr("Tabulka vytvorena"));
    calls = shownCalls();
    EXPECT_FALSE(calls.contains("DrawingSheets.Count")); // the previous command's are gone
    EXPECT_TRUE(calls.contains(R"(DrawingTable.SetCellString(1, 1, "Pozice"))"));
    ASSERT_EQ(m_window->sheet()->picture().tables.size(), 3u);
    ASSERT_EQ(m_window->state().tables.size(), 3u);
    EXPECT_TRUE(m_window->state().tables[2].selected);
    // A command that ends in its error exit is followed too.
    clickOnSheet(*m_window->sheet()->placeBesideTables());
    click("Command10");
    EXPECT_THAT(shownCalls(), ::testing::Contains(QString("Selection.Count")));
    // Every call still reaches the script's log, in order.
    const std::vector<std::string> all = m_session->takeCallLog();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(QString::fromStdString(all.back()), shownCalls().back());
}

TEST_F(CatiaWindowTest, AClickThatRunsTwoCommandsShowsTheCallsOfBoth) {
    clickDocument(1);
    withRows({"A"});
    click("Command21");
    // "Přesun Sheetu v Catii" gives the drawing the list's order, then loads the list again.
    click("Command34");
    const QStringList calls = shownCalls();
    const auto reorder = std::find_if(calls.begin(), calls.end(), [](const QString& c) {
        return c.startsWith("DrawingRoot.reorder_Sheets");
    });
    ASSERT_NE(reorder, calls.end());
    EXPECT_NE(std::find(reorder, calls.end(), QString("DrawingSheets.Count")), calls.end());
    EXPECT_EQ(calls.count("DrawingSheets.Count"), 1); // not the first load's
}

TEST_F(CatiaWindowTest, TheSheetIsDrawnAsTheRenderActionDrawsIt) {
    clickDocument(1);
    polozkar::test::TempFolder folder;
    const QString file = QString::fromStdString((folder.path() / "sheet.png").string());
    ASSERT_EQ(renderActiveSheet(m_sim->snapshot(), file), QString());
    EXPECT_EQ(m_window->sheet()->picture().image,
              QImage(file).convertToFormat(QImage::Format_RGB32));
}

} // namespace
} // namespace polozkar::ui::test
