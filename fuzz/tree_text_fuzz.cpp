// The tree text as the walk or a user leaves it in Text1: build the tree, list the ticked
// parts, spread one tick.
#include "core/error.h"
#include "core/parts_list_builder.h"
#include "core/tree.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    // The first byte chooses the node that gets the tick, the rest is the text.
    const unsigned choice = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    polozkar::TreeBuildResult built = polozkar::buildTree(text);
    polozkar::Tree& tree = built.tree;
    for (const polozkar::Node& node : tree.nodes()) {
        FUZZ_CHECK(node.ticked == !built.error);
        FUZZ_CHECK(node.parent < static_cast<int>(tree.size()));
    }

    polozkar::PartsListBuild list = polozkar::buildPartsList(tree);
    FUZZ_CHECK(list.rows.size() <= tree.size());

    if (!tree.empty()) {
        const int node = static_cast<int>(choice % tree.size());
        const bool ticked = (choice & 0x80) != 0;
        for (int changed : tree.spreadTick(node, ticked))
            FUZZ_CHECK(tree.node(changed).ticked == ticked);
        FUZZ_CHECK(tree.node(node).ticked == ticked);
        polozkar::buildPartsList(tree);
    }
    return 0;
}
