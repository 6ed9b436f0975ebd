#pragma once

#include "core/tree.h"
#include "core/tree_text.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace polozkar::test {

// A tree text from lines whose fields are written with "/" for TAB, as the walk writes it.
inline std::string treeText(std::initializer_list<std::string> lines) {
    std::string text;
    for (std::string line : lines) {
        std::replace(line.begin(), line.end(), '/', '\t');
        zapsat(text, line);
    }
    return text;
}

inline Tree built(const std::string& text) {
    TreeBuildResult r = buildTree(text);
    EXPECT_FALSE(r.error.has_value()) << commonForm(*r.error);
    return std::move(r.tree);
}

} // namespace polozkar::test
