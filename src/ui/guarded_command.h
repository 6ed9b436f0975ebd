#pragma once

#include <QString>
#include <functional>

namespace polozkar::ui {

class StatusPanels;

// Runs a window command that does not go through CATIA: any error it throws, out of memory
// included, ends it with the error in the common form as the status text, not the program.
// `activity` names the command in the descriptions of errors that carry no text of their own.
void runGuarded(StatusPanels& status, const char* activity, const std::function<void()>& body);

} // namespace polozkar::ui
