// The batch script: its lines, their parts, the escapes of values and row numbers.
#include "fuzz_check.h"
#include "ui/batch_script.h"

#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString script =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    int previous = 0;
    for (const polozkar::ui::ScriptLine& line : polozkar::ui::scriptLines(script)) {
        FUZZ_CHECK(line.number > previous);
        previous = line.number;
        FUZZ_CHECK(!line.action.contains(QLatin1Char(' ')) && !line.action.contains('\n'));
        FUZZ_CHECK(!line.name.contains(QLatin1Char(' ')));
        const QString value = polozkar::ui::unescapeValue(line.value);
        FUZZ_CHECK(polozkar::ui::unescapeValue(polozkar::ui::escapeValue(value)) == value);
        FUZZ_CHECK(!polozkar::ui::escapeValue(value).contains(QLatin1Char('\n')));
        if (std::optional<int> n = polozkar::ui::scriptRowNumber(line.value, 1000, true))
            FUZZ_CHECK(*n >= 0 && *n <= 1000);
    }
    return 0;
}
