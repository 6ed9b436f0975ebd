#pragma once

#include "catia/tree_loading_host.h"

namespace polozkar::ui {

class Form1;

// What the CATIA commands see of the main window: status, pointer, message pump, session test
// and the tree text.
class CatiaHost : public catia::TreeLoadingHost {
public:
    explicit CatiaHost(Form1& form) : m_form(form) {}

    void stat(const std::string& text) override;
    void setBusyPointer(bool busy) override;
    void letPendingMessagesRun() override;
    bool spusteniCatie() override;

    void clearTreeText() override;
    void zapsat(std::string_view line) override;
    void rebuildTree() override;

private:
    Form1& m_form;
    bool m_busy = false;
};

} // namespace polozkar::ui
