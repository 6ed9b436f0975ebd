#pragma once

namespace polozkar::ui {

// Qt warns on standard error when the platform's runtime folder is not named; a batch run's
// standard error is for script errors only, so this names the folder Qt would fall back to
// anyway (nothing to do where there is no such folder).
void quietRuntimeDirWarning();

} // namespace polozkar::ui
