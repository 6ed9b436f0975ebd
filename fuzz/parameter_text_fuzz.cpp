// The table parameter text (Text2) as both table-creation commands read it.
#include "core/error.h"
#include "core/parameter_text.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (polozkar::WidthKey key : {polozkar::WidthKey::FullTable, polozkar::WidthKey::OneRow}) {
        try {
            polozkar::TableLayout layout = polozkar::parseTableLayout(text, key);
            if (layout.columnMap)
                FUZZ_CHECK(layout.columnMapLine >= 1);
        } catch (const polozkar::Error& e) {
            FUZZ_CHECK(e.number() == polozkar::errc::SubscriptOutOfRange);
            FUZZ_CHECK(!e.description().empty());
        }
    }
    return 0;
}
