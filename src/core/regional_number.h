#pragma once

#include <string>
#include <string_view>

namespace polozkar {

// A number as the system's regional settings write it, the decimal separator given by the
// caller: at most 15 significant digits, no leading blank, no digit grouping, no trailing
// zeros; exponent form ("1E+15", "1,5E-07") below 0.0001 and from 10^15 up.
std::string regionalNumber(double value, std::string_view decimalSeparator);

// The same after rounding to two decimal places, a half to the even neighbour. The half is
// judged on the 15-digit decimal form, so 2.675 gives 2.68 although its double lies below.
std::string regionalNumberRounded(double value, std::string_view decimalSeparator);

} // namespace polozkar
