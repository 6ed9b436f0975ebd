// The layout of a drawing table read back by "Parametry", copied from Text3 and pasted under
// the parameter text, lays out the same table through "Vytvorení", whichever decimal separator
// the regional settings give: the window writes it, and the session converts texts, under it.
#include "catia/sim/sim_session.h"
#include "support/batch_lines.h"
#include "support/form_fixture.h"
#include "support/window_reading.h"

#include <QPlainTextEdit>
#include <QTest>
#include <nlohmann/json.hpp>

namespace polozkar::ui::test {
namespace {

using Json = nlohmann::ordered_json;

class NumberRoundTripTest : public FormFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        decimalSeparator = GetParam();
        m_session = catia::sim::SimSession::fromFile(
            POLOZKAR_TEST_DATA_DIR "/session_round_trip.json", {decimalSeparator});
        catia = m_session.get();
        titles = catia::FixedTitleSource(m_session->windows());
    }
    Json tables() const {
        return Json::parse(m_session->toJson())["documents"][0]["sheets"][0]["views"][0]["tables"];
    }
    void run(const QString& lines) {
        EXPECT_EQ(runBatch(form(), dialogs, lines), QString()) << lines.toStdString();
    }
    static void keys(QWidget* field, Qt::Key key) {
        field->setFocus();
        QTest::keyClick(field, key, Qt::ControlModifier);
    }

    std::unique_ptr<catia::sim::SimSession> m_session;
};

TEST_P(NumberRoundTripTest, PastedReadBackTextLaysOutTheSameTable) {
    Form1& f = withRows({"Hridel", "Příruba"});
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    run("click Import tabulky\nclick Command10");
    ASSERT_EQ(statusText(f).toStdString(), "Nacteni parametru Ok");
    // The read-back text is in the regional form.
    const std::string separator = GetParam();
    const std::string place = "/pozice;12" + separator + "5;240" + separator + "25\r\n";
    EXPECT_TRUE(exactText(f, "Text3").contains(QString::fromStdString(place)))
        << exactText(f, "Text3").toStdString();

    auto* text3 = f.findChild<QPlainTextEdit*>("Text3");
    keys(text3, Qt::Key_A);
    keys(text3, Qt::Key_C);
    run("click Export tabulky");
    auto* text2 = f.findChild<QPlainTextEdit*>("Text2");
    keys(text2, Qt::Key_End);
    keys(text2, Qt::Key_V);
    run("click Command11");
    ASSERT_EQ(statusText(f).toStdString(), "Tabulka vytvorena Ok ");

    const Json all = tables();
    ASSERT_EQ(all.size(), 2u);
    const Json& old = all[0];
    const Json& made = all[1];
    EXPECT_EQ(made["columnSizes"], old["columnSizes"]);
    EXPECT_EQ(made["rowSizes"][0], old["rowSizes"][0]);
    EXPECT_EQ(made["rowSizes"][1], old["rowSizes"][1]);
    EXPECT_EQ(made["x"], old["x"]);
    EXPECT_EQ(made["y"], old["y"]);
    EXPECT_EQ(made["anchorPoint"], old["anchorPoint"]);
    for (std::size_t j = 0; j < old["cells"][0].size(); ++j)
        EXPECT_EQ(made["cells"][0][j]["text"], old["cells"][0][j]["text"]) << j;
}

INSTANTIATE_TEST_SUITE_P(Separators, NumberRoundTripTest, ::testing::Values(".", ","),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             return std::string(param.param) == "," ? "Comma" : "Point";
                         });

} // namespace
} // namespace polozkar::ui::test
