#pragma once

#include <QString>
#include <string>

class QWidget;

namespace polozkar::ui {

class Dialogs;
class PartsListModel;
class StatusPanels;
class UserNotices;

// What the main window shares with its tabs.
struct TabContext {
    QWidget& window; // parent of dialogs and popup menus
    StatusPanels& status;
    PartsListModel& partsList; // ListView1's rows, read by every tab
    Dialogs& dialogs;
    // Messages without a question to ask; the start-up's come in one box.
    UserNotices& notices;
    QString programDir; // files beside the program
    // Of the regional settings ("," in Czech): numbers the user reads and writes take it.
    std::string decimalSeparator;
};

} // namespace polozkar::ui
