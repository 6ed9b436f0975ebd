#include "core/pick_list_union.h"

#include "core/grid_ops.h"

namespace polozkar {

std::vector<std::string> unionOfPickLists(const std::vector<std::string>& ours,
                                          const std::vector<std::string>& theirs) {
    std::vector<std::string> items = ours;
    for (const std::string& item : theirs)
        growPickList(items, item);
    return items;
}

} // namespace polozkar
