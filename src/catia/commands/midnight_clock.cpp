#include "catia/commands/midnight_clock.h"

#include <ctime>

namespace polozkar::catia {

std::chrono::duration<double> localTimeSinceMidnight() {
    using namespace std::chrono;
    const system_clock::time_point now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    // Commands run on the one user-interface thread, so the shared result of localtime is safe.
    const std::tm* local = std::localtime(&whole);
    if (!local)
        return duration<double>(0);
    const duration<double> fraction = now - system_clock::from_time_t(whole);
    return duration<double>(local->tm_hour * 3600.0 + local->tm_min * 60.0 + local->tm_sec) +
           fraction;
}

} // namespace polozkar::catia
