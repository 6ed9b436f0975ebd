#include "catia/automation/system_backend.h"

#include "catia/automation/none_automation_backend.h"

namespace polozkar::catia {

std::unique_ptr<AutomationBackend> createSystemBackend() {
    return createNoneBackend();
}

} // namespace polozkar::catia
