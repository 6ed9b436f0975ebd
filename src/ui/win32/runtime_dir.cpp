#include "ui/runtime_dir.h"

namespace polozkar::ui {

void quietRuntimeDirWarning() {}

} // namespace polozkar::ui
