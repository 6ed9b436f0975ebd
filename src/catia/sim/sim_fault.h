#pragma once

#include <string>

namespace polozkar::catia::sim {

// A configured failure: the call of member after `after` successful calls of it raises
// (number, description) once.
struct SimFault {
    std::string member;
    long long after = 0;
    long number = 0;
    std::string description;
    bool fired = false;
};

} // namespace polozkar::catia::sim
