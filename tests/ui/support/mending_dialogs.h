#pragma once

#include "ui/scripted_dialogs.h"

#include <functional>
#include <optional>
#include <vector>

namespace polozkar::ui::test {

// Answers from the queue, and before each choice what the user does meanwhile.
class MendingDialogs : public ScriptedDialogs {
public:
    std::function<void()> whileAsked;
    std::optional<int> askChoice(QWidget* parent, const QString& text,
                                 const std::vector<Choice>& choices) override {
        if (whileAsked)
            whileAsked();
        return ScriptedDialogs::askChoice(parent, text, choices);
    }
};

} // namespace polozkar::ui::test
