// What the simulated session's own window reads of it: a snapshot of documents, sheets, views,
// tables with their cells, texts and the selection, the same whether read from the state or
// from the session file a session behind a server gives.
#include "catia/sim/sim_session.h"
#include "catia/sim/simulated_catia.h"

#include <gtest/gtest.h>

namespace polozkar::catia::sim {
namespace {

constexpr const char* kSession = R"({"active": "D.CATDrawing", "documents": [
  {"name": "P.CATProduct", "product": {"partNumber": "P"}},
  {"name": "D.CATDrawing", "activeSheet": 2, "sheets": [
    {"name": "S1"},
    {"name": "S2", "views": [{"name": "Main"}, {"name": "V",
      "tables": [{"x": 5, "y": -6.5, "anchorPoint": 2, "lineWidth": 3, "rowSizes": [7, 8],
                  "columnSizes": [20], "cells": [["a"], [{"text": "b", "fontSize": 2}]]}],
      "texts": [{"text": "T", "x": 1, "y": 2, "fontSize": 5}]}]}],
   "selection": [{"sheet": 2, "view": 2, "table": 1}, {"sheet": 1}]}]})";

TEST(SimSnapshot, HoldsWhatTheWindowShows) {
    const SessionSnapshot s = SimSession::fromJson(kSession, "test")->snapshot();
    ASSERT_EQ(s.documents.size(), 2u);
    EXPECT_EQ(s.activeDocument, 2u);
    EXPECT_EQ(s.documents[0].name, "P.CATProduct");
    EXPECT_FALSE(s.documents[0].drawing);
    const SessionSnapshot::Document& d = s.documents[1];
    EXPECT_TRUE(d.drawing);
    EXPECT_EQ(d.activeSheet, 2u);
    ASSERT_EQ(d.sheets.size(), 2u);
    EXPECT_EQ(d.sheets[0].name, "S1");
    ASSERT_EQ(d.sheets[1].views.size(), 2u);
    const SessionSnapshot::View& v = d.sheets[1].views[1];
    EXPECT_EQ(v.name, "V");
    ASSERT_EQ(v.tables.size(), 1u);
    const SessionSnapshot::Table& t = v.tables[0];
    EXPECT_EQ(t.x, 5);
    EXPECT_EQ(t.y, -6.5);
    EXPECT_EQ(t.anchorPoint, 2);
    EXPECT_EQ(t.lineWidth, 3);
    EXPECT_EQ(t.rowSizes, (std::vector<double>{7, 8}));
    EXPECT_EQ(t.columnSizes, (std::vector<double>{20}));
    EXPECT_EQ(t.cells, (std::vector<SessionSnapshot::Cell>{{"a", 3.5}, {"b", 2}}));
    EXPECT_EQ(v.texts, (std::vector<SessionSnapshot::Text>{{"T", 1, 2, 5}}));
    EXPECT_EQ(d.selection, (std::vector<SessionSnapshot::Selected>{{2, 2, 1, 0}, {1, 0, 0, 0}}));
}

TEST(SimSnapshot, StaysAsTakenWhileTheSessionChanges) {
    auto session = SimSession::fromJson(kSession, "test");
    const SessionSnapshot before = session->snapshot();
    ASSERT_TRUE(session->activateSheet(1));
    EXPECT_EQ(session->snapshot().documents[1].activeSheet, 1u);
    ASSERT_TRUE(session->activateSheet(2));
    ASSERT_TRUE(session->pickTable(2, 0));
    const SessionSnapshot after = session->snapshot();
    EXPECT_TRUE(after.documents[1].selection.empty());
    EXPECT_EQ(before.documents[1].selection.size(), 2u);
    EXPECT_NE(after, before);
    ASSERT_TRUE(session->activate("P.CATProduct"));
    EXPECT_EQ(session->snapshot().activeDocument, 1u);
}

// A session that gives its state only in the session format, as one behind a server does.
class StateOnly final : public SimulatedCatia {
public:
    explicit StateOnly(std::string json) : m_json(std::move(json)) {}
    AutomationBackend& automation() override { throw std::logic_error("no calls"); }
    std::vector<std::string> windows() override { return {}; }
    std::string toJson() override { return m_json; }
    bool activate(std::string_view) override { return false; }
    std::vector<std::string> takeCallLog() override { return {}; }
    bool activateSheet(std::size_t) override { return false; }
    bool pickTable(std::size_t, std::size_t) override { return false; }

private:
    std::string m_json;
};

TEST(SimSnapshot, ReadFromTheSessionFormatItIsTheSame) {
    auto session = SimSession::fromJson(kSession, "test");
    ASSERT_TRUE(session->pickTable(2, 1));
    StateOnly behindAServer(session->toJson());
    EXPECT_EQ(behindAServer.snapshot(), session->snapshot());
    EXPECT_EQ(inProcess(std::move(session))->snapshot(), behindAServer.snapshot());
}

} // namespace
} // namespace polozkar::catia::sim
