#pragma once

#include <QIcon>

namespace polozkar::ui {

// The two pictures of the tree: 1 for assemblies, 2 for parts.
QIcon assemblyIcon();
QIcon partIcon();

} // namespace polozkar::ui
