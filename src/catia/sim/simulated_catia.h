#pragma once

#include "catia/automation/automation_backend.h"
#include "catia/sim/session_settings.h"
#include "catia/sim/session_snapshot.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace polozkar::catia::sim {

class SimSession;

// A simulated CATIA session as batch mode and --save-session see it: where the program's
// automation calls go, and what a script may ask of the session beyond those calls. The session
// may live in this process or behind an automation server.
class SimulatedCatia {
public:
    virtual ~SimulatedCatia() = default;

    virtual AutomationBackend& automation() = 0;
    // The top-level window titles the session shows.
    virtual std::vector<std::string> windows() = 0;
    // The session's state in the session-file format.
    virtual std::string toJson() = 0;
    // What the session's own window shows of it; read from toJson unless the session has a
    // nearer way.
    virtual SessionSnapshot snapshot();
    // The open document of that name becomes the active one; false when none is open.
    virtual bool activate(std::string_view documentName) = 0;
    // The calls the session got since the last time, one line each; the log starts anew.
    virtual std::vector<std::string> takeCallLog() = 0;
    // A person's clicks in CATIA's window on the active drawing (SimSession::activateSheet and
    // pickTable): the sheet's tab, a table of the active sheet (0: beside every table).
    virtual bool activateSheet(std::size_t sheet) = 0;
    virtual bool pickTable(std::size_t view, std::size_t table) = 0;
};

// Opens the session of a session file, with the settings of the system the program runs on;
// errors in the file throw polozkar::Error naming the file and the place.
using SimulatedCatiaOpener = std::function<std::unique_ptr<SimulatedCatia>(
    const std::filesystem::path& file, const SessionSettings& settings)>;

// The session of a file, simulated in this process.
std::unique_ptr<SimulatedCatia> openInProcess(const std::filesystem::path& file,
                                              const SessionSettings& settings = {});
// A session made elsewhere (a test's), simulated in this process.
std::unique_ptr<SimulatedCatia> inProcess(std::unique_ptr<SimSession> session);

} // namespace polozkar::catia::sim
