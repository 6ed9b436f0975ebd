// How many round trips the program's commands make to a CATIA in another process: every
// Invoke and every GetIDsOfNames the test automation server (a local server) gets.
#include "catia/automation/value.h"
#include "catia/commands/table_create.h"
#include "catia/commands/tree_loading.h"
#include "catia/sim/simulated_catia.h"
#include "core/parameter_text.h"
#include "mock/fake_command_host.h"
#include "simulated_catia_through_com.h"
#include "support/parts_rows.h"
#include "support/temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace polozkar::catia::test {
namespace {

struct Trips {
    long invokes = 0;
    long lookups = 0;
};

Trips takeRoundTrips(sim::SimulatedCatia& catia) {
    const Value counts =
        catia.automation().createObject("polozkar.TestSession").call("TakeRoundTrips");
    return {static_cast<long>(counts.toArray().at(0).toLong()),
            static_cast<long>(counts.toArray().at(1).toLong())};
}

// "Type.Member" of each logged call, as "DrawingTable.SetCellString(1, 2, ...)" names it.
std::set<std::string> membersOf(const std::vector<std::string>& log) {
    std::set<std::string> members;
    for (const std::string& call : log)
        members.insert(call.substr(0, call.find_first_of("( =")));
    return members;
}

std::filesystem::path writeSession(const polozkar::test::TempFolder& folder, const char* json) {
    const std::filesystem::path file = folder / "session.json";
    std::ofstream(file, std::ios::binary) << json;
    return file;
}

// Member ids of a type are looked up once per command, not once per object: a walk of 10
// assemblies of 9 parts asks the server once per member and type it uses (and twice for each
// assembly's document, whose type the program does not know beforehand).
TEST(ComRoundTrips, TheWalkLooksEachMemberOfATypeUpOnce) {
    polozkar::test::TempFolder folder;
    auto catia = openThroughComServer(writeSession(folder, R"({"windows": ["CATIA V5"],
        "active": "Big.CATProduct",
        "products": {"A": {"components": [{"part": "Part 1", "count": 9}]}},
        "documents": [{"name": "Big.CATProduct", "product": {"partNumber": "Big",
          "components": [{"ref": "A", "count": 10}]}}]})"));
    takeRoundTrips(*catia);
    FakeCommandHost host;
    loadProductTree(host, host, catia->automation());
    ASSERT_EQ(host.statuses.back(), "Sestav: 11 Partu: 90");

    const std::vector<std::string> log = catia->takeCallLog();
    const Trips trips = takeRoundTrips(*catia);
    EXPECT_EQ(trips.invokes, static_cast<long>(log.size()));
    const long documentLookups = 2 * 10 + 2; // FullName, Product; the active one's Name, Product
    EXPECT_LE(trips.lookups, static_cast<long>(membersOf(log).size()) + documentLookups);
}

// A table's cells are objects of their own; their members too are looked up once.
TEST(ComRoundTrips, ATableLooksEachMemberOfATypeUpOnce) {
    polozkar::test::TempFolder folder;
    auto catia = openThroughComServer(writeSession(folder, R"({"windows": ["CATIA V5"],
        "active": "Drawing1.CATDrawing",
        "documents": [{"name": "Drawing1.CATDrawing", "activeSheet": 1,
          "sheets": [{"name": "Sheet.1", "isDetail": false, "activeView": 1,
            "views": [{"name": "Front view", "tables": [], "texts": []}]}],
          "selection": [], "selectionLineWidth": 1}]})"));
    PartsList grid;
    for (int i = 1; i <= 30; ++i)
        grid.push_back(
            polozkar::test::makeRow({"Part " + std::to_string(i), "000" + std::to_string(i % 10),
                                     "2", "", "S235", "", ""}));
    takeRoundTrips(*catia);
    FakeCommandHost host;
    createPartsTable(host, catia->automation(), defaultParameterText(), grid);
    ASSERT_EQ(host.statuses.back(), "Tabulka vytvorena Ok ");

    const std::vector<std::string> log = catia->takeCallLog();
    const Trips trips = takeRoundTrips(*catia);
    EXPECT_EQ(trips.invokes, static_cast<long>(log.size()));
    const long documentLookups = 3; // Name, Sheets, Selection of the active drawing
    EXPECT_LE(trips.lookups, static_cast<long>(membersOf(log).size()) + documentLookups);
}

// An id learnt from one object of a declared type that another object's server does not know
// is looked up again on that object: the call still reaches the member asked for.
TEST(ComRoundTrips, AnIdTheObjectDoesNotKnowIsLookedUpAgain) {
    polozkar::test::TempFolder folder;
    auto catia = openThroughComServer(writeSession(folder, R"({"windows": ["CATIA V5"],
        "active": "Big.CATProduct",
        "documents": [{"name": "Big.CATProduct", "product": {"partNumber": "Big",
          "components": [{"part": "Part 1", "count": 3}]}}]})"));
    Object application = catia->automation().createObject("Catia.application");
    Object document = application.get("ActiveDocument").toObject();
    Object products = document.get("Product").toObject().get("Products").toObject();
    products.declareType("Products");
    EXPECT_EQ(products.get("Count").toLong(), 3);
    // A selection declared (wrongly) of that type: its server gives Count another id.
    Object selection = document.get("Selection").toObject();
    selection.declareType("Products");
    EXPECT_EQ(selection.get("Count").toLong(), 0);
    EXPECT_EQ(products.get("Count").toLong(), 3);
    takeRoundTrips(*catia);
    EXPECT_EQ(products.get("Count").toLong(), 3);
    const Trips trips = takeRoundTrips(*catia);
    EXPECT_EQ(trips.invokes, 1);
    EXPECT_EQ(trips.lookups, 0);
}

} // namespace
} // namespace polozkar::catia::test
