#include "core/app_identity.h"

#include <gtest/gtest.h>

namespace polozkar {
namespace {

TEST(AppIdentityTest, TitleCarriesTheVersion) {
    EXPECT_EQ(windowTitle(0, 0, 10).rfind("Polozkar pro Catii 0.0.10", 0), 0u);
}

TEST(AppIdentityTest, MarkersTellTheDevelopmentFolder) {
    const std::pair<const char*, bool> cases[] = {
        {"C:\\Program Files\\Polozkar", false},
        {"/home/jan/polozkar-dev/build/src/app", true},
        {"D:\\PolozkarVyvoj", true},
        {"/opt/polozkar-build", true},
        {"/opt/POLOZKAR-DEV", false}, // letter case as written
    };
    for (auto [folder, development] : cases)
        EXPECT_EQ(runsFromDevelopmentFolder(folder), development) << folder;
}

} // namespace
} // namespace polozkar
