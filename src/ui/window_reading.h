#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace polozkar::ui {

class PartsListModel;
class SheetListModel;
class SummaryModel;
class TreeModel;

// The main window as the batch mode's dump and the tests read it: its controls found by the
// object names both address them by. The window always holds the controls named here.

QString statusText(const QWidget& window);        // StatusBar1, panel 1
QString rowCountText(const QWidget& window);      // StatusBar1, panel 2
TreeModel& treeModel(const QWidget& window);      // TreeView1
PartsListModel& partsList(const QWidget& window); // ListView1
SummaryModel& summary(const QWidget& window);     // ListView2
SheetListModel& sheetList(const QWidget& window); // ListView3
QStringList processList(const QWidget& window);   // List1's entries

// The whole text of a text field (an ExactTextEdit's exactly) or the edit text of a combo box;
// none for another control.
std::optional<QString> fieldText(const QWidget& control);
// A combo box's pick list; none for another control.
std::optional<QStringList> pickList(const QWidget& control);

} // namespace polozkar::ui
