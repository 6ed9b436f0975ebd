#pragma once

#include <memory>

namespace polozkar::catia::com {

// COM on the calling thread (the command runner's worker thread), apartment-threaded,
// initialised once and kept while anything holds it: the backend and every object it handed
// out. It ends on the thread that entered it, when the backend leaves the thread.
class ComApartment {
public:
    // The apartment of the calling thread, initialised on first use. Throws error 429 when the
    // thread cannot enter a single-threaded apartment.
    static std::shared_ptr<ComApartment> acquire();

    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    ComApartment() = default;
};

} // namespace polozkar::catia::com
