#pragma once

#include "catia/facade/facade_product.h"

#include <optional>
#include <string>
#include <string_view>

namespace polozkar::catia {

// What tells the reference product of an occurrence apart from every other one in the
// session: the full name of the document whose top product it is, with its part number.
// Nothing when that is not certain: a component stored in another document, a reference
// that is not its document's top product, or any call on the way that fails.
std::optional<std::string> referenceKey(const Product& occurrence, std::string_view partNumber);

} // namespace polozkar::catia
