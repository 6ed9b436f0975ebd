#pragma once

#include "ui/exact_text_edit.h"
#include "ui/parts_list_model.h"
#include "ui/summary_model.h"
#include "ui/tree_model.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QWidget>
#include <string>
#include <vector>

namespace polozkar::ui::test {

// What the main window shows, read from its controls by their names.

inline QString statusText(const QWidget& window) {
    return window.findChild<QLabel*>("StatusBar1_panel1")->text();
}

inline QString rowCountText(const QWidget& window) {
    return window.findChild<QLabel*>("StatusBar1_panel2")->text();
}

inline QString exactText(const QWidget& window, const char* name) {
    return window.findChild<ExactTextEdit*>(name)->exactText();
}

inline QString treeText(const QWidget& window) {
    return exactText(window, "Text1");
}

template <class Model> Model& modelOf(const QWidget& window, const char* view) {
    return *qobject_cast<Model*>(window.findChild<QAbstractItemView*>(view)->model());
}

inline PartsListModel& partsList(const QWidget& window) {
    return modelOf<PartsListModel>(window, "ListView1");
}

// The grid's names, top to bottom, one after another.
inline std::string gridNames(const QWidget& window) {
    std::string out;
    for (const PartsRow& r : partsList(window).rows())
        out += r.cells[ColName];
    return out;
}

inline TreeModel& treeModel(const QWidget& window) {
    return modelOf<TreeModel>(window, "TreeView1");
}

inline const SummaryModel& summary(const QWidget& window) {
    return modelOf<SummaryModel>(window, "ListView2");
}

// The items of a combo box's pick list.
inline std::vector<std::string> comboItems(const QWidget& window, const char* combo) {
    std::vector<std::string> items;
    auto* box = window.findChild<QComboBox*>(combo);
    for (int i = 0; i < box->count(); ++i)
        items.push_back(box->itemText(i).toStdString());
    return items;
}

} // namespace polozkar::ui::test
