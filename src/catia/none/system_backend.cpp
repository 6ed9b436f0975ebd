#include "catia/system_backend.h"

#include "catia/none_automation_backend.h"

namespace polozkar::catia {

std::unique_ptr<AutomationBackend> createSystemBackend() {
    return createNoneBackend();
}

} // namespace polozkar::catia
