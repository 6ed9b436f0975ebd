#include "catia/sim/sim_session.h"

#include "catia/automation_errors.h"
#include "catia/sim/session_reader.h"
#include "catia/sim/session_writer.h"
#include "catia/sim/sim_application.h"
#include "catia/sim/sim_state.h"
#include "core/error.h"

#include <fstream>
#include <sstream>

namespace polozkar::catia::sim {

SimSession::SimSession(std::unique_ptr<SimState> state)
    : m_state(std::move(state)), m_application(handle(std::make_shared<SimApplication>(*m_state))) {
}

SimSession::~SimSession() = default;

std::unique_ptr<SimSession> SimSession::fromFile(const std::filesystem::path& file) {
    std::string name = file.string();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw Error(errc::FileNotFound, "Soubor relace CATIE " + name + " nenalezen");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof())
        throw Error(errc::PathFileAccess, "Soubor relace CATIE " + name + " nelze cist");
    return fromJson(text.str(), name);
}

std::unique_ptr<SimSession> SimSession::fromJson(const std::string& text,
                                                 std::string_view sourceName) {
    auto state = std::make_unique<SimState>();
    readSession(*state, text, sourceName);
    return std::unique_ptr<SimSession>(new SimSession(std::move(state)));
}

Object SimSession::createObject(std::string_view progId) {
    if (!isCatiaProgId(progId))
        throwCannotCreate(progId, "simulovana relace zna jen Catia.application");
    return m_application;
}

std::string SimSession::toJson() const {
    return writeSession(*m_state);
}

const std::vector<std::string>& SimSession::windows() const {
    return m_state->windows;
}

const std::vector<CallRecord>& SimSession::callLog() const {
    return m_state->tracker.log();
}

void SimSession::clearCallLog() {
    m_state->tracker.clearLog();
}

void SimSession::setCallLogEnabled(bool enabled) {
    m_state->tracker.setLogEnabled(enabled);
}

std::uint64_t SimSession::callCount() const {
    return m_state->tracker.callCount();
}

} // namespace polozkar::catia::sim
