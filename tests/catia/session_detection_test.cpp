#include "catia/session_test/fixed_title_source.h"
#include "catia/session_test/session_detection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace polozkar::catia {
namespace {

using ::testing::ElementsAreArray;

struct SearchCase {
    const char* name;
    std::vector<std::string> titles;
    std::vector<std::string> listed;
    bool found;
};

const std::string longAscii = std::string(200, 'a') + std::string(100, 'b');

std::string repeated(const std::string& letter, std::size_t times) {
    std::string s;
    for (std::size_t i = 0; i < times; ++i)
        s += letter;
    return s;
}

class WindowSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(WindowSearchTest, ListsAndMatches) {
    const SearchCase& c = GetParam();
    FixedTitleSource source(c.titles);
    const WindowSearchResult result = windowSearch(source);
    EXPECT_THAT(result.listed, ElementsAreArray(c.listed));
    EXPECT_EQ(result.found, c.found);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, WindowSearchTest,
    ::testing::Values(
        SearchCase{"NoWindows", {}, {}, false},
        SearchCase{"CatiaWindowWithDocument",
                   {"Explorer", "CATIA V5 - [Product1.CATProduct]"},
                   {"Explorer", "CATIA V5 - [Product1.CATProduct]"},
                   true},
        SearchCase{"PrefixAlone", {"CATIA V5"}, {"CATIA V5"}, true},
        SearchCase{"SmallLetters", {"catia v5 - [x]"}, {"catia v5 - [x]"}, true},
        SearchCase{"HiddenSessionWindow",
                   {"Default IME", "CATIASessionWnd"},
                   {"Default IME", "CATIASessionWnd"},
                   true},
        SearchCase{"SessionWindowMixedCase", {"catiasessionWND#1"}, {"catiasessionWND#1"}, true},
        SearchCase{"PrefixLaterInTitle", {"xx CATIA V5"}, {"xx CATIA V5"}, false},
        SearchCase{"PrefixWithoutBlank", {"CATIAV5", "CATIA"}, {"CATIAV5", "CATIA"}, false},
        SearchCase{"LeadingBlank", {" CATIA V5"}, {" CATIA V5"}, false},
        SearchCase{"EmptyTitlesSkipped", {"", "Kalkulačka", "", ""}, {"Kalkulačka"}, false},
        SearchCase{"MatchInTheMiddleListsTheRest",
                   {"a", "", "CATIA V5 - [Drawing1]", "b", "", "c"},
                   {"a", "CATIA V5 - [Drawing1]", "b", "c"},
                   true},
        SearchCase{"OrderKeptAndDuplicatesKept",
                   {"zeta", "alfa", "zeta", "Výkres č. 1"},
                   {"zeta", "alfa", "zeta", "Výkres č. 1"},
                   false},
        SearchCase{"LongTitleCut", {longAscii}, {longAscii.substr(0, 255)}, false},
        SearchCase{"TitleOf255Kept", {std::string(255, 'x')}, {std::string(255, 'x')}, false},
        // Counted in characters: a cut by bytes would fall inside a letter.
        SearchCase{
            "MultibyteTitleCutOnCharacters", {repeated("ř", 300)}, {repeated("ř", 255)}, false},
        SearchCase{"MixedWidthsCutOnCharacters",
                   {"CATIA V5 " + repeated("€", 245) + "ž🙂"},
                   {"CATIA V5 " + repeated("€", 245) + "ž"},
                   true}),
    [](const ::testing::TestParamInfo<SearchCase>& param) {
        return std::string(param.param.name);
    });

TEST(ProcesyStatus, WritesTrueOrFalse) {
    EXPECT_EQ(procesyStatus(true), "Spusteni Catie = True");
    EXPECT_EQ(procesyStatus(false), "Spusteni Catie = False");
}

} // namespace
} // namespace polozkar::catia
