#pragma once

#include "catia/automation/dispatch.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace polozkar::catia::sim {

// Argument checks of the simulated members; every failure names the member. A text converts
// to a number under decimalSeparator alone (the session's, as automation converts a text under
// the caller's regional settings).

void expectArgCount(std::string_view member, std::span<const Value> args, std::size_t count);

// A whole number (an index, a count, a code): numbers, numeric texts, Empty as 0.
long long wholeArg(std::string_view member, const Value& v, std::string_view decimalSeparator);

// A size (width, height, font size, line width): a number, or a text that reads as a number;
// Empty, an empty or a non-numeric text are refused with error -2147024809.
double sizeArg(std::string_view member, const Value& v, std::string_view decimalSeparator);

// A coordinate: like a size, but Empty counts as 0.
double coordinateArg(std::string_view member, const Value& v, std::string_view decimalSeparator);

// A text: numbers become their text, Empty the empty text.
std::string textArg(std::string_view member, const Value& v);

// An index from 1 to count.
std::size_t indexArg(std::string_view member, const Value& v, std::size_t count,
                     std::string_view what, std::string_view decimalSeparator);

} // namespace polozkar::catia::sim
