#include "ui/window_reading.h"

#include "ui/exact_text_edit.h"
#include "ui/parts_list_model.h"
#include "ui/sheet_list_model.h"
#include "ui/summary_model.h"
#include "ui/tree_model.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace polozkar::ui {

namespace {

template <class Model> Model& modelOf(const QWidget& window, const char* view) {
    return *qobject_cast<Model*>(window.findChild<QAbstractItemView*>(view)->model());
}

} // namespace

QString statusText(const QWidget& window) {
    return window.findChild<QLabel*>("StatusBar1_panel1")->text();
}

QString rowCountText(const QWidget& window) {
    return window.findChild<QLabel*>("StatusBar1_panel2")->text();
}

TreeModel& treeModel(const QWidget& window) {
    return modelOf<TreeModel>(window, "TreeView1");
}

PartsListModel& partsList(const QWidget& window) {
    return modelOf<PartsListModel>(window, "ListView1");
}

SummaryModel& summary(const QWidget& window) {
    return modelOf<SummaryModel>(window, "ListView2");
}

SheetListModel& sheetList(const QWidget& window) {
    return modelOf<SheetListModel>(window, "ListView3");
}

QStringList processList(const QWidget& window) {
    const auto* list = window.findChild<QListWidget*>("List1");
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

std::optional<QString> fieldText(const QWidget& control) {
    if (const auto* edit = qobject_cast<const ExactTextEdit*>(&control))
        return edit->exactText();
    if (const auto* line = qobject_cast<const QLineEdit*>(&control))
        return line->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(&control))
        return combo->currentText();
    return std::nullopt;
}

std::optional<QStringList> pickList(const QWidget& control) {
    const auto* combo = qobject_cast<const QComboBox*>(&control);
    if (!combo)
        return std::nullopt;
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace polozkar::ui
