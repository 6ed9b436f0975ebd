#include "storage/program_files.h"

#include <gtest/gtest.h>

namespace polozkar {
namespace {

TEST(ProgramFiles, NamesBesideTheProgram) {
    const std::filesystem::path dir = "/opt/polozkar";
    EXPECT_EQ(lastListPath(dir), dir / "list.txt");
    EXPECT_EQ(tablesFolder(dir), dir / "Tabulky");
    EXPECT_EQ(pickListPath(dir, "Material"), dir / "Material.txt");
    EXPECT_EQ(pickListPath(dir, "Poznamka"), dir / "Poznamka.txt");
}

} // namespace
} // namespace polozkar
