#include "catia/commands/reference_key.h"

#include "catia/facade/facade_document.h"
#include "core/error.h"

namespace polozkar::catia {

std::optional<std::string> referenceKey(const Product& occurrence, std::string_view partNumber) {
    try {
        Product reference = occurrence.ReferenceProduct();
        Document document(reference.Parent());
        std::string fullName = document.FullName();
        // A component stored in its assembly's document has that document as its Parent too;
        // only the document's own top product is the one that file holds.
        if (fullName.empty() || !document.Product().sameAs(reference))
            return std::nullopt;
        // The length keeps the two parts apart whatever they contain.
        return std::to_string(fullName.size()) + ":" + fullName + std::string(partNumber);
    } catch (const Error&) {
        // Only the literal walk's own calls may end the walk; these only save calls.
        return std::nullopt;
    }
}

} // namespace polozkar::catia
