// Every command that talks to CATIA, with a fault at each of its automation calls in turn: the
// call count and the calls come from a clean run of the same command on the same session.
#include "catia/commands/tree_loading.h"
#include "catia/sim/sim_session.h"
#include "core/parameter_text.h"
#include "core/text_util.h"
#include "mock/fake_command_host.h"
#include "support/batch_lines.h"
#include "support/form_fixture.h"
#include "support/sheet_list_builder.h"
#include "support/sheet_session.h"
#include "support/window_reading.h"
#include "ui/sheet_list_model.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

namespace polozkar::ui::test {
namespace {

using Json = nlohmann::ordered_json;
using Log = std::vector<std::string>;

// One call of the clean run as a fault names it: the member and the calls of that member
// before it.
struct CallSite {
    std::string text;
    std::string member;
    long long after = 0;
};

std::vector<CallSite> callSites(const std::vector<catia::sim::CallRecord>& log) {
    std::map<std::string, long long> seen;
    std::vector<CallSite> sites;
    for (const auto& call : log)
        sites.push_back({call.text(), call.member, seen[lowerAscii(call.member)]++});
    return sites;
}

Log texts(const std::vector<catia::sim::CallRecord>& log) {
    Log out;
    for (const auto& call : log)
        out.push_back(call.text());
    return out;
}

// The objects and members called, without the arguments (a clock's time differs per run).
Log members(const std::vector<catia::sim::CallRecord>& log) {
    Log out;
    for (const auto& call : log)
        out.push_back(call.object + "." + call.member);
    return out;
}

// Index of the first (or last) call with this text; the log's size when there is none.
std::size_t firstCall(const Log& log, const std::string& text) {
    return static_cast<std::size_t>(std::find(log.begin(), log.end(), text) - log.begin());
}
std::size_t lastCall(const Log& log, const std::string& text) {
    auto it = std::find(log.rbegin(), log.rend(), text);
    return it == log.rend() ? log.size() : static_cast<std::size_t>(log.rend() - it - 1);
}
long callsBefore(const Log& log, std::size_t from, std::size_t to, const std::string& text) {
    return static_cast<long>(std::count(log.begin() + static_cast<long>(from),
                                        log.begin() + static_cast<long>(to), text));
}

Qt::CursorShape pointerShape() {
    const QCursor* c = QApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}

// What the window shows that a command may change or must keep, and the program folder.
struct Shown {
    QString status, rowCount, text1, text3, tree, grid, summary, sheets;
    std::map<QString, bool> enabled;
    std::map<QString, QByteArray> files;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
    *os << "status: " << s.status.toStdString() << "\nText1: " << s.text1.toStdString()
        << "\nText3: " << s.text3.toStdString() << "\n"
        << s.tree.toStdString() << s.grid.toStdString() << s.summary.toStdString()
        << s.sheets.toStdString() << s.rowCount.toStdString() << "\n";
    for (const auto& [name, on] : s.enabled)
        if (!on)
            *os << "disabled: " << name.toStdString() << "\n";
    for (const auto& [name, bytes] : s.files)
        *os << "file: " << name.toStdString() << " " << bytes.size() << "\n";
}

// A command and how it is swept.
struct Sweep {
    Json session;
    std::function<void(Form1&)> prepare; // the window before the command, set without CATIA
    const char* command;                 // the button
    QStringList answers;                 // for its questions
    // What the window shows after a fault at call `at` (before the error's status), from what
    // it showed before and after the clean run. None: as before.
    std::function<Shown(std::size_t at, const Log& clean, const Shown& before, const Shown& after)>
        expected;
    // Calls whose failure the command gets over: it ends as the clean run does.
    std::function<bool(std::size_t at, const Log& clean)> survives;
    // The cells of the first table of the view that the command writes, if it writes any.
    bool writesCells = false;
};

using Cells = std::vector<std::vector<std::string>>;

// The cell texts of the view's first table; none when the view has no table.
std::optional<Cells> tableCells(const catia::sim::SimSession& session) {
    const Json view = polozkar::test::drawingView(session);
    if (!view.contains("tables") || view["tables"].empty())
        return std::nullopt;
    return polozkar::test::cellTexts(view["tables"][0]);
}

// What stays in the drawing after a fault at call `at`: the table, created or not, with the
// cells written before the fault as the clean run wrote them and the others as they were.
std::optional<Cells> cellsLeft(std::size_t at, const std::vector<catia::sim::CallRecord>& clean,
                               const std::optional<Cells>& before,
                               const std::optional<Cells>& after) {
    std::optional<Cells> want = before;
    for (std::size_t i = 0; i < at; ++i) {
        if (clean[i].object == "DrawingTables" && clean[i].member == "Add")
            want = Cells(after->size(), std::vector<std::string>((*after)[0].size()));
        if (clean[i].member != "SetCellString")
            continue;
        const std::size_t r = std::stoul(clean[i].args[0]) - 1;
        const std::size_t c = std::stoul(clean[i].args[1]) - 1;
        (*want)[r][c] = (*after)[r][c];
    }
    return want;
}

class FaultSweepTest : public FormFixture {
protected:
    void open(const Json& session) {
        restart();
        m_session = catia::sim::SimSession::fromJson(session.dump(), "test");
        catia = m_session.get();
        // Each call the sweep faults is one of the commands' own work.
        literalCalls = true;
        titles = catia::FixedTitleSource(m_session->windows());
        // Every run starts from the same program folder: the last one's shutdown wrote files.
        QDir folder(path(""));
        for (const QString& name : folder.entryList(QDir::Files))
            EXPECT_TRUE(folder.remove(name));
        form();
    }

