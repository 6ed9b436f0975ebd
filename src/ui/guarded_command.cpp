/*
 * Runs a command body and turns whatever it throws into a status text, so the caller can go on as
 * after a normal return. An Error is shown as it is; other exceptions are first wrapped in one
 * that names the activity.
 */
#include "ui/guarded_command.h"

#include "core/error.h"
#include "ui/status_panels.h"

#include <exception>
#include <new>
#include <string>

namespace polozkar::ui {

void runGuarded(StatusPanels& status, const char* activity, const std::function<void()>& body) {
    auto show = [&](const Error& e) {
        try {
            status.stat(QString::fromStdString(commonForm(e)));
        } catch (...) {
            // Out of memory even for the message: the command still ends.
        }
    };
    // Two levels are needed: a handler's own exception, such as a failed string allocation, is not
    // caught by the handlers beside it.
    try {
        try {
            body();
        } catch (const Error& e) {
            show(e);
        } catch (const std::bad_alloc&) {
            show(Error(errc::OutOfMemory, std::string("Nedostatek pameti pri ") + activity));
        } catch (const std::exception& e) {
            show(Error(errc::AutomationFailed,
                       std::string("Neocekavana chyba pri ") + activity + ": " + e.what()));
        } catch (...) {
            show(Error(errc::AutomationFailed, std::string("Neocekavana chyba pri ") + activity));
        }
    } catch (...) {
        // Making the error itself ran out of memory.
        show(Error(errc::OutOfMemory, std::string()));
    }
}

} // namespace polozkar::ui
