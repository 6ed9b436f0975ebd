#pragma once

#include "catia/automation/automation_backend.h"
#include "catia/commands/command_host.h"
#include "catia/commands/tree_text_sink.h"

#include <string>
#include <string_view>

namespace polozkar::catia {

// How the walk reaches the occurrences. The literal walk asks CATIA for every one of them; the
// walk by reference asks for each distinct reference product's structure once and replays it
// for its later occurrences, with the same lines, statuses and counts (reference_walk.md).
enum class WalkMode { ByReference, Literal };

// "Nacteni stromu": walks the product structure of the active CATProduct depth first, writes
// one tree-text line per component occurrence into `tree`, reports progress and counts in the
// status text and has the tree rebuilt. Every error ends it through the error exit (normal
// pointer, then the error in the common form); lines written so far stay.
void loadProductTree(CommandHost& host, TreeTextSink& tree, AutomationBackend& backend,
                     WalkMode mode = WalkMode::ByReference);

// A part number as it can stand in the tree text: TAB, CR and LF each become one blank.
std::string treeTextName(std::string_view partNumber);

} // namespace polozkar::catia
