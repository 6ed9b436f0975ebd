// The simulated-session file: read it, write it back, and read what was written.
#include "catia/sim/sim_session.h"
#include "core/error.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string written;
    try {
        written = polozkar::catia::sim::SimSession::fromJson(text, "fuzz.json")->toJson();
    } catch (const polozkar::Error& e) {
        FUZZ_CHECK(!e.description().empty());
        return 0;
    }
    // What the session writes is a session file that reads back to the same state.
    const std::string again = polozkar::catia::sim::SimSession::fromJson(written, "w")->toJson();
    FUZZ_CHECK(again == written);
    return 0;
}
