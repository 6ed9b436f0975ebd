#pragma once

#include "catia/automation/automation_backend.h"
#include "catia/facade/facade_application.h"
#include "catia/facade/facade_table.h"

#include <optional>

namespace polozkar::catia {

// CATIA's documented switches for many calls in a row, held for one command on the fast path
// only. restore() gives back what was found at the command's end, where its error ends the
// command as any other; every other exit gives it back in the destructor, whose error is
// passed over for the one that ended the command. A CATIA that cannot read or set a switch
// leaves the command to go on without it.

// Application.RefreshDisplay False: CATIA does not redraw after each call.
class DisplayRefreshOff {
public:
    DisplayRefreshOff(CallMode mode, Application application);
    ~DisplayRefreshOff();
    DisplayRefreshOff(const DisplayRefreshOff&) = delete;
    DisplayRefreshOff& operator=(const DisplayRefreshOff&) = delete;

    void restore();

private:
    Application m_application;
    bool m_switched = false; // only a display that was on is switched, and given back on
};

// DrawingTable.ComputeMode CatTableComputeOFF: the table is laid out once, when it is filled.
class TableComputeOff {
public:
    // A table just added: CatTableComputeON at the end, as CATIA's own use case has it.
    static TableComputeOff newTable(CallMode mode, Table table);
    // A table the user made: its own mode, read first, at the end.
    static TableComputeOff existingTable(CallMode mode, Table table);
    ~TableComputeOff();
    TableComputeOff(const TableComputeOff&) = delete;
    TableComputeOff& operator=(const TableComputeOff&) = delete;

    void restore();

private:
    TableComputeOff(Table table, std::optional<long> restoreTo);

    Table m_table;
    std::optional<long> m_restoreTo; // set while switched off
};

} // namespace polozkar::catia
