#include "ui/usage_message.h"

namespace polozkar::ui {

void showUsageMessage(const QString&) {
    // The line on standard error is the message: a program started here has a terminal or a
    // log that keeps it.
}

} // namespace polozkar::ui
