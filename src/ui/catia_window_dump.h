#pragma once

#include <QStringList>

namespace polozkar::ui {

class CatiaWindow;

// The lines of the batch action "dump CatiaWindow" (docs/batch-language.md): the documents,
// the sheet tabs, the tables of the active sheet, the selection and the calls of the last
// command, as the window shows them.
QStringList catiaWindowLines(const CatiaWindow& window);

} // namespace polozkar::ui
