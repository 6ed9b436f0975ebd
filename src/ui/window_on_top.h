#pragma once

class QWidget;

namespace polozkar::ui {

// Makes a shown window that already stays on top topmost again: above every window, also when
// another program has covered it or taken its topmost state away. Qt only re-applies the state
// when the window's flags change.
void reassertOnTop(QWidget& window);

} // namespace polozkar::ui
