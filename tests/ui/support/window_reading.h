#pragma once

#include "ui/exact_text_edit.h"
#include "ui/parts_list_model.h"
#include "ui/summary_model.h"
#include "ui/tree_model.h"
#include "ui/window_reading.h"

// The tests reach these controls themselves as well.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QWidget>
#include <string>
#include <vector>

namespace polozkar::ui::test {

// What the main window shows, read as the batch mode's dump reads it (ui/window_reading.h:
// statusText, rowCountText, partsList, treeModel, summary, sheetList), and in the forms the
// tests compare.

// The whole text of a text field or combo box.
inline QString exactText(const QWidget& window, const char* name) {
    return fieldText(*window.findChild<QWidget*>(name)).value();
}

inline QString treeText(const QWidget& window) {
    return exactText(window, "Text1");
}

// The grid's names, top to bottom, one after another.
inline std::string gridNames(const QWidget& window) {
    std::string out;
    for (const PartsRow& r : partsList(window).rows())
        out += r.cells[ColName];
    return out;
}

// The items of a combo box's pick list.
inline std::vector<std::string> comboItems(const QWidget& window, const char* combo) {
    const QStringList list = pickList(*window.findChild<QWidget*>(combo)).value();
    std::vector<std::string> items;
    for (const QString& item : list)
        items.push_back(item.toStdString());
    return items;
}

} // namespace polozkar::ui::test
