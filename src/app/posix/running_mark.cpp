#include "app/running_mark.h"

namespace polozkar::app {

void markRunning() {}

} // namespace polozkar::app
