#pragma once

#include <QApplication>

namespace polozkar::ui {

// The hourglass pointer for the lifetime of the object, restored at every end.
class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace polozkar::ui
