#include "catia/sim/sim_session.h"
#include "core/parameter_text.h"
#include "support/batch_lines.h"
#include "support/form_fixture.h"
#include "support/window_reading.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <nlohmann/json.hpp>

namespace polozkar::ui::test {
namespace {

using Json = nlohmann::ordered_json;

// A drawing with one empty view; its window title lets the session test pass.
const char* const kDrawing =
    R"({"windows": ["CATIA V5 - [D.CATDrawing]"], "active": "D.CATDrawing",
        "documents": [{"name": "D.CATDrawing", "activeSheet": 1,
        "sheets": [{"name": "Sheet.1", "activeView": 1, "views": [{"name": "Front view"}]}]}]})";

PartsRow row(std::string name, std::string position, std::string size, std::string sheet) {
    PartsRow r;
    r.cells = {std::move(name), std::move(position), "2", sheet, "11 373", std::move(size), ""};
    r.checked = !sheet.empty();
    return r;
}

class TableTabsTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        m_session = catia::sim::SimSession::fromJson(kDrawing, "test");
        catia = m_session.get();
        titles = catia::FixedTitleSource(m_session->windows());
        partsList(form()).replaceRows(
            {row("Hridel", "0001", "D20", "1"), row("Příruba", "0002", "d30", "")});
    }
    Json view() const {
        return Json::parse(m_session->toJson())["documents"][0]["sheets"][0]["views"][0];
    }
    // The user selects the first table of the view in CATIA.
    void selectTable() {
        Json state = Json::parse(m_session->toJson());
        state["documents"][0]["selection"] =
            Json::array({{{"sheet", 1}, {"view", 1}, {"table", 1}}});
        m_session = catia::sim::SimSession::fromJson(state.dump(), "test");
        catia = m_session.get();
        restart();
        partsList(form()).replaceRows({row("stary", "0009", "", "")});
    }
    void run(const QString& lines) {
        EXPECT_EQ(runBatch(form(), dialogs, lines), QString()) << lines.toStdString();
    }

    std::unique_ptr<catia::sim::SimSession> m_session;
};

TEST_F(TableTabsTest, VytvoreniWritesTheGridWithTheTypedParameterText) {
    Form1& f = form();
    run("click Export tabulky");
    // Looked at while the command lets window messages run.
    bool disabledMeanwhile = false;
    auto* command11 = f.findChild<QPushButton*>("Command11");
    QObject::connect(command11, &QPushButton::pressed, &f, [&] {
        QTimer::singleShot(0, &f, [&] {
            disabledMeanwhile = !f.findChild<QTabWidget*>("SSTab1")->isEnabled() &&
                                !f.findChild<QPushButton*>("Command7")->isEnabled();
        });
    });
    run("click Command11");
    EXPECT_TRUE(disabledMeanwhile);
    EXPECT_TRUE(f.findChild<QPushButton*>("Command7")->isEnabled());
    EXPECT_EQ(statusText(f), "Tabulka vytvorena Ok ");
    const Json table = view()["tables"][0];
    EXPECT_EQ(table["cells"].size(), 8u); // header, five free rows, two parts
    EXPECT_EQ(table["cells"][7][1]["text"], "Hridel");
    EXPECT_EQ(table["cells"][6][1]["text"], "Příruba");

    std::string text = defaultParameterText();
    text.replace(text.find("/volny;5"), 8, "/volny;0");
    text.replace(text.find("/razeni"), 1, "-");
    run("text Text2 " + BatchRunner::escape(QString::fromStdString(text)) + "\nclick Command11");
    const Json plain = view()["tables"][1];
    EXPECT_EQ(plain["cells"].size(), 3u);
    EXPECT_EQ(plain["cells"][0][6]["text"], "List");
    EXPECT_EQ(plain["cells"][2][0]["text"], "Hridel"); // no column map: the name everywhere
}

TEST_F(TableTabsTest, PopupEntriesWorkOnTheCurrentRow) {
    Form1& f = form();
    run("click Editace tabulky\nselect ListView1 2\nclick m_poslat_jako_tabulku");
    EXPECT_EQ(statusText(f), "Tabulka vytvorena Ok ");
    const Json table = view()["tables"][0];
    ASSERT_EQ(table["cells"].size(), 2u);
    EXPECT_EQ(table["cells"][1][0]["text"], "2");
    EXPECT_EQ(table["cells"][1][1]["text"], "Příruba");
    EXPECT_EQ(table["cells"][1][3]["text"], "d30");

    run("click m_Poslat_jako_text");
    EXPECT_EQ(view()["texts"].size(), 6u);
    EXPECT_EQ(view()["texts"][0]["text"], " 2");

    // The one-row table is what "Poslat do tabulky" fills: ø for the leading d.
    selectTable();
    run("click Editace tabulky\nselect ListView1 1\nclick m_vlozit_do_tabulky");
    EXPECT_EQ(statusText(form()), "Vlozeni dat Ok");
    EXPECT_EQ(view()["tables"][0]["cells"][1][1]["text"], "stary");
}

TEST_F(TableTabsTest, ImportTabReadsTheTableBack) {
    run("click Export tabulky\nclick Command11");
    decimalSeparator = ","; // for the window selectTable starts
    selectTable();
    Form1& f = form();
    run("click Import tabulky\nclick Command10");
    EXPECT_EQ(statusText(f), "Nacteni parametru Ok");
    EXPECT_TRUE(exactText(f, "Text3").contains("/sirka;13,88;43,67;"))
        << exactText(f, "Text3").toStdString();
    EXPECT_EQ(partsList(f).rows().size(), 1u);

    run("click Command9");
    EXPECT_EQ(statusText(f), "Nacteni tabulky Ok");
    EXPECT_EQ(rowCountText(f), "Pozic: 2");
    ASSERT_EQ(partsList(f).rows().size(), 2u);
    EXPECT_EQ(partsList(f).rows()[0], row("Hridel", "1", "D20", "1"));
    EXPECT_EQ(partsList(f).rows()[1], row("Příruba", "2", "d30", ""));

    // The table read back into the grid is one step of its history.
    const PartsList readBack = partsList(f).rows();
    QWidget* grid = f.findChild<QWidget*>("ListView1");
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(partsList(f).rows(), PartsList{row("stary", "0009", "", "")});
    QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(partsList(f).rows(), readBack);
}

} // namespace
} // namespace polozkar::ui::test
