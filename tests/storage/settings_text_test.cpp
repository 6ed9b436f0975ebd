#include "storage/settings_text.h"

#include <gtest/gtest.h>
#include <string_view>

namespace polozkar {
namespace {

using namespace std::string_view_literals;

TEST(SettingsText, KeysSectionsAndCommentsMakeASettingsFileOtherTextsDoNot) {
    const struct {
        std::string_view bytes;
        bool settings;
    } cases[] = {
        {""sv, true},
        {"\r\n  \n"sv, true},
        {"# jen komentar\n; a dalsi\n"sv, true},
        {"[Mrizkovnik]\r\nexport=100\r\n"sv, true},
        {"# komentar\n[Mrizkovnik]\nexport=100\n"sv, true},
        {"poznamka bez rovnitka\nexport=100\n"sv, true},
        {"  [General]  "sv, true},
        {"A@@False@@0001@@@@@@@@@@\r\nB@@False@@0002@@@@@@@@@@\r\n"sv, false},
        {"Dopis\nVazeny pane,\n"sv, false},
        {"[Mrizkovnik]\0export=1"sv, false},
        {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isSettingsText(c.bytes), c.settings) << c.bytes;
}

} // namespace
} // namespace polozkar
