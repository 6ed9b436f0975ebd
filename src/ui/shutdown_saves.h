#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace polozkar::ui {

// One save of the shutdown: whether it is still to be done, and its last failure as the
// status text of its error exit.
struct ShutdownSave {
    bool pending = true;
    QString failure;
};

// What the shutdown saves, in its order.
struct ShutdownSaves {
    std::array<ShutdownSave, 4> pickLists; // Combo1..Combo4
    ShutdownSave lastList;                 // list.txt
    ShutdownSave settings;                 // the export parameters

    // The failures of the saves still pending, in that order.
    QStringList failures() const {
        QStringList texts;
        auto add = [&](const ShutdownSave& save) {
            if (save.pending)
                texts << save.failure;
        };
        for (const ShutdownSave& save : pickLists)
            add(save);
        add(lastList);
        add(settings);
        return texts;
    }
};

} // namespace polozkar::ui
