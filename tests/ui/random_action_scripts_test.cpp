// Random action scripts against the sample session, as a person hammering at the window: every
// script ends with a status of 0 or a script error (2) and leaves the grid whole (positions,
// row count, sheet numbers of the checked rows); the window shuts down into a last list that
// is its grid, and the session's state reads back. Run under the sanitizers this is the probe
// of what no parser fuzzer reaches. POLOZKAR_RANDOM_SCRIPTS sets how many scripts run
// (default 60).
#include "catia/sim/sim_session.h"
#include "catia/sim/simulated_catia.h"
#include "core/error.h"
#include "storage/file_bytes.h"
#include "storage/full_text_copy.h"
#include "storage/program_files.h"
#include "storage/table_file.h"
#include "support/form_fixture.h"
#include "ui/batch_runner.h"

#include <QAbstractItemView>
#include <QDir>
#include <QTextStream>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <random>

namespace polozkar::ui::test {
namespace {

const char* const kButtons[] = {"Command3",           "Command4",       "Command5",
                                "Command8",           "Command9",       "Command10",
                                "Command11",          "Command12",      "Command15",
                                "Command16",          "Command17",      "Command21",
                                "Command22",          "Command23",      "Command24",
                                "Command25",          "Command26",      "Command27",
                                "Command29",          "Command30",      "Command31",
                                "Command34",          "m_Pridat",       "m_poslat_jako_tabulku",
                                "m_Poslat_jako_text", "m_Sheet_pridej", "m_Sheet_smaz",
                                "m_Smazat",           "Check2"};
const char* const kTextFields[] = {"Text2", "Text3", "Text4", "Text5", "Text6", "Text7"};
// Values a person types, and the ones the probe found hostile.
const char* const kTexts[] = {"",
                              "abc",
                              "7",
                              "-5",
                              "1e400",
                              "3000000000",
                              "2.5",
                              "Ocel\\r\\n11 523",
                              "/pozice;1e400;100",
                              "/AnchorPoint;3000000000",
                              "/AnchorPoint;9",
                              "/tlouska_cary;0.35",
                              "/sirka;abc",
                              "/radek;100000",
                              "=1+2",
                              "Šroub M6 – žárově"};
const char* const kAnswers[] = {"yes", "no", "cancel", "7-9", "abc", "", "0"};
const char* const kDocuments[] = {"Drawing1.CATDrawing", "Product1.CATProduct"};
const char* const kViews[] = {"ListView1", "ListView3"};
const char* const kGridKeys[] = {"ctrl+z", "ctrl+y", "ctrl+shift+z", "delete",
                                 "f2",     "ctrl+s", "ctrl+o",       "ctrl+a"};

template <typename T, std::size_t N> const T& pick(std::mt19937& random, const T (&items)[N]) {
    return items[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

int number(std::mt19937& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

// A row of a list that has rows: mostly one it has, so that the step reaches the program;
// now and then one just outside them.
int rowOf(std::mt19937& random, int rows, int first = 1) {
    if (rows > 0 && number(random, 0, 9) > 0)
        return number(random, first, rows);
    return number(random, 0, 1) ? rows + 1 : first - 1;
}

// The rows of ListView1 or ListView3 as the window has them.
using RowCount = std::function<int(const char* view)>;

// A list, mostly one with rows.
const char* viewOf(std::mt19937& random, const RowCount& rowsOf) {
    const char* view = pick(random, kViews);
    if (rowsOf(view) == 0 && number(random, 0, 9) > 0)
        for (const char* other : kViews)
            if (rowsOf(other) > 0)
                return other;
    return view;
}

std::string randomAction(std::mt19937& random, const RowCount& rowsOf) {
    switch (number(random, 0, 12)) {
    case 0:
    case 1:
    case 2:
        return std::string("click ") + pick(random, kButtons);
    case 3:
        return std::string("text ") + pick(random, kTextFields) + " " + pick(random, kTexts);
    case 4: {
        const char* view = viewOf(random, rowsOf);
        return std::string("select ") + view + " " + std::to_string(rowOf(random, rowsOf(view)));
    }
    case 5: {
        const char* view = viewOf(random, rowsOf);
        return std::string("tick ") + view + " " + std::to_string(rowOf(random, rowsOf(view))) +
               (number(random, 0, 1) ? " on" : " off");
    }
    case 6: {
        const char* view = viewOf(random, rowsOf);
        const int rows = rowsOf(view);
        return std::string("drag ") + view + " " + std::to_string(rowOf(random, rows)) + " " +
               std::to_string(rowOf(random, rows));
    }
    case 7:
        return std::string("activate ") + pick(random, kDocuments);
    case 8:
        return std::string("answer ") + pick(random, kAnswers);
    case 9:
        return std::string("press ") + pick(random, kViews) + " right";
    case 10:
        return std::string("key ") + pick(random, kTextFields) + " enter";
    case 11:
        return std::string("key ListView1 ") + pick(random, kGridKeys);
    default:
        return "dump catia";
    }
}

// What every step leaves in the grid: the positions run 0001, 0002, ... in grid order, an
// unchecked row has no sheet number and the checked ones have rising numbers from 2 (a
// deleted row leaves its gap).
std::string gridFault(const QWidget& window) {
    const PartsList rows = partsList(window).rows();
    long long lastSheet = 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PartsRow& r = rows[i];
        const std::string row = "row " + std::to_string(i + 1) + " ";
        if (r.cells[ColPosition] != formatPosition(static_cast<long long>(i) + 1))
            return row + "has the position " + r.cells[ColPosition];
        const std::string& sheet = r.cells[ColSheet];
        if (!r.checked) {
            if (!sheet.empty())
                return row + "is unchecked with the sheet " + sheet;
            continue;
        }
        const long long number =
            sheet.empty() || sheet.find_first_not_of("0123456789") != std::string::npos
                ? -1
                : std::stoll(sheet);
        if (number <= lastSheet)
            return row + "is checked with the sheet \"" + sheet + "\" after " +
                   std::to_string(lastSheet);
        lastSheet = number;
    }
    return {};
}

// The last list as the next start reads it: the file, or the full-text copy beside it.
PartsList lastList(const QString& programDir) {
    const std::filesystem::path file = lastListPath(programDir.toStdString());
    const std::string bytes = readFileBytes(file);
    PartsList rows;
    if (contentFromFullText<FullTextRows>(file, bytes, rows).copy != FullTextCopy::Used)
        appendRowsFromBytes(bytes, rows, file.string());
    return rows;
}

class RandomActionScripts : public FormFixture {};

TEST_F(RandomActionScripts, EndInAStatusTheSessionReadsBack) {
    const char* wanted = std::getenv("POLOZKAR_RANDOM_SCRIPTS");
    const int scripts = wanted ? std::atoi(wanted) : 60;
    const int actionsPerScript = 30;
    // An answer a file dialog takes as a file name lands in the test's own folder.
    const QString workingDir = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(path(QStringLiteral("."))));
    const auto started = std::chrono::steady_clock::now();
    int scriptErrors = 0;
    int outOfRange = 0;
    int steps = 0;
    const std::filesystem::path kSample =
        std::filesystem::path(POLOZKAR_SOURCE_DIR) / "examples" / "session-sample.json";
    for (int seed = 1; seed <= scripts; ++seed) {
        std::mt19937 random(static_cast<unsigned>(seed));
        auto session = catia::sim::openInProcess(kSample);
        catia = &session->automation();
        titles = catia::FixedTitleSource(session->windows());
        Form1& f = form();
        const RowCount rowsOf = [&f](const char* view) {
            return f.findChild<QAbstractItemView*>(view)->model()->rowCount();
        };
        // Each step is a script of its own, so that a row out of range ends only that step; an
        // answer goes with the action after it.
        std::string script = "click Command3\nclick Command4\n";
        {
            // The tree and the list first, as the script says: the rows the steps work on.
            QString out, error;
            QTextStream stream(&out);
            BatchRunner runner(f, dialogs, stream, session.get());
            EXPECT_EQ(runner.run(QString::fromStdString(script), error), 0) << error.toStdString();
        }
        int rowsBefore = rowsOf("ListView1");
        QString countBefore = rowCountText(f);
        for (int i = 0; i < actionsPerScript; ++i) {
            std::string step = randomAction(random, rowsOf);
            if (step.rfind("answer ", 0) == 0)
                step += "\n" + randomAction(random, rowsOf);
            script += step + "\n";
            QString out, error;
            QTextStream stream(&out);
            BatchRunner runner(f, dialogs, stream, session.get());
            const int status = runner.run(QString::fromStdString(step), error);
            EXPECT_TRUE(status == 0 || status == 2) << "seed " << seed << "\n" << script;
            EXPECT_EQ(gridFault(f), "") << "seed " << seed << "\n" << script;
            // The second panel counts the rows where it changes, and wherever the rows became
            // more or fewer, except by a table loaded (which leaves it).
            const int rows = rowsOf("ListView1");
            const QString count = rowCountText(f);
            const bool loads = step.find("Command27") != std::string::npos ||
                               step.find("ctrl+o") != std::string::npos;
            if (count != countBefore || (rows != rowsBefore && !loads)) {
                EXPECT_EQ(count.toStdString(), "Pozic: " + std::to_string(rows))
                    << "seed " << seed << "\n"
                    << script;
            }
            rowsBefore = rows;
            countBefore = count;
            scriptErrors += status == 2 ? 1 : 0;
            outOfRange += status == 2 && error.contains(QLatin1String("out of range")) ? 1 : 0;
            if (status == 2 && std::getenv("POLOZKAR_RANDOM_SCRIPTS_ERRORS"))
                std::cout << error.toStdString() << "\n";
            ++steps;
        }
        // An empty grid is not saved: the list of a run before stays.
        const PartsList grid = partsList(f).rows();
        restart();
        dialogs = ScriptedDialogs();
        if (!grid.empty()) {
            PartsList saved;
            EXPECT_NO_THROW(saved = lastList(path(QStringLiteral(".")))) << "seed " << seed << "\n"
                                                                         << script;
            EXPECT_TRUE(saved == grid) << "seed " << seed << ": the last list has " << saved.size()
                                       << " rows, the grid " << grid.size() << "\n"
                                       << script;
        }
        const std::string state = session->toJson();
        EXPECT_NO_THROW(catia::sim::SimSession::fromJson(state, "state")) << "seed " << seed << "\n"
                                                                          << script;
        catia = nullptr;
    }
    QDir::setCurrent(workingDir);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "random action scripts: " << scripts << " scripts, " << steps << " steps, "
              << scriptErrors << " steps ended in a script error (" << outOfRange
              << " with a row out of range), " << seconds << " s\n";
    // The steps are to reach the program: few end at a row the lists do not have.
    EXPECT_LT(outOfRange * 10, steps) << outOfRange << " of " << steps << " steps";
}

} // namespace
} // namespace polozkar::ui::test
