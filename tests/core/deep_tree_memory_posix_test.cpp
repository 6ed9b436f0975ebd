// A test executable of its own: it reads the process's peak memory, which other tests in the
// same process would have raised already.
#include "core/tree.h"
#include "core/tree_text.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>

namespace polozkar {
namespace {

// The process's peak resident memory in bytes.
double peakBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024.0; // kilobytes on Linux
}

// A chain `depth` levels deep whose keys stay short, as a hand-made text may have them: the
// text grows linearly with the depth, and so must the tree.
std::string deepChain(int depth) {
    std::string text;
    zapsat(text, "0\tRoot");
    std::string parent = "Root";
    for (int level = 1; level <= depth; ++level) {
        const std::string key = "k" + std::to_string(level);
        zapsat(text, std::to_string(level) + "\tAssembly " + std::to_string(level) + "\t" + parent +
                         "\t" + key);
        parent = key;
    }
    zapsat(text, std::to_string(depth + 1) + "\tPart\t" + parent);
    return text;
}

TEST(DeepTree, MemoryStaysLinearInTheText) {
    const double before = peakBytes();
    constexpr int kDepth = 20000;
    const std::string text = deepChain(kDepth); // about 0.6 MB
    TreeBuildResult built = buildTree(text);
    ASSERT_FALSE(built.error);
    ASSERT_EQ(built.tree.size(), static_cast<std::size_t>(kDepth) + 2);
    // Each node's whole path alone would take 20,000^2 / 2 * 14 bytes, about 2.8 GB.
    EXPECT_EQ(built.tree.spreadTick(kDepth / 2, false).size(), std::size_t{kDepth / 2 + 2});
    EXPECT_TRUE(built.tree.node(kDepth / 2 - 1).ticked);
    EXPECT_LT(peakBytes() - before, 200.0 * 1024 * 1024);
}

} // namespace
} // namespace polozkar
