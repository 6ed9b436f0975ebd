#pragma once

#include "catia/commands/command_host.h"

#include <functional>
#include <string_view>

namespace polozkar::catia {

// Runs one command body on the host. The body reports through the host it is given, which
// keeps track of what the body changed: the commands are disabled at the first point that
// lets window messages run, and at every end the pointer, the progress bar and the commands
// are restored, each exactly once. Any error ends the body through the error exit: normal
// pointer, then the error in the common form (number, one blank, description) as the status
// text; so does a stop the user asked for ("Preruseno uzivatelem"), noticed at the body's next
// status, progress or message point. The host chooses where the body runs. `activity` names the
// command in the descriptions of errors that carry no text of their own.
void runCommand(CommandHost& host, std::string_view activity,
                const std::function<void(CommandHost&)>& body);

} // namespace polozkar::catia
