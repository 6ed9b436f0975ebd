#include "core/written_table.h"

#include "core/number_text.h"

#include <cmath>
#include <cstdint>

namespace polozkar {

namespace {

// CatTablePosition runs from CatTableTopLeft (0) to CatTableBottomRight (8).
constexpr long kLastAnchorPoint = 8;

std::string describe(const PlanValue& v) {
    if (const std::string* text = std::get_if<std::string>(&v))
        return "\"" + *text + "\"";
    return {};
}

// A size or a font size as CATIA takes it: a number, or a text that reads as one.
double sizeOf(const PlanValue& v, const std::string& what) {
    if (const double* number = std::get_if<double>(&v))
        return *number;
    if (const std::string* text = std::get_if<std::string>(&v)) {
        if (std::optional<double> d = readNumberText(*text))
            return *d;
        if (!text->empty())
            throw Error(errc::InvalidArgument, what + ": velikost " + describe(v) + " neni cislo");
    }
    throw Error(errc::InvalidArgument, what + ": prazdna velikost");
}

double coordinateOf(const PlanValue& v, const std::string& what) {
    if (std::holds_alternative<std::monostate>(v))
        return 0;
    if (const double* number = std::get_if<double>(&v))
        return *number;
    if (std::optional<double> d = readNumberText(std::get<std::string>(v)))
        return *d;
    throw Error(errc::InvalidArgument, what + ": souradnice " + describe(v) + " neni cislo");
}

std::string textOf(const PlanValue& v) {
    if (const std::string* text = std::get_if<std::string>(&v))
        return *text;
    if (const double* number = std::get_if<double>(&v))
        return shortestNumberText(*number);
    return {};
}

// A whole number as automation passes a Long: a half to the even neighbour.
long long wholeOf(double value, const std::string& what) {
    const double whole = std::nearbyint(value);
    if (!(whole >= INT32_MIN && whole <= INT32_MAX))
        throw Error(errc::Overflow, what + ": " + shortestNumberText(value) + " je mimo rozsah");
    return static_cast<long long>(whole);
}

long anchorOf(const NewTablePlan& plan) {
    if (!plan.anchorPoint)
        return 0;
    const long long anchor = wholeOf(*plan.anchorPoint, "/AnchorPoint");
    if (anchor < 0 || anchor > kLastAnchorPoint)
        throw Error(errc::InvalidArgument, "/AnchorPoint: kotva " + std::to_string(anchor) +
                                               " neexistuje (platne 0 az 8)");
    return static_cast<long>(anchor);
}

} // namespace

WrittenTable writtenTable(const NewTablePlan& plan) {
    WrittenTable t;
    const auto rows = static_cast<std::size_t>(plan.rows);
    const auto columns = static_cast<std::size_t>(plan.columns);
    t.x = coordinateOf(plan.x, "/pozice x");
    t.y = coordinateOf(plan.y, "/pozice y");
    t.rowSizes.assign(rows, sizeOf(plan.otherRowHeight, "/vyska2"));
    t.columnSizes.assign(columns, plan.initialColumnWidth);
    // The errors come in the order of the calls.
    if (plan.anchorBeforeRowSize)
        t.anchorPoint = anchorOf(plan);
    if (rows > 0)
        t.rowSizes[0] = sizeOf(plan.row1Height, "/vyska1");
    if (!plan.anchorBeforeRowSize)
        t.anchorPoint = anchorOf(plan);
    for (std::size_t j = 0; j < columns; ++j)
        t.columnSizes[j] = sizeOf(plan.columnWidths[j], "/sirka sloupec " + std::to_string(j + 1));
    t.fontSizes.resize(rows);
    for (std::size_t i = 0; i < rows; ++i)
        t.fontSizes[i] =
            sizeOf(plan.fontSize(static_cast<long>(i) + 1), i == 0 ? "/fontsize1" : "/fontsize2");
    t.cells.assign(rows * columns, std::string());
    for (std::size_t j = 0; j < columns && rows > 0; ++j)
        t.cells[j] = textOf(plan.headerTexts[j]);
    for (const PlanRow& row : plan.partRows) {
        const auto i = static_cast<std::size_t>(row.row - 1);
        for (std::size_t j = 0; j < row.cells.size() && j < columns; ++j)
            t.cells[i * columns + j] = textOf(row.cells[j]);
    }
    if (plan.failure)
        throw *plan.failure;
    if (plan.lineThickness)
        t.lineWidth = wholeOf(*plan.lineThickness, "/tlouska_cary");
    return t;
}

} // namespace polozkar
