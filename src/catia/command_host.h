#pragma once

#include <string>

namespace polozkar::catia {

// What a command needs of the main window. The window implements it; tests fake it.
class CommandHost {
public:
    virtual ~CommandHost() = default;
    virtual void stat(const std::string& text) = 0; // status panel 1
    virtual void setBusyPointer(bool busy) = 0;     // hourglass on/off
    virtual void letPendingMessagesRun() = 0;       // let the window repaint
    virtual bool spusteniCatie() = 0;               // session test, with its status text
};

} // namespace polozkar::catia
