#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace polozkar {

// The default table parameter text: twelve lines, each ended by CR LF.
const std::string& defaultParameterText();

// Which width line a table-creation command reads: "/sirka" for the table of the whole parts
// list, "/sirka1" for the one-row table.
enum class WidthKey { FullTable, OneRow };

inline constexpr std::size_t LayoutColumns = 7;
using LayoutEntries = std::array<std::string, LayoutColumns>;
using LayoutSizes = std::array<double, LayoutColumns>;

// The parameter text parsed: one field per key, unset until a line of its key occurs. Text
// fields keep the typed text unchanged (an empty text is set, not unset); number fields, the
// sizes among them, hold the leading-number reading of their value with "." or "," as the
// decimal separator (parameterNumber), so that they reach CATIA as numbers whatever the
// regional settings.
struct TableLayout {
    std::optional<LayoutEntries> columnMap; // "/razeni"
    std::size_t columnMapLine = 0;          // 1-based line it came from, for error messages
    std::optional<LayoutSizes> widths;      // "/sirka" or "/sirka1"
    std::optional<LayoutEntries> headers;   // "/hlavicka"
    std::optional<double> row1Height;       // "/vyska1"
    std::optional<double> otherRowHeight;   // "/vyska2"
    std::optional<std::string> fontName;    // "/fontname"
    std::optional<double> x;                // "/pozice", first value
    std::optional<double> y;                // "/pozice", second value
    std::optional<double> freeRows;         // "/volny"
    std::optional<double> headerFontSize;   // "/fontsize1"
    std::optional<double> bodyFontSize;     // "/fontsize2"
    std::optional<double> lineThickness;    // "/tlouska_cary"
    std::optional<double> anchorPoint;      // "/AnchorPoint"
};

// Lines end at CR LF only, fields at ";"; keys match exactly and the last line of a key wins;
// unknown keys and lines without ";" are skipped. A key line with fewer values than its key
// needs throws error 9 naming the line and the key.
TableLayout parseTableLayout(std::string_view text, WidthKey widthKey);

} // namespace polozkar
