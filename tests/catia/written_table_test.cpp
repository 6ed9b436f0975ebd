// What the preview of a new table predicts against what the command leaves in the simulated
// drawing: the same table, or the same error.
#include "catia/commands/table_create.h"
#include "core/error.h"
#include "core/new_table_plan.h"
#include "core/parameter_text.h"
#include "core/written_table.h"
#include "mock/fake_command_host.h"
#include "support/drawing_session.h"
#include "support/plan_walk.h"

#include <gtest/gtest.h>

namespace polozkar::catia {
namespace {

using namespace polozkar::test;

PartsList twoRows() {
    return {partsRow("Hridel", "0001", "1", "2", "11 600", "D20x100", "brousit"),
            partsRow("Sroub M6", "0012", "4", "", "8.8", "M6x20", "")};
}

// The default text with the line of that key replaced, or the line added.
std::string withLine(const std::string& key, const std::string& line) {
    std::string text = defaultParameterText();
    const std::size_t at = text.find(key + ";");
    if (at == std::string::npos)
        return text + line + "\r\n";
    return text.replace(at, text.find("\r\n", at) - at, line);
}

void expectSameTable(const WrittenTable& predicted, const Json& table) {
    EXPECT_EQ(table["x"], predicted.x);
    EXPECT_EQ(table["y"], predicted.y);
    EXPECT_EQ(table["anchorPoint"], predicted.anchorPoint);
    EXPECT_EQ(table["lineWidth"], predicted.lineWidth);
    EXPECT_EQ(table["rowSizes"], Json(predicted.rowSizes));
    EXPECT_EQ(table["columnSizes"], Json(predicted.columnSizes));
    ASSERT_EQ(table["cells"].size(), predicted.rows());
    for (std::size_t r = 0; r < predicted.rows(); ++r)
        for (std::size_t c = 0; c < predicted.columns(); ++c) {
            EXPECT_EQ(table["cells"][r][c]["text"], predicted.cell(r, c)) << r << "," << c;
            EXPECT_EQ(table["cells"][r][c]["fontSize"], predicted.fontSizes[r]) << r;
        }
}

TEST(WrittenTable, PredictsTheTableOrTheErrorOfVytvoreni) {
    const std::string fullMap = "/razeni;1;0;2;5;4;6;3";
    const struct {
        const char* what;
        std::string text;
        bool written;
    } cases[] = {
        {"the default text", defaultParameterText(), true},
        {"an anchor point", withLine("/AnchorPoint", "/AnchorPoint;4"), true},
        {"a thickness of a half goes to the even whole",
         withLine("/tlouska_cary", "/tlouska_cary;2.5"), true},
        {"no thickness line keeps the table's own width", withLine("/tlouska_cary", "-x;1"), true},
        {"no position: the origin", withLine("/pozice", "-x;1"), true},
        {"a number column and a free row less", withLine("/volny", "/volny;0"), true},
        {"an empty row-1 height reads as 0", withLine("/vyska1", "/vyska1;"), true},
        {"a height in the regional form", withLine("/vyska2", "/vyska2;6,8"), true},
        {"no width line: empty widths", withLine("/sirka", "-x;1"), false},
        {"an anchor point CATIA lacks", withLine("/AnchorPoint", "/AnchorPoint;9"), false},
        {"a column map entry that is no number", withLine("/razeni", "/razeni;1;0;x;5;4;6;3"),
         false},
        {"a header line with too few values", withLine("/hlavicka", "/hlavicka;A;B"), false},
        {"free rows that are no whole number", withLine("/volny", "/volny;1.5"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto session = drawingSession();
        test::FakeCommandHost host;
        createPartsTable(host, *session, c.text, twoRows());
        ASSERT_FALSE(host.statuses.empty());
        const std::string status = host.statuses.back();
        try {
            const WrittenTable predicted = writtenTable(
                fullTablePlan(parseTableLayout(c.text, WidthKey::FullTable), twoRows()));
            EXPECT_TRUE(c.written);
            EXPECT_EQ(status, "Tabulka vytvorena Ok ");
            expectSameTable(predicted, drawingView(*session)["tables"][0]);
        } catch (const Error& e) {
            EXPECT_FALSE(c.written) << commonForm(e);
            EXPECT_EQ(status.substr(0, status.find(' ')), std::to_string(e.number()))
                << "command: " << status << "\npreview: " << commonForm(e);
        }
    }
}

} // namespace
} // namespace polozkar::catia
