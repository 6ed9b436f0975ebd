#include "catia/automation/none_automation_backend.h"

#include "catia/automation/automation_errors.h"

namespace polozkar::catia {

Object NoneAutomationBackend::createObject(std::string_view progId) {
    throwCannotCreate(progId, "na tomto pocitaci neni CATIA");
}

std::unique_ptr<AutomationBackend> createNoneBackend() {
    return std::make_unique<NoneAutomationBackend>();
}

} // namespace polozkar::catia
