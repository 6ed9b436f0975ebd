#pragma once

#include <QString>

namespace polozkar::ui {

// Shows a usage error to a user who started the program without a console: a message box on
// Windows, where a program with windows has no standard error to see; nothing elsewhere. It
// needs no QApplication.
void showUsageMessage(const QString& text);

} // namespace polozkar::ui
