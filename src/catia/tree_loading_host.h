#pragma once

#include "catia/command_host.h"

#include <string_view>

namespace polozkar::catia {

// The tree loading also writes the tree text and has the tree rebuilt from it.
class TreeLoadingHost : public CommandHost {
public:
    virtual void clearTreeText() = 0;               // Text1 := ""
    virtual void zapsat(std::string_view line) = 0; // Text1 += CR LF + line
    virtual void rebuildTree() = 0;                 // throws polozkar::Error on a build error
};

} // namespace polozkar::catia
