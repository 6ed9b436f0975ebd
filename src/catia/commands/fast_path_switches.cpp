#include "catia/commands/fast_path_switches.h"

#include "core/error.h"

namespace polozkar::catia {

DisplayRefreshOff::DisplayRefreshOff(CallMode mode, Application application)
    : m_application(std::move(application)) {
    if (mode != CallMode::Fast)
        return;
    try {
        if (!m_application.RefreshDisplay())
            return;
        m_application.setRefreshDisplay(false);
        m_switched = true;
    } catch (const Error&) {
        // Only a speed-up is lost.
    }
}

DisplayRefreshOff::~DisplayRefreshOff() {
    try {
        restore();
    } catch (...) {
        // The command has ended with an error of its own.
    }
}

void DisplayRefreshOff::restore() {
    if (!m_switched)
        return;
    m_switched = false;
    m_application.setRefreshDisplay(true);
}

TableComputeOff::TableComputeOff(Table table, std::optional<long> restoreTo)
    : m_table(std::move(table)) {
    if (!restoreTo || *restoreTo == CatTableComputeOFF)
        return;
    try {
        m_table.setComputeMode(CatTableComputeOFF);
        m_restoreTo = restoreTo;
    } catch (const Error&) {
        // Only a speed-up is lost.
    }
}

TableComputeOff TableComputeOff::newTable(CallMode mode, Table table) {
    std::optional<long> restoreTo;
    if (mode == CallMode::Fast)
        restoreTo = CatTableComputeON;
    return TableComputeOff(std::move(table), restoreTo);
}

TableComputeOff TableComputeOff::existingTable(CallMode mode, Table table) {
    std::optional<long> restoreTo;
    if (mode == CallMode::Fast) {
        try {
            restoreTo = table.ComputeMode();
        } catch (const Error&) {
            // Only a speed-up is lost.
        }
    }
    return TableComputeOff(std::move(table), restoreTo);
}

TableComputeOff::~TableComputeOff() {
    try {
        restore();
    } catch (...) {
        // The command has ended with an error of its own.
    }
}

void TableComputeOff::restore() {
    if (!m_restoreTo)
        return;
    const long mode = *m_restoreTo;
    m_restoreTo.reset();
    m_table.setComputeMode(mode);
}

} // namespace polozkar::catia
