#pragma once

#include <string_view>

namespace polozkar::catia {

// Where the walk of the product structure writes the tree text (Text1) and has the tree built
// from it. The window implements it; tests fake it.
class TreeTextSink {
public:
    virtual ~TreeTextSink() = default;

    virtual void clearTreeText() = 0;               // Text1 := ""
    virtual void zapsat(std::string_view line) = 0; // Text1 += CR LF + line
    virtual void rebuildTree() = 0;                 // throws polozkar::Error on a build error
};

} // namespace polozkar::catia
