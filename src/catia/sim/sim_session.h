#pragma once

#include "catia/automation/automation_backend.h"
#include "catia/sim/call_record.h"
#include "catia/sim/session_settings.h"
#include "catia/sim/session_snapshot.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace polozkar::catia::sim {

struct SimState;

// An in-process CATIA session described by a session file (JSON): window titles, documents
// with product structures and drawings, and configured faults. It answers the automation
// calls the program makes, logs them, and writes its state back in the same format.
// Automation objects obtained from it share ownership of what they reach: they stay usable
// after the session has gone.
class SimSession : public AutomationBackend {
public:
    // Malformed or inconsistent input throws polozkar::Error naming the file and the place.
    static std::unique_ptr<SimSession> fromFile(const std::filesystem::path& file,
                                                const SessionSettings& settings = {});
    static std::unique_ptr<SimSession> fromJson(const std::string& text,
                                                std::string_view sourceName,
                                                const SessionSettings& settings = {});

    ~SimSession() override;

    Object createObject(std::string_view progId) override;

    // The session's state in the session-file format: every cell and text as an object, every
    // table with its sizes, the selection as it stands, the faults still to fire.
    std::string toJson() const;
    // What the session's own window shows of it, read from the state without the file format.
    SessionSnapshot snapshot() const;

    // The open document of that name becomes the active one, as when a person switches windows
    // in CATIA; false when no such document is open.
    bool activate(std::string_view documentName);

    // What a person does in CATIA's window on the active drawing. A click on a sheet's tab:
    // the sheet (position from 1) becomes the active sheet. A click on the drawing: the table
    // (view and table from 1, on the active sheet) becomes the whole selection, and the
    // selection's line width is the table's; table 0 (a click beside every table) empties the
    // selection, whatever the view. False, and nothing changed, where there is no such sheet or
    // table.
    bool activateSheet(std::size_t sheet);
    bool pickTable(std::size_t view, std::size_t table);

    // The top-level window titles the session shows.
    const std::vector<std::string>& windows() const;

    const std::vector<CallRecord>& callLog() const;
    void clearCallLog();
    // Logging costs a little per call; a long walk can switch it off. Calls are still counted.
    void setCallLogEnabled(bool enabled);
    std::uint64_t callCount() const;

private:
    explicit SimSession(std::shared_ptr<SimState> state);

    std::shared_ptr<SimState> m_state;
};

} // namespace polozkar::catia::sim
