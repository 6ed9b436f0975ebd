#pragma once

#include <functional>

class QObject;

namespace polozkar::ui {

// Runs `call` on the thread of `context` and waits until it has run; what it throws is thrown
// here. On that thread itself it runs at once. The other thread must not wait for this one.
void callOnThreadOf(QObject& context, const std::function<void()>& call);

} // namespace polozkar::ui
