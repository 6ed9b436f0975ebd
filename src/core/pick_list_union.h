#pragma once

#include <string>
#include <vector>

namespace polozkar {

// The items of both sides of a pick list two writers changed: ours in our order, then each
// item of theirs that ours lacks, in their order (exact comparison, as the list grows).
std::vector<std::string> unionOfPickLists(const std::vector<std::string>& ours,
                                          const std::vector<std::string>& theirs);

} // namespace polozkar
