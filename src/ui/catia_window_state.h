#pragma once

#include "catia/sim/session_snapshot.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace polozkar::ui {

// What the simulated CATIA window shows of a session.
struct CatiaWindowState {
    // A table of the active sheet: positions from 1, its size in cells.
    struct Table {
        int view = 0;
        int table = 0;
        int rows = 0;
        int columns = 0;
        bool selected = false;
    };
    // An entry of the active document's selection: positions from 1, 0 for a level it does
    // not reach.
    struct Selected {
        int sheet = 0;
        int view = 0;
        int table = 0;
        int text = 0;
        QString words; // "tabulka 2, pohled „Front view“, list „Sheet.1“"
    };

    QStringList documents; // the open documents, in the session's order
    int activeDocument = -1;
    bool drawing = false; // the active document is a drawing
    QStringList sheets;   // of the active drawing
    int activeSheet = -1;
    QStringList views;         // of the active sheet
    std::vector<Table> tables; // of the active sheet, view by view
    std::vector<Selected> selection;
};

CatiaWindowState readCatiaWindowState(const catia::sim::SessionSnapshot& session);

} // namespace polozkar::ui