    QString dump(const char* what) {
        QString out;
        EXPECT_EQ(runBatch(form(), dialogs, QString("dump ") + what, &out), QString());
        return out;
    }

    Shown shown() {
        Form1& f = form();
        Shown s{statusText(f),
                rowCountText(f),
                treeText(f),
                exactText(f, "Text3"),
                dump("TreeView1"),
                dump("ListView1"),
                dump("ListView2"),
                dump("ListView3"),
                {},
                {}};
        for (QWidget* w : f.findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
                s.enabled[w->objectName()] = w->isEnabled();
        QDirIterator files(path(""), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            s.files[file.fileName()] = file.readAll();
        }
        return s;
    }

    void run(const Sweep& s) {
        for (const QString& a : s.answers)
            dialogs.queueAnswer(a);
        auto* button = form().findChild<QPushButton*>(s.command);
        ASSERT_NE(button, nullptr) << s.command;
        QTest::mouseClick(button, Qt::LeftButton);
        while (dialogs.pendingAnswers() > 0)
            dialogs.askText(nullptr, {}, {}); // the command ended before its question
    }

    void sweep(const Sweep& s) {
        open(s.session);
        s.prepare(form());
        const Shown before = shown();
        const std::optional<Cells> cellsBefore = tableCells(*m_session);
        run(s);
        const Log clean = texts(m_session->callLog());
        m_cleanLog = m_session->callLog();
        const Shown after = shown();
        const std::optional<Cells> cellsAfter = tableCells(*m_session);
        const std::vector<CallSite> sites = callSites(m_session->callLog());
        ASSERT_FALSE(sites.empty());
        m_clean = clean;
        for (std::size_t at = 0; at < sites.size(); ++at) {
            const CallSite& site = sites[at];
            SCOPED_TRACE("fault at call " + std::to_string(at + 1) + " of " +
                         std::to_string(sites.size()) + ": " + site.text);
            const long number = 70000 + static_cast<long>(at);
            const std::string description = "Selhani volani " + site.text;
            Json faulty = s.session;
            faulty["faults"] = Json::array({{{"member", site.member},
                                             {"after", site.after},
                                             {"number", number},
                                             {"description", description}}});
            open(faulty);
            s.prepare(form());
            ASSERT_EQ(shown(), before);
            // A pointer someone else set stays: the command restores only its own.
            QApplication::setOverrideCursor(Qt::CrossCursor);
            run(s);
            EXPECT_EQ(pointerShape(), Qt::CrossCursor);
            QApplication::restoreOverrideCursor();
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            while (QApplication::overrideCursor())
                QApplication::restoreOverrideCursor();
            const Log calls = members(m_session->callLog());
            if (s.survives && s.survives(at, clean)) {
                EXPECT_EQ(shown(), after);
                continue;
            }
            // Nothing is retried: the failed call is the last one.
            const Log cleanMembers = members(m_cleanLog);
            EXPECT_EQ(calls,
                      Log(cleanMembers.begin(), cleanMembers.begin() + static_cast<long>(at) + 1));
            Shown want = s.expected ? s.expected(at, clean, before, after) : before;
            want.status = QString::number(number) + " " + QString::fromStdString(description);
            EXPECT_EQ(shown(), want);
            if (s.writesCells) {
                EXPECT_EQ(tableCells(*m_session),
                          cellsLeft(at, m_cleanLog, cellsBefore, cellsAfter));
            }
        }
        restart();
    }

    std::unique_ptr<catia::sim::SimSession> m_session;
    Log m_clean;
    std::vector<catia::sim::CallRecord> m_cleanLog;
};

// --- sessions and window states ---

const Json kProductSession = Json::parse(R"({
    "windows": ["CATIA V5 - [P.CATProduct]"], "active": "P.CATProduct",
    "products": {"Sub": {"partNumber": "Sub", "components": ["Bolt", {"ref": "Inner"}]},
                 "Inner": {"partNumber": "Inner", "components": ["Pin"]}},
    "documents": [{"name": "P.CATProduct", "product": {"partNumber": "P", "components": [
        {"ref": "Sub", "count": 2}, "Washer",
        {"partNumber": "Local", "components": ["Nut", {"partNumber": "Empty", "components": []}]}]}}]})");

// A drawing of sheets S1, S3 and a detail sheet D; S1's view holds `table`, selected.
Json drawingSession(const Json& table) {
    Json view = {{"name", "Front view"}, {"tables", Json::array()}};
    Json selection = Json::array();
    if (!table.is_null()) {
        view["tables"].push_back(table);
        selection.push_back({{"sheet", 1}, {"view", 1}, {"table", 1}});
    }
    Json sheets = Json::array(
        {{{"name", "S1"}, {"isDetail", false}, {"activeView", 1}, {"views", Json::array({view})}},
         {{"name", "S3"}, {"isDetail", false}},
         {{"name", "D"}, {"isDetail", true}}});
    return {{"windows", {"CATIA V5 - [D.CATDrawing]"}},
            {"active", "D.CATDrawing"},
            {"documents", Json::array({{{"name", "D.CATDrawing"},
                                        {"activeSheet", 1},
                                        {"sheets", sheets},
                                        {"selection", selection},
                                        {"selectionLineWidth", 1}}})}};
}

Json tableOf(std::vector<std::vector<std::string>> cells) {
    return {{"cells", cells}};
}

// The table Command11 makes of the grid below, one free row: what the read-back commands read.
Json partsTable() {
    return tableOf({{"Pozice", "nazev", "Kusu", "Ciste rozmery", "Material", "Poznamka", "List"},
                    {"", "", "", "", "", "", ""},
                    {"2", "Pruba", "1", "D30", "ocel", "", ""},
                    {"1", "Hridel", "2", "D20", "11 373", "kalit", "1"}});
}

PartsRow gridRow(std::string name, std::string position, std::string size, std::string sheet) {
    PartsRow r;
    r.cells = {std::move(name), std::move(position), "2", sheet, "11 373", std::move(size), "x"};
    r.checked = !sheet.empty();
    return r;
}

// The tree view shows the tree of the sample text.
void withTree(Form1& f) {
    ScriptedDialogs none;
    EXPECT_EQ(runBatch(f, none, "click Command5"), QString());
}

// The tree, a grid of two rows and an old Text3; `select` makes row 1 the current one.
std::function<void(Form1&)> withGrid(bool select = false) {
    return [select](Form1& f) {
        withTree(f);
        partsList(f).replaceRows(
            {gridRow("Hridel", "0001", "D20", "1"), gridRow("Příruba", "0002", "d30", "")});
        f.findChild<ExactTextEdit*>("Text3")->setExactText("stary text");
        if (select) {
            ScriptedDialogs none;
            EXPECT_EQ(runBatch(f, none, "select ListView1 1"), QString());
        }
    };
}

// The default layout with a free row, a font name and an anchor point, so that every kind of
// call of the table creation is made.
std::string fullParameterText() {
    std::string text = defaultParameterText();
    text.replace(text.find("/volny;5"), 8, "/volny;1");
    text.replace(text.find("-/fontname"), 1, "");
    return text + "/AnchorPoint;1\r\n";
}

std::function<void(Form1&)> withGridAndLayout(bool select) {
    return [select](Form1& f) {
        withGrid(select)(f);
        f.findChild<ExactTextEdit*>("Text2")->setExactText(
            QString::fromStdString(fullParameterText()));
    };
}

// The grid and a sheet list as loaded from the drawing, with new names, a new-sheet row and
// the rows in another order than the drawing's.
void withSheetList(Form1& f) {
    withGrid()(f);
    SheetList list = polozkar::test::loadedList({"S3", "S1", "*D"});
    list.rows[0].newName = "3.x";
    list.rows[1].newName = "1.y";
    auto* model =
        qobject_cast<SheetListModel*>(f.findChild<QAbstractItemView*>("ListView3")->model());
    model->replaceList(std::move(list));
}

void withSheetListAndNewRow(Form1& f) {
    withSheetList(f);
    auto* model =
        qobject_cast<SheetListModel*>(f.findChild<QAbstractItemView*>("ListView3")->model());
    SheetList list = model->list();
    SheetRow& row = list.rows.emplace_back();
    row.catiaName = "Nový";
    row.newName = "4.z";
    row.checked = true;
    model->replaceList(std::move(list));
}

// --- what the commands leave ---

// The first `lines` lines of a text whose lines each end with CR LF.
QString firstLines(const QString& text, long lines) {
    qsizetype end = 0;
    for (long n = 0; n < lines; ++n)
        end = text.indexOf("\r\n", end) + 2;
    return text.left(end);
}

// Text3 keeps its text until something is selected; then it holds the lines read so far. Each
// line is complete with one of these calls, in this order.
Shown readBackLeft(std::size_t at, const Log& clean, const Shown& before, const Shown& after) {
    static const Log lineEnds = {"VisPropertySet.GetRealWidth(&0)",
                                 "DrawingText.getFontName(0, 0)",
                                 "DrawingText.GetFontSize(0, 0)",
                                 "DrawingText.Text",
                                 "DrawingTable.NumberOfColumns",
                                 "DrawingTable.NumberOfRows",
                                 "DrawingTable.GetColumnSize(7)",
                                 "DrawingTable.GetRowSize(1)",
                                 "DrawingTable.GetRowSize(2)",
                                 "DrawingTable.GetCellString(1, 7)",
                                 "DrawingTable.Y",
                                 "DrawingTable.AnchorPoint"};
    Shown want = before;
    if (at <= firstCall(clean, "Selection.Count"))
        return want;
    long lines = 0;
    for (std::size_t i = 0; i < at && lines < static_cast<long>(lineEnds.size()); ++i)
        lines += clean[i] == lineEnds[static_cast<std::size_t>(lines)] ? 1 : 0;
    want.text3 = firstLines(after.text3, lines);
    return want;
}

// The load empties the list once it has the drawing's sheets; then each sheet's row comes
// with its name and is complete with its detail flag.
Shown sheetsLeft(std::size_t at, const Log& clean, const Shown& before, const Shown& after) {
    Shown want = before;
    const std::size_t load = lastCall(clean, "Document.Sheets");
    if (at <= load)
        return want;
    const long named = callsBefore(clean, load, at, "DrawingSheet.Name");
    const long flagged = callsBefore(clean, load, at, "DrawingSheet.IsDetail");
    const QStringList rows = after.sheets.split('\n');
    want.sheets = rows[0] + "\n";
    for (long r = 1; r <= named; ++r) {
        QString row = rows[static_cast<int>(r)];
        if (r > flagged)
            row = "0\t" + row.section('\t', 1, 1) + "\t\t";
        want.sheets += row + "\n";
    }
    return want;
}

// --- the sweeps ---

// The walk writes its lines into Text1 as it goes: each comes after the calls made before it,
// as a run with a host that sees them shows. The tree view keeps its nodes.
Sweep walkSweep(catia::WalkMode mode) {
    auto session = catia::sim::SimSession::fromJson(kProductSession.dump(), "test");
    session->setCallMode(catia::CallMode::Literal); // as the sweep runs the window
    catia::test::FakeCommandHost host;
    std::vector<std::pair<std::uint64_t, std::string>> lines;
    host.onLine = [&](std::string_view line) { lines.emplace_back(session->callCount(), line); };
    catia::loadProductTree(host, host, *session, mode);
    EXPECT_EQ(host.statuses.back(), "Sestav: 6 Partu: 7");
    Sweep s{kProductSession, withTree, "Command3", {}, {}, {}};
    s.expected = [lines](std::size_t at, const Log&, const Shown& before, const Shown&) {
        Shown want = before;
        want.text1.clear();
        for (const auto& [calls, line] : lines)
            if (calls <= at)
                want.text1 += "\r\n" + QString::fromStdString(line);
        return want;
    };
    if (mode == catia::WalkMode::ByReference)
        // Asking which reference an assembly is only saves calls: without an answer the walk
        // asks for its components instead.
        s.survives = [](std::size_t at, const Log& clean) {
            static const std::set<std::string> identifying = {
                "Product.ReferenceProduct", "Product.Parent", "Document.FullName"};
            return identifying.count(clean[at]) > 0 ||
                   (clean[at] == "Document.Product" && at != firstCall(clean, clean[at]));
        };
    return s;
}

TEST_F(FaultSweepTest, WalkByReference) {
    Sweep s = walkSweep(catia::WalkMode::ByReference);
    sweep(s);
    EXPECT_NE(std::find(m_clean.begin(), m_clean.end(), "Product.ReferenceProduct"), m_clean.end());
}

TEST_F(FaultSweepTest, LiteralWalk) {
    literalWalk = true;
    sweep(walkSweep(catia::WalkMode::Literal));
}

TEST_F(FaultSweepTest, Command11CreatesTheTable) {
    sweep({drawingSession(nullptr), withGridAndLayout(false), "Command11", {}, {}, {}, true});
    EXPECT_NE(std::find(m_clean.begin(), m_clean.end(), "DrawingTable.AnchorPoint = 1"),
              m_clean.end());
}

TEST_F(FaultSweepTest, Command7CreatesTheOneRowTable) {
    sweep({drawingSession(nullptr), withGridAndLayout(true), "Command7", {}, {}, {}, true});
}

TEST_F(FaultSweepTest, Command16FillsTheOneRowTable) {
    const Json table = tableOf({{"a", "b", "c", "d", "e", "f"}, {"1", "", "", "", "", ""}});
    sweep({drawingSession(table), withGrid(true), "Command16", {}, {}, {}, true});
}

TEST_F(FaultSweepTest, Command30FillsThePartsTable) {
    sweep({drawingSession(partsTable()), withGrid(), "Command30", {}, {}, {}, true});
}

TEST_F(FaultSweepTest, Command6ExportsTexts) {
    sweep({drawingSession(nullptr), withGrid(true), "Command6", {}, {}, {}});
}

TEST_F(FaultSweepTest, Command8AddsTheTrialText) {
    sweep({drawingSession(nullptr), withGrid(), "Command8", {}, {}, {}});
}

TEST_F(FaultSweepTest, Command10ReadsTheParameters) {
    sweep({drawingSession(partsTable()), withGrid(), "Command10", {}, readBackLeft, {}});
}

TEST_F(FaultSweepTest, Command9ReadsTheTableAndKeepsTheGridOnAnError) {
    sweep({drawingSession(partsTable()), withGrid(), "Command9", {}, readBackLeft, {}});
}

TEST_F(FaultSweepTest, Command21LoadsTheSheets) {
    sweep({drawingSession(nullptr), withSheetList, "Command21", {}, sheetsLeft, {}});
}

TEST_F(FaultSweepTest, Command23RenamesAndCreatesSheets) {
    sweep({drawingSession(nullptr), withSheetListAndNewRow, "Command23", {}, {}, {}});
}

TEST_F(FaultSweepTest, Command24NumbersSheets) {
    sweep({drawingSession(nullptr), withGrid(), "Command24", {"3-5"}, {}, {}});
}

TEST_F(FaultSweepTest, Command25NamesSheets) {
    sweep({drawingSession(nullptr), withGrid(), "Command25", {"yes"}, {}, {}});
}

TEST_F(FaultSweepTest, Command34ReordersAndReloads) {
    sweep({drawingSession(nullptr), withSheetList, "Command34", {}, sheetsLeft, {}});
}

TEST_F(FaultSweepTest, Command29SwapsSheets) {
    sweep({drawingSession(nullptr), withGrid(), "Command29", {}, {}, {}});
}

TEST_F(FaultSweepTest, Command31CreatesASheet) {
    sweep({drawingSession(nullptr), withGrid(), "Command31", {}, {}, {}});
}

} // namespace
} // namespace polozkar::ui::test
