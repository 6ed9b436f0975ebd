#pragma once

#include "core/error.h"

#include <functional>
#include <string>

namespace polozkar::test {

// The number of the Error that f throws (0 when it throws none), and its description.
inline long errorNumber(const std::function<void()>& f, std::string* description = nullptr) {
    try {
        f();
    } catch (const Error& e) {
        if (description)
            *description = e.description();
        return e.number();
    }
    return 0;
}

} // namespace polozkar::test
