#include "catia/automation/system_backend.h"

#include "catia/automation/com/com_backend.h"

namespace polozkar::catia {

std::unique_ptr<AutomationBackend> createSystemBackend() {
    return com::createComBackend(com::ComServer::Local);
}

} // namespace polozkar::catia
