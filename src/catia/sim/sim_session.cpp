#include "catia/sim/sim_session.h"

#include "catia/automation/automation_errors.h"
#include "catia/sim/sim_state.h"
#include "core/error.h"
#include "storage/file_bytes.h"
#include "storage/path_text.h"

namespace polozkar::catia::sim {

SimSession::SimSession(std::shared_ptr<SimState> state) : m_state(std::move(state)) {
    m_state->context->root = m_state;
}

SimSession::~SimSession() = default;

std::unique_ptr<SimSession> SimSession::fromFile(const std::filesystem::path& file,
                                                 const SessionSettings& settings) {
    std::string text;
    try {
        text = readFileBytes(file);
    } catch (const Error& e) {
        throw Error(e.number(), "Soubor relace CATIE: " + e.description());
    }
    return fromJson(text, pathToUtf8(file), settings);
}

std::unique_ptr<SimSession> SimSession::fromJson(const std::string& text,
                                                 std::string_view sourceName,
                                                 const SessionSettings& settings) {
    auto state = std::make_shared<SimState>();
    state->read(text, sourceName);
    state->context->decimalSeparator = settings.decimalSeparator;
    return std::unique_ptr<SimSession>(new SimSession(std::move(state)));
}

Object SimSession::createObject(std::string_view progId) {
    if (!isCatiaProgId(progId))
        throwCannotCreate(progId, "simulovana relace zna jen Catia.application");
    return m_state->application.object(*m_state);
}

std::string SimSession::toJson() const {
    return m_state->write();
}

bool SimSession::activate(std::string_view documentName) {
    for (const auto& document : m_state->documents)
        if (document->name == documentName) {
            m_state->active = document;
            return true;
        }
    return false;
}

bool SimSession::activateSheet(std::size_t sheet) {
    SimDocument* document = m_state->active.get();
    if (!document || sheet < 1 || sheet > document->sheets.size())
        return false;
    document->activeSheet = document->sheets[sheet - 1];
    ++m_state->context->changes;
    return true;
}

bool SimSession::pickTable(std::size_t view, std::size_t table) {
    SimDocument* document = m_state->active.get();
    if (!document || !document->activeSheet)
        return false;
    if (table == 0) {
        document->selection.clear();
        ++m_state->context->changes;
        return true;
    }
    const auto& views = document->activeSheet->views;
    if (view < 1 || view > views.size() || table < 1 || table > views[view - 1]->tables.size())
        return false;
    SimTable& picked = *views[view - 1]->tables[table - 1];
    document->selection.assign(1, &picked);
    document->selectionLineWidth = picked.lineWidth;
    ++m_state->context->changes;
    return true;
}

const std::vector<std::string>& SimSession::windows() const {
    return m_state->windows;
}

const std::vector<CallRecord>& SimSession::callLog() const {
    return m_state->context->tracker.log();
}

void SimSession::clearCallLog() {
    m_state->context->tracker.clearLog();
}

void SimSession::setCallLogEnabled(bool enabled) {
    m_state->context->tracker.setLogEnabled(enabled);
}

std::uint64_t SimSession::callCount() const {
    return m_state->context->tracker.callCount();
}

} // namespace polozkar::catia::sim
