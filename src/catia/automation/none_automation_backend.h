#pragma once

#include "catia/automation/automation_backend.h"

#include <memory>

namespace polozkar::catia {

// The backend of a system without CATIA: every object creation fails with error 429.
class NoneAutomationBackend : public AutomationBackend {
public:
    Object createObject(std::string_view progId) override;
};

std::unique_ptr<AutomationBackend> createNoneBackend();

} // namespace polozkar::catia
