#pragma once

namespace polozkar::ui {

// Qt's own texts (standard dialogs and their buttons) in Czech, whatever the system language.
// Needs the application object; false where Qt's Czech translation is not installed, and then
// Qt's texts stay as they are.
bool installQtCzechTranslation();

} // namespace polozkar::ui
