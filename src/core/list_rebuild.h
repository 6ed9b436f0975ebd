#pragma once

#include "core/parts_comparison.h"
#include "core/parts_row.h"

#include <string>

namespace polozkar {

// A parts list built anew from the tree, with the work typed into the earlier list kept.
struct ListRebuild {
    PartsList rows;
    // The earlier list against `rows`: new parts are added, parts that left are removed, kept
    // parts whose count, position or sheet number moved are changed.
    PartsComparison comparison;
};

// Every built row takes material, size, note and check from the first earlier row of the same
// name (exact, as names are compared everywhere); counts and positions stay the build's, and
// the sheet numbers follow the checks. Further earlier rows of a name are removed: their work
// has no row to go to, so the comparison names them.
ListRebuild carryOverWork(const PartsList& earlier, PartsList built);

// The status text after a rebuild: "Aktualizace listu ok: pridano 1, odebrano 0, zmeneno 2".
std::string rebuildStatus(const PartsComparison& comparison);

} // namespace polozkar
