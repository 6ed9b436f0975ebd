#pragma once

#include <optional>
#include <string>

namespace polozkar::catia::sim {

// A configured failure: the call of member after `after` successful calls of it raises
// (number, description) once. With a part number, only the calls on products of that part
// number and on their collections of components count and raise.
struct SimFault {
    std::string member;
    std::optional<std::string> partNumber;
    long long after = 0;
    long number = 0;
    std::string description;
    bool fired = false;
};

} // namespace polozkar::catia::sim
