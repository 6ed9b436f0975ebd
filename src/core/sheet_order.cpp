/*
 * Compares the sheet list with the parts list, appends new rows to it, and works out sheet orders
 * and names. The functions share no state, and only addNewSheetRows changes its list; the others
 * return a result. Requests that cannot be met throw an Error before anything is changed.
 */
#include "core/sheet_order.h"

#include "core/error.h"
#include "core/number_text.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

namespace polozkar {

std::optional<MissingSheets> countMissingSheets(const SheetList& list, const PartsList& parts,
                                                bool firstIsAssembly) {
    if (list.rows.empty() || parts.empty())
        return std::nullopt;
    // Counts by the text in the sheet cell, not by the row's check mark.
    const auto withSheet = std::count_if(
        parts.begin(), parts.end(), [](const PartsRow& r) { return !r.cells[ColSheet].empty(); });
    const auto present = std::count_if(list.rows.begin(), list.rows.end(),
                                       [](const SheetRow& r) { return r.checked; });
    // The counts are signed, so a surplus comes out negative: 3 rows with a sheet, the assembly
    // sheet and 5 checked rows give 3 + 1 - 5 = -1.
    const auto needed = withSheet + (firstIsAssembly ? 1 : 0);
    MissingSheets result;
    result.text7 = std::to_string(needed - present);
    result.status = "Schazi:   listu " + std::to_string(withSheet) +
                    (firstIsAssembly ? " + sestava " : "") + " - catie " + std::to_string(present);
    return result;
}

std::size_t addNewSheetRows(SheetList& list, std::string_view count) {
    const double wanted = std::floor(leadingNumber(count));
    // Negated so that a NaN ends here too. A count of 0.9 floors to 0 and adds nothing; 2.7 adds 2
    // rows.
    if (!(wanted >= 1))
        return 0;
    // The inner min keeps the unsigned subtraction from wrapping when the list is already longer
    // than the limit; the room left is then 0. The comparison is made in double, before the cast
    // below, because casting a value that size_t cannot hold is undefined.
    if (wanted > static_cast<double>(kMaxSheetRows - std::min(list.rows.size(), kMaxSheetRows)))
        throw Error(errc::Overflow,
                    "Pridat Sheety: " + shortestNumberText(wanted) +
                        " novych listu je prilis mnoho, seznam listu pojme nejvyse " +
                        std::to_string(kMaxSheetRows) + " radku (ted " +
                        std::to_string(list.rows.size()) + ")");
    const auto n = static_cast<std::size_t>(wanted);
    for (std::size_t i = 0; i < n; ++i)
        addNewSheetRow(list);
    return n;
}

std::vector<long> planSheetReorder(const SheetList& list,
                                   std::span<const std::string> drawingSheets) {
    if (list.rows.empty())
        throw Error(errc::SubscriptOutOfRange,
                    "Presun listu: seznam listu je prazdny, neni z ceho udelat poradi");
    // The first sheet of each name, found at once for every row: linear in the list.
    std::unordered_map<std::string_view, long> first;
    first.reserve(drawingSheets.size());
    // emplace leaves an existing key alone, so a repeated name keeps its first position: A, B, A
    // maps A to 1 and B to 2. The keys are views into drawingSheets, not copies.
    for (std::size_t i = 0; i < drawingSheets.size(); ++i)
        first.emplace(drawingSheets[i], static_cast<long>(i) + 1);
    std::vector<long> order;
    order.reserve(list.rows.size());
    for (std::size_t i = 0; i < list.rows.size(); ++i) {
        const std::string& name = list.rows[i].catiaName;
        auto it = first.find(name);
        if (it == first.end())
            throw Error(errc::InvalidArgument, "Presun listu: list \"" + name + "\" (radek " +
                                                   std::to_string(i + 1) +
                                                   " seznamu listu) ve vykresu neni");
        order.push_back(it->second);
    }
    return order;
}

std::string detailFlagText(double flag) {
    return isDetailFlag(flag) ? "True" : "False";
}

ClockSheetName clockSheetName(std::chrono::duration<double> sinceMidnight) {
    // Narrowed to float first, so the text is made from the same value that is returned beside it.
    const auto seconds = static_cast<float>(sinceMidnight.count());
    return {seconds, shortestNumberText(seconds)};
}

} // namespace polozkar
