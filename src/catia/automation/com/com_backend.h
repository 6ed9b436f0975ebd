#pragma once

#include "catia/automation/automation_backend.h"

#include <memory>

namespace polozkar::catia::com {

// Where CoCreateInstance looks for the class: a local server (CATIA itself, an .exe of its
// own that the program joins) or a DLL in the program's own process (tests).
enum class ComServer { Local, InProcess };

// The real automation backend on Windows: joins the running object of a class named by its
// name (CLSIDFromProgID and GetActiveObject), or creates one (CoCreateInstance) when none runs,
// and drives it by IDispatch late binding. COM is
// initialised on the thread of the first createObject, the user-interface thread.
std::unique_ptr<AutomationBackend> createComBackend(ComServer server = ComServer::Local);

} // namespace polozkar::catia::com
