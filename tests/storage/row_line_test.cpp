#include "core/error.h"
#include "storage/row_line.h"
#include "support/parts_rows.h"
#include "support/throws_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace polozkar {
namespace {

using test::makeRow;
using test::ThrowsError;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Property;
using testing::Throws;

TEST(RowLine, FormatsEightFieldsEvenWithEmptyCells) {
    EXPECT_EQ(formatRowLine(makeRow({"Díl 12", "0003", "4", "", "S235", "40x40", ""}, false)),
              "Díl 12@@False@@0003@@4@@@@S235@@40x40@@");
    EXPECT_EQ(formatRowLine(makeRow({"Deska", "0001", "1", "2", "", "", "Svařeno"}, true)),
              "Deska@@True@@0001@@1@@2@@@@@@Svařeno");
    EXPECT_EQ(formatRowLine(PartsRow{}), "@@False@@@@@@@@@@@@");
}

struct LineCase {
    const char* name;
    std::string_view line;
    bool rowAdded;
    PartsRow row;     // the appended row, when rowAdded
    long errorNumber; // 0: the line reads without error
};

class RowLineReading : public testing::TestWithParam<LineCase> {};

TEST_P(RowLineReading, AppendsWhatWasReadBeforeAFailure) {
    const LineCase& c = GetParam();
    PartsList grid{makeRow({"Earlier"}, true)};
    auto read = [&] { appendRowFromLine(grid, c.line); };
    if (c.errorNumber == 0)
        EXPECT_NO_THROW(read());
    else
        EXPECT_THAT(read, ThrowsError(c.errorNumber, Not(IsEmpty())));
    ASSERT_EQ(grid.size(), c.rowAdded ? 2u : 1u);
    EXPECT_EQ(grid.front(), makeRow({"Earlier"}, true));
    if (c.rowAdded) {
        EXPECT_EQ(grid.back(), c.row);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowLineReading,
    testing::Values(
        LineCase{"FullLine", "Díl 12@@False@@0003@@4@@@@S235@@40x40@@", true,
                 makeRow({"Díl 12", "0003", "4", "", "S235", "40x40", ""}, false), 0},
        LineCase{"ThreeFields", "Deska@@True@@0007", true, makeRow({"Deska", "0007"}, true), 0},
        LineCase{"TwoFields", "Deska@@0", true, makeRow({"Deska"}, false), 0},
        LineCase{"NameOnly", "Deska", true, makeRow({"Deska"}, false), errc::SubscriptOutOfRange},
        LineCase{"EmptyLine", "", false, {}, errc::SubscriptOutOfRange},
        LineCase{"SpacesAreAName", "  ", true, makeRow({"  "}, false), errc::SubscriptOutOfRange},
        LineCase{"CheckNeitherWordNorNumber", "Deska@@x@@0001", true, makeRow({"Deska"}, false),
                 errc::TypeMismatch},
        LineCase{"CheckEmpty", "Deska@@", true, makeRow({"Deska"}, false), errc::TypeMismatch},
        LineCase{"NineFields", "A@@5@@1@@2@@3@@4@@5@@6@@7", true,
                 makeRow({"A", "1", "2", "3", "4", "5", "6"}, true), errc::SubscriptOutOfRange},
        LineCase{"NothingTrimmed", " A @@ true @@ 0001 @@@@ 2 ", true,
                 makeRow({" A ", " 0001 ", "", " 2 "}, true), 0}),
    [](const testing::TestParamInfo<LineCase>& p) { return p.param.name; });

struct AtSignCase {
    PartsRow written;
    PartsRow readBack;
};

// The separator is not escaped: an at sign that would join it gets a blank after it, so every
// cell comes back in its own column and a second save writes the same line.
TEST(RowLine, AtSignsThatWouldJoinTheSeparatorGetABlankAndStayInTheirColumn) {
    const AtSignCase cases[] = {
        {makeRow({"A", "0001", "1", "", "", "", "a@@b"}, false),
         makeRow({"A", "0001", "1", "", "", "", "a@ @b"}, false)},
        {makeRow({"A", "0001", "1", "", "S235@", "40x40", ""}, false),
         makeRow({"A", "0001", "1", "", "S235@ ", "40x40", ""}, false)},
        {makeRow({"Part@", "0001"}, true), makeRow({"Part@ ", "0001"}, true)},
        {makeRow({"@@@", "@"}, true), makeRow({"@ @ @ ", "@ "}, true)},
        {makeRow({"A", "", "", "", "x@\r\n", "", ""}, false),
         makeRow({"A", "", "", "", "x@ ", "", ""}, false)},
        // Nothing follows the last field, and a lone at sign inside a cell joins nothing.
        {makeRow({"a@b", "@1", "", "", "", "", "x@"}, false),
         makeRow({"a@b", "@1", "", "", "", "", "x@"}, false)},
        {makeRow({"A", "", "", "", "", "", "@"}, false),
         makeRow({"A", "", "", "", "", "", "@"}, false)},
    };
    for (const AtSignCase& c : cases) {
        const std::string line = formatRowLine(c.written);
        PartsList grid;
        EXPECT_NO_THROW(appendRowFromLine(grid, line)) << line;
        ASSERT_EQ(grid.size(), 1u);
        EXPECT_EQ(grid.back(), c.readBack) << line;
        EXPECT_EQ(formatRowLine(grid.back()), line);
    }
}

TEST(RowLine, ErrorsSayWhatIsWrong) {
    struct {
        std::string_view line;
        const char* mentions;
    } const cases[] = {
        {"", "prazdny"},
        {"Deska", "zaskrtnuti"},
        {"Deska@@ano", "\"ano\""},
        {"A@@1@@1@@2@@3@@4@@5@@6@@sedm", "\"sedm\""},
    };
    for (const auto& c : cases) {
        PartsList grid;
        EXPECT_THAT(
            [&] { appendRowFromLine(grid, c.line); },
            Throws<Error>(Property("description", &Error::description, HasSubstr(c.mentions))))
            << c.line;
    }
}

} // namespace
} // namespace polozkar
