#pragma once

#include "core/error.h"

#include <gmock/gmock.h>

namespace polozkar::test {

// Matches a callable that throws polozkar::Error with this number and a description that
// matches text: EXPECT_THAT([&] { read(file); }, ThrowsError(53, HasSubstr("list.txt"))).
template <typename TextMatcher = decltype(::testing::_)>
auto ThrowsError(long number, TextMatcher text = ::testing::_) {
    return ::testing::Throws<Error>(
        ::testing::AllOf(::testing::Property("number", &Error::number, number),
                         ::testing::Property("description", &Error::description, text)));
}

} // namespace polozkar::test
