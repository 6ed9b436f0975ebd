#include "core/sheet_list.h"

#include "core/parts_row.h"
#include "core/text_util.h"

namespace polozkar {

namespace {

SheetRow& appendRow(SheetList& list, std::string catiaName, bool checked) {
    SheetRow& row = list.rows.emplace_back();
    row.catiaName = std::move(catiaName);
    row.checked = checked;
    return row;
}

} // namespace

bool isDetailFlag(double flag) {
    return flag != 0;
}

SheetLoad::SheetLoad(SheetList& list) : m_list(list) {
    clearSheets(m_list);
}

void SheetLoad::addSheet(std::string name) {
    appendRow(m_list, std::move(name), false);
}

void SheetLoad::takeDetailFlag(double flag) {
    if (m_list.rows.empty())
        return;
    SheetRow& row = m_list.rows.back();
    if (isDetailFlag(flag))
        row.detailCode = "A" + formatPosition(++m_details);
    else
        row.checked = true;
}

std::string loadSheets(SheetList& list, std::span<const LoadedSheet> sheets) {
    SheetLoad load(list);
    for (const LoadedSheet& sheet : sheets) {
        load.addSheet(sheet.name);
        load.takeDetailFlag(sheet.detailFlag);
    }
    return loadedStatus(list);
}

std::string loadedStatus(const SheetList& list) {
    return "Sheets nacteny: " + std::to_string(list.rows.size());
}

std::optional<std::size_t> currentSheetRow(const SheetList& list) {
    if (list.focus && *list.focus < list.rows.size() && list.rows[*list.focus].selected)
        return list.focus;
    return std::nullopt;
}

bool applyNewName(SheetList& list, std::string_view text) {
    std::optional<std::size_t> row = currentSheetRow(list);
    if (!row)
        return false;
    list.rows[*row].newName = std::string(trimSpaces(text));
    return true;
}

void propagateSheetCheck(SheetList& list, std::size_t toggled) {
    if (toggled >= list.rows.size())
        return;
    const bool state = list.rows[toggled].checked;
    for (SheetRow& row : list.rows)
        if (row.selected)
            row.checked = state;
    for (SheetRow& row : list.rows)
        if (row.isDetail())
            row.checked = false;
}

std::size_t addNewSheetRow(SheetList& list) {
    appendRow(list, std::string(kNewSheetName), true);
    return list.rows.size() - 1;
}

bool deleteCurrentSheetRow(SheetList& list) {
    std::optional<std::size_t> row = currentSheetRow(list);
    if (!row)
        return false;
    list.rows.erase(list.rows.begin() + static_cast<std::ptrdiff_t>(*row));
    list.focus.reset();
    // The pressed row may be gone; the next press sets the drag anew in any case.
    list.drag = {};
    return true;
}

void clearSheets(SheetList& list) {
    list = {};
}

void fillTestRows(SheetList& list) {
    clearSheets(list);
    for (int i = 1; i <= 10; ++i)
        appendRow(list, "test " + std::to_string(i), false);
}

} // namespace polozkar
