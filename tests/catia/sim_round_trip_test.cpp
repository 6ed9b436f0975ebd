// What the simulated session writes (--save-session, dump catia) it reads back: over the fuzz
// seeds, and after the values CATIA would refuse were offered to it.
#include "catia/facade/facade.h"
#include "catia/sim/sim_session.h"
#include "core/error.h"
#include "support/throws_error.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>

namespace polozkar::catia {
namespace {

using polozkar::test::ThrowsError;
using sim::SimSession;

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The state written reads back to the same state.
void expectRoundTrip(const SimSession& session, const std::string& what) {
    const std::string written = session.toJson();
    std::unique_ptr<SimSession> again;
    ASSERT_NO_THROW(again = SimSession::fromJson(written, "written")) << what << "\n" << written;
    EXPECT_EQ(again->toJson(), written) << what;
}

TEST(SimRoundTrip, EverySessionSeedOfTheFuzzerReadsBackAsWritten) {
    const std::filesystem::path seeds =
        std::filesystem::path(POLOZKAR_SOURCE_DIR) / "fuzz" / "corpus" / "sim_session";
    int read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
        std::unique_ptr<SimSession> session;
        try {
            session = SimSession::fromJson(readFile(entry.path()), entry.path().string());
        } catch (const Error&) {
            continue; // a seed of a refused file
        }
        ++read;
        expectRoundTrip(*session, entry.path().filename().string());
    }
    EXPECT_GE(read, 3);
}

TEST(SimRoundTrip, ValuesCatiaRefusesAreRefusedAndTheStateStaysReadable) {
    auto session =
        SimSession::fromFile(std::string(POLOZKAR_SOURCE_DIR) + "/examples/session-sample.json");
    ASSERT_TRUE(session->activate("Drawing1.CATDrawing"));
    Document drawing = Application(session->createObject("Catia.application")).ActiveDocument();
    Tables tables = drawing.Sheets().ActiveSheet().Views().ActiveView().Tables();
    const double infinity = std::numeric_limits<double>::infinity();
    // A table at x = infinity was saved as null, which the reader refuses.
    EXPECT_THAT([&] { tables.Add(infinity, 100, 2, 2, 5, 20); },
                ThrowsError(errc::InvalidArgument));
    EXPECT_THAT([&] { tables.Add("1e400", 100, 2, 2, 5, 20); }, ThrowsError(errc::InvalidArgument));
    EXPECT_THAT([&] { tables.Add(100, 100, 2, 2, 5, -infinity); },
                ThrowsError(errc::InvalidArgument));
    EXPECT_THAT([&] { tables.Add(100, 100, 3000000000LL, 2, 5, 20); }, ThrowsError(errc::Overflow));
    Table table = tables.Add(100, 100, 2, 2, 5, 20);
    const std::function<void()> refused[] = {
        [&] { table.setAnchorPoint(3000000000LL); },
        [&] { table.setAnchorPoint(9); },
        [&] { table.setAnchorPoint(-1); },
        [&] { table.SetColumnSize(1, infinity); },
        [&] { table.SetrowSize(1, "1e400"); },
        [&] { table.object().put("X", infinity); },
        [&] { table.GetCellObject(1, 1).SetFontSize(0, 0, infinity); },
        [&] { drawing.Selection().VisProperties().SetRealWidth(1e300, 1); },
    };
    for (const auto& call : refused)
        EXPECT_THROW(call(), Error);
    expectRoundTrip(*session, "after the refused values");
}

} // namespace
} // namespace polozkar::catia
