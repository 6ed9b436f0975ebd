#include "catia/facade/facade.h"
#include "catia/sim/sim_session.h"
#include "core/error.h"
#include "support/throws_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace polozkar::catia {
namespace {

using polozkar::test::ThrowsError;

using sim::SimSession;
using ::testing::ElementsAre;

// One drawing whose active view holds one 2 x 2 table.
std::unique_ptr<SimSession> drawing(const std::string& faults = "[]") {
    return SimSession::fromJson(
        R"({"active": "D.CATDrawing", "documents": [{"name": "D.CATDrawing", "sheets": [
            {"name": "S", "views": [{"name": "V", "tables": [{"cells": [["a", "b"], ["c", "d"]]}]}]}]}],
            "faults": )" +
            faults + "}",
        "test");
}

Table firstTable(SimSession& s) {
    return Application(s.createObject("Catia.application"))
        .ActiveDocument()
        .Sheets()
        .ActiveSheet()
        .Views()
        .ActiveView()
        .Tables()
        .Item(1);
}

std::vector<std::string> logTexts(const SimSession& s) {
    std::vector<std::string> out;
    for (const auto& c : s.callLog())
        out.push_back(c.text());
    return out;
}

TEST(SimCalls, LogShowsMemberKindAndArguments) {
    auto s = drawing();
    Table t = firstTable(*s);
    s->clearCallLog();
    t.SetCellString(2, 1, "x");
    t.SetCellString(2, 2, 7);
    t.setAnchorPoint(3);
    t.GetCellObject(1, 1).SetFontSize(0, 0, 2.5);
    t.NumberOfRows();
    EXPECT_THAT(logTexts(*s),
                ElementsAre("DrawingTable.SetCellString(2, 1, \"x\")",
                            "DrawingTable.SetCellString(2, 2, 7)", "DrawingTable.AnchorPoint = 3",
                            "DrawingTable.GetCellObject(1, 1)",
                            "DrawingText.SetFontSize(0, 0, 2.5)", "DrawingTable.NumberOfRows"));
    const auto& last = s->callLog().back();
    EXPECT_EQ(last.object, "DrawingTable");
    EXPECT_EQ(last.member, "NumberOfRows");
    EXPECT_EQ(last.kind, CallKind::PropertyGet);
    EXPECT_EQ(t.GetCellString(2, 2), "7");
}

TEST(SimCalls, LogCanBeSwitchedOffButCallsAreCounted) {
    auto s = drawing();
    Table t = firstTable(*s);
    std::uint64_t before = s->callCount();
    s->clearCallLog();
    s->setCallLogEnabled(false);
    t.NumberOfRows();
    t.NumberOfColumns();
    EXPECT_TRUE(s->callLog().empty());
    EXPECT_EQ(s->callCount(), before + 2);
}

TEST(SimCalls, FaultFiresOnceAfterNSuccessfulCalls) {
    auto s = drawing(R"([{"member": "setcellstring", "after": 2, "number": -2147467259,
                          "description": "Metoda SetCellString selhala"}])");
    Table t = firstTable(*s);
    t.SetCellString(1, 1, "1");
    // A call that fails for its own reason is no successful call.
    EXPECT_THAT([&] { t.SetCellString(9, 1, "x"); }, ThrowsError(errc::InvalidArgument));
    t.SetCellString(1, 2, "2");
    EXPECT_THAT([&] { t.SetCellString(2, 1, "3"); },
                ThrowsError(errc::AutomationFailed, "Metoda SetCellString selhala"));
    EXPECT_EQ(t.GetCellString(2, 1), "c"); // the failed call changed nothing
    t.SetCellString(2, 1, "4");            // once only
    EXPECT_EQ(t.GetCellString(2, 1), "4");
    EXPECT_FALSE(nlohmann::json::parse(s->toJson()).contains("faults"));
}

TEST(SimCalls, FaultAtTheFirstCallAndPendingFaultsWrittenBack) {
    auto s = drawing(R"([{"member": "NumberOfRows", "number": 5, "description": "x"},
                         {"member": "GetCellString", "after": 3}])");
    Table t = firstTable(*s);
    EXPECT_THAT([&] { t.NumberOfRows(); }, ThrowsError(5));
    EXPECT_EQ(t.NumberOfRows(), 2);
    t.GetCellString(1, 1);
    auto faults = nlohmann::json::parse(s->toJson())["faults"];
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0]["member"], "GetCellString");
    EXPECT_EQ(faults[0]["after"], 2);
    EXPECT_EQ(faults[0]["number"], errc::AutomationFailed);
    EXPECT_EQ(faults[0]["description"], "Metoda GetCellString selhala");
}

TEST(SimCalls, MembersCompareIgnoringCase) {
    auto s = drawing();
    Table t = firstTable(*s);
    t.object().call("SetrowSize", {1, "4.9"});
    t.object().call("SETROWSIZE", {2, 6.8});
    EXPECT_EQ(t.GetRowSize(1), 4.9);
    EXPECT_EQ(t.object().call("getrowsize", {2}).toDouble(), 6.8);
    EXPECT_EQ(t.GetCellObject(1, 1).object().call("getFontName", {0, 0}).toText(), "SSS1");
    EXPECT_EQ(s->callLog().back().member, "getFontName");
}

TEST(SimCalls, UnknownMembersAndWrongArgumentCounts) {
    auto s = drawing();
    Table t = firstTable(*s);
    EXPECT_THAT([&] { t.object().call("Merge", {1}); },
                ThrowsError(errc::ObjectNoSuchMember,
                            "Objekt nepodporuje vlastnost nebo metodu DrawingTable.Merge"));
    EXPECT_THAT([&] { t.object().put("NumberOfRows", 3); }, ThrowsError(errc::ObjectNoSuchMember));
    EXPECT_THAT([&] { t.object().call("GetCellString", {1}); },
                ThrowsError(errc::InvalidArgument, "GetCellString: ocekava 2 argumentu, dostal 1"));
    EXPECT_THAT(
        [&] { t.GetCellString(1, 3); },
        ThrowsError(errc::InvalidArgument, "GetCellString: sloupec 3 neexistuje (platne 1 az 2)"));
    auto textForRow = [&] { t.object().call("GetCellString", {"a", 1}); };
    EXPECT_THAT(textForRow, ThrowsError(errc::TypeMismatch));
}

} // namespace
} // namespace polozkar::catia
