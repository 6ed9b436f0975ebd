#include "core/sheet_naming.h"

#include "core/error.h"
#include "core/number_text.h"
#include "core/regional_number.h"
#include "core/text_util.h"

#include <algorithm>
#include <cmath>

namespace polozkar {

namespace {

bool hasSheetNumber(const PartsRow& row) {
    return !row.cells[ColSheet].empty();
}

std::size_t rowsWithSheetNumber(const PartsList& parts) {
    return static_cast<std::size_t>(std::count_if(parts.begin(), parts.end(), hasSheetNumber));
}

constexpr const char* kAssemblySheetName = "1.Sestava";

} // namespace

void checkSheetNumbers(std::string_view command, double first, long long count) {
    // Past 2^53 a double no longer holds every whole number: two sheets would get one name.
    constexpr double kExactLimit = 9007199254740992.0;
    if (count <= 0)
        return;
    // first + count - 1 is not computed: it would round to the limit itself.
    if (std::isfinite(first) && first >= -kExactLimit &&
        first <= kExactLimit - static_cast<double>(count - 1))
        return;
    throw Error(errc::Overflow, std::string(command) + ": cisla listu od " +
                                    shortestNumberText(first) + " (" + std::to_string(count) +
                                    " listu) nelze zapsat presne, nejvyse " +
                                    shortestNumberText(kExactLimit));
}

std::optional<std::string> numberCheckedSheets(SheetList& list, std::string_view firstNumber,
                                               std::string_view decimalSeparator) {
    if (list.rows.empty())
        return std::nullopt;
    double n = leadingNumber(firstNumber);
    const auto checked = std::count_if(list.rows.begin(), list.rows.end(),
                                       [](const SheetRow& row) { return row.checked; });
    checkSheetNumbers("Cislovat Sheet od", n, checked);
    for (SheetRow& row : list.rows) {
        if (!row.checked)
            continue;
        row.newName = regionalNumber(n, decimalSeparator);
        n += 1;
    }
    return "Ocislovano: " + regionalNumber(n - 1, decimalSeparator);
}

std::optional<std::string> nameSheetsFromPartsList(SheetList& list, const PartsList& parts,
                                                   bool firstIsAssembly) {
    if (list.rows.empty())
        return std::nullopt;
    std::vector<std::string> names;
    if (firstIsAssembly)
        names.emplace_back(kAssemblySheetName);
    long long k = 1;
    for (const PartsRow& row : parts) {
        if (names.size() == kPartsNameTableSize)
            break;
        if (hasSheetNumber(row))
            names.push_back(std::to_string(++k) + "." + row.name());
    }
    std::size_t j = 0;
    for (SheetRow& row : list.rows) {
        if (!row.checked)
            continue;
        if (j == kPartsNameTableSize)
            break;
        row.newName = j < names.size() ? names[j] : std::string();
        ++j;
    }
    return "Pojmenovano: " + std::to_string(j);
}

std::vector<SheetRenameStep> planSheetRename(const SheetList& list) {
    std::vector<SheetRenameStep> steps;
    for (const SheetRow& row : list.rows) {
        if (!row.checked || row.newName.empty())
            continue;
        const auto kind = row.catiaName == kNewSheetName ? SheetRenameStep::Kind::Add
                                                         : SheetRenameStep::Kind::Rename;
        steps.push_back({kind, row.catiaName, row.newName});
    }
    return steps;
}

std::string renamedStatus(std::size_t handled) {
    return "Prejmenovano: " + std::to_string(handled);
}

std::string defaultSheetRange(const PartsList& parts) {
    return "1-" + std::to_string(10 + rowsWithSheetNumber(parts));
}

SheetRangeAnswer parseSheetRange(std::string_view answer) {
    SheetRangeAnswer result;
    if (answer.empty())
        return result;
    const std::vector<std::string_view> parts = splitView(trimSpaces(answer), "-");
    if (parts.size() != 2) {
        result.kind = SheetRangeAnswer::Kind::Wrong;
        return result;
    }
    result.kind = SheetRangeAnswer::Kind::Range;
    result.first = leadingNumber(parts[0]);
    const double count = std::nearbyint(leadingNumber(parts[1]) - result.first + 1);
    // Past a billion the drawing runs out of sheets long before the count does.
    constexpr double kCountLimit = 1e9;
    result.count =
        std::isnan(count) ? 0 : static_cast<long long>(std::clamp(count, -1.0, kCountLimit));
    return result;
}

double rangeSheetNumber(const SheetRangeAnswer& range, long long position) {
    return range.first + static_cast<double>(position - 1);
}

std::optional<std::vector<SheetPositionName>>
planNamesByPosition(const PartsList& parts, YesNoCancel answer,
                    const std::function<long()>& sheetCount) {
    if (answer == YesNoCancel::Cancel)
        return std::nullopt;
    const bool assembly = answer == YesNoCancel::Yes;
    std::vector<std::string> names;
    if (assembly)
        names.emplace_back(kAssemblySheetName);
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (hasSheetNumber(parts[i]))
            names.push_back(std::to_string(i + (assembly ? 2 : 1)) + "." + parts[i].name());
    if (names.size() > kPositionNameTableSize)
        throw Error(errc::SubscriptOutOfRange, "Sheet nazvy: " + std::to_string(names.size()) +
                                                   " jmen listu, tabulka jmen pojme nejvyse " +
                                                   std::to_string(kPositionNameTableSize));
    std::vector<SheetPositionName> plan;
    const std::size_t n =
        std::min<std::size_t>(names.size(), static_cast<std::size_t>(std::max(sheetCount(), 0L)));
    for (std::size_t j = 0; j < n; ++j)
        plan.push_back({static_cast<long>(j + 1), std::move(names[j])});
    return plan;
}

} // namespace polozkar
